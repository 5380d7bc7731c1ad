#pragma once
// The levels' devices: the state their scripts keep from tick to tick (the trap, the keyhole,
// the fuse, the blinking stones, the egg gallery's clock and eggs, the training's step) and
// the animated surfaces of the deadly tiles: water alternates between two frames, fire
// cycles through three, one frame a tick. Each level's script lives in game/levels/.

#include <array>

#include "game/form_part.h"
#include "game/state.h"

namespace ui {
class Sprite;
}

namespace game {

class Devices : public FormPart {
 public:
  using FormPart::FormPart;

  // Once a tick: the water shows its frame for the phase, the phase turns, the fire's frame
  // advances.
  void AnimateSurfaces();
  void AnimateWater();
  void AnimateFire();
  // The burning fuse is a loop: heard from the first tick it burns until it is out or the
  // level is left.
  void FuseBurning(bool burning);

  TrainingStage TrainingStep = TrainingStage::Welcome;
  bool TrainingStepDone = false;
  bool TrapTriggered = false;
  bool KeyholeOpened = false;
  bool GateMoving = false;  // from the gate's first step until it is open
  byte FuseTicks = 0;
  int BlinkCounter = 0;
  int EggsLeft = 0;
  int EggSpawnTicks = 0;
  int GalleryTimeLeft = 0;
  byte SurfacePhase = 0;
  int FireFrame = 0;

  // The surfaces above the deadly tiles, 1-based as the game counts (index 0 unused).
  std::array<ui::Sprite*, 10> WaterSurfaces{};
  std::array<ui::Sprite*, 7> FireSurfaces{};

 private:
  bool fuseHeard_ = false;  // the fuse's loop is playing
};

}  // namespace game
