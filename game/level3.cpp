// Level 3: the switch between the two water tiles opens the floor before the uzi; the
// stepping stones of the lower level blink, and carry her also while they are hidden.

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kSwitch = 42;
constexpr int kFirstStone = 77, kLastStone = 90;
constexpr int kBlinkEvery = 10;   // ticks between two inversions
constexpr int kBlinkCycle = 100;  // the counter runs 0..99

}  // namespace

void TFormBrixa::Level3Events() {
  const bool stepped = StandsOn(kSwitch);
  if (stepped) Blocks[kSwitch]->SetPicture(Device.GreyBlock->GetPicture());
  SlideFloorStep(stepped);

  if (++BlinkCounter >= kBlinkCycle) BlinkCounter = 0;
  if (BlinkCounter % kBlinkEvery == 0)
    for (int j = kFirstStone; j <= kLastStone; ++j) Blocks[j]->Visible = !Blocks[j]->Visible;
}

}  // namespace game
