// The rules between the game's sound events and the mixer: loops start once and end with
// their end event, and a standing game hears nothing but the event that stood it.

#include <gtest/gtest.h>

#include <vector>

#include "sound/event_player.h"

namespace {

using S = ui::Sound;

// Every clip a loop or one-shot of one frame's worth repeated, of a value that says which:
// the mixed output is then the sum of the sounds playing.
struct Rig {
  std::vector<sound::Clip> Clips;
  sound::Mixer Mixer;
  sound::EventPlayer Player;
  Rig() : Clips(Make()), Mixer(Clips), Player(Mixer) {}
  static std::vector<sound::Clip> Make() {
    std::vector<sound::Clip> clips(ui::kSoundCount, sound::Clip{std::vector<float>(1000, 0.001f), false});
    clips[std::size_t(S::FlameStart)] = sound::Clip{std::vector<float>(10, 0.1f), true};
    clips[std::size_t(S::FuseStart)] = sound::Clip{std::vector<float>(10, 0.2f), true};
    return clips;
  }
  // What sounds now, after the fades of stopped loops.
  float Level() {
    std::vector<float> out(sound::Mixer::kStopFrames + 1);
    Mixer.Mix(out);
    return out.back();
  }
};

TEST(EventPlayer, ALoopStartsOnceAndItsEndEventStopsIt) {
  Rig r;
  r.Player.Event(S::FlameStart);
  r.Player.Event(S::FlameStart);  // still burning: no second flame
  r.Player.Event(S::FuseStart);
  EXPECT_NEAR(r.Level(), 0.3f, 1e-6f);
  r.Player.Event(S::FlameStop);
  EXPECT_NEAR(r.Level(), 0.2f + 0.001f, 1e-6f) << "the fuse burns on, the flame's end is heard";
  r.Player.Event(S::FuseStop);
  r.Player.Event(S::FuseStop);  // an end without its loop is only its own sound
  r.Player.Event(S::FlameStart);
  EXPECT_NEAR(r.Level(), 0.1f + 0.003f, 1e-6f);
}

TEST(EventPlayer, AStandingGameHearsOnlyTheEventThatStoodItAndItsLoopsComeBack) {
  Rig r;
  r.Player.Event(S::FlameStart);
  r.Player.Event(S::FuseStart);
  r.Player.GameRunning(false);
  EXPECT_NEAR(r.Level(), 0.0f, 1e-6f) << "the loops are silent while the game stands";
  r.Player.Event(S::PistolShot);
  r.Player.Event(S::FlameStart);
  EXPECT_NEAR(r.Level(), 0.0f, 1e-6f) << "no new game sounds";
  r.Player.Event(S::LevelCompleted);
  EXPECT_NEAR(r.Level(), 0.001f, 1e-6f) << "the jingle of the level's end is heard";
  r.Player.Event(S::FuseStop);  // ended while standing: it stays off
  r.Player.GameRunning(true);
  EXPECT_NEAR(r.Level(), 0.1f + 0.001f, 1e-6f) << "the flame burns on, the fuse does not";
}

}  // namespace
