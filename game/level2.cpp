// Level 2: the switch at the far end of the upper floor opens the floor in front of the
// water; the key from the bottom left corner sinks the wall before the goal.

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kSwitch = 61;  // the last block of the upper floor

}  // namespace

void TFormBrixa::Level2Events() {
  // The switch counts only while the floor is not moving.
  const bool stepped = !TrapTriggered && StandsOn(kSwitch);
  if (stepped) Blocks[kSwitch]->SetPicture(Device.GreyBlock->GetPicture());
  SlideFloorStep(stepped);
  GateStep();
}

}  // namespace game
