#pragma once
// Turns the game's sound events into mixer commands, on the game thread: a loop starts once
// and ends with its end event; while the game stands (paused, a dialog open) loops are
// silent and no new event is heard, but the one that stood it (defeat, the level's end).

#include <bitset>

#include "sound/mixer.h"
#include "ui/sound.h"

namespace sound {

class EventPlayer {
 public:
  explicit EventPlayer(Mixer& mixer) : mixer_(mixer) {}

  void Event(ui::Sound sound);
  // The game's timer started or stopped. Loops that burned when it stopped burn on when it
  // starts again.
  void GameRunning(bool running);
  bool Running() const { return running_; }

 private:
  Mixer& mixer_;
  bool running_ = true;
  std::bitset<ui::kSoundCount> loopsOn_;  // started and not yet ended, heard or not
};

}  // namespace sound
