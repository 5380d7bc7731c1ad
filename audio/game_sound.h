#pragma once
// The sound of a running game: the Qt platform's sound events go to SDL's output, and the
// game's timer tells whether the game stands (paused, a dialog open) or runs.

#include <functional>

#include "audio/sdl_output.h"
#include "sound/event_player.h"
#include "sound/options.h"

namespace ui {
class Timer;
}
namespace ui::qt {
class QtPlatform;
}

namespace audio {

class GameSound {
 public:
  // Takes the platform's sound events and follows the timer until it is destroyed; made
  // after the game window, which drives the same timer.
  GameSound(ui::qt::QtPlatform& platform, ui::Timer& timer);
  ~GameSound();
  GameSound(const GameSound&) = delete;
  GameSound& operator=(const GameSound&) = delete;

  void Apply(const sound::SoundOptions& options) { output_.Mixer().Apply(options); }
  const SdlOutput& Output() const { return output_; }

 private:
  ui::qt::QtPlatform& platform_;
  ui::Timer& timer_;
  std::function<void(int)> previousOnInterval_;
  SdlOutput output_;
  sound::EventPlayer events_;
};

}  // namespace audio
