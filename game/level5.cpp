// Level 5: a big enemy hunts the heroine on the floor and flees while she is out of its
// reach; it drops the key that sinks the wall. The flamethrower lies ready again whenever
// it is empty.

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kStep = 10;
constexpr int kLeftEnd = 40, kRightEnd = 830;  // the enemy stays between these
constexpr int kLedges[] = {59, 60};            // standing on one, she is safe
constexpr int kSafeBeyond = 1120;              // and beyond this x

}  // namespace

void TFormBrixa::Level5Events() {
  ui::Sprite& a = *Aliens[1];
  const ui::Sprite& p = *ImageBrixa;
  if (a.Visible) {
    const bool fleeing = StandsOn(kLedges[0]) || StandsOn(kLedges[1]) || p.Left > kSafeBeyond;
    // Towards her when hunting, away from her when fleeing.
    const bool goRight = (a.Left < p.Left) != fleeing;
    if (goRight) {
      if (a.Left < kRightEnd) a.Left += kStep;
    } else {
      if (a.Left > kLeftEnd) a.Left -= kStep;
    }
  }
  if (AmmoFlamethrower <= 0) Device.Flamethrower->Visible = true;
  KeyDropStep();
  GateStep();
}

}  // namespace game
