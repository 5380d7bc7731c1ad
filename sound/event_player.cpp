/*
 * Filters game sound events into mixer commands. A bitset of loops that are on gives each loop one
 * voice and lets stood loops resume when the game runs again.
 */
#include "sound/event_player.h"

#include "sound/recipes.h"

namespace sound {
namespace {
std::size_t IndexOf(ui::Sound s) { return static_cast<std::size_t>(s); }
}  // namespace

void EventPlayer::Event(ui::Sound sound) {
  const SoundRecipe& r = RecipeOf(sound);
  const std::size_t i = IndexOf(sound);
  if (r.EndsLoop) {
    const std::size_t loop = IndexOf(*r.EndsLoop);
    // The mixer is told only if the loop sounds; while the game stands it was already stopped.
    if (loopsOn_.test(loop) && running_) mixer_.StopLoop(loop);
    loopsOn_.reset(loop);
  }
  if (r.Synth.LoopLength > 0) {
    if (loopsOn_.test(i)) return;  // burning already: one voice is enough
    loopsOn_.set(i);
  }
  if (running_ || r.WhileStood) mixer_.Play(i);
}

void EventPlayer::GameRunning(bool running) {
  if (running == running_) return;
  running_ = running;
  // Stopping silences each running loop but keeps its bit, so running again restarts it from the
  // start.
  for (std::size_t i = 0; i < loopsOn_.size(); ++i) {
    if (!loopsOn_.test(i)) continue;
    if (running) mixer_.Play(i);
    else mixer_.StopLoop(i);
  }
}

}  // namespace sound
