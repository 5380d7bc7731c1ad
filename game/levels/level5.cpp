// Level 5: a big enemy hunts the heroine on the floor and flees while she is out of its
// reach (it never patrols); it drops the key that sinks the wall. The flamethrower lies ready
// again whenever it is empty.

#include "game/brixa_form.h"
#include "game/levels/devices.h"
#include "game/levels/every_level.h"

namespace game {
namespace {

constexpr int kStep = 10;
constexpr int kLeftEnd = 40, kRightEnd = 830;  // the enemy stays between these
constexpr int kLedges[] = {59, 60};            // standing on one, she is safe
constexpr int kSafeBeyond = 1120;              // and beyond this x
constexpr KeyDropper kKeyDropper{1, false, KeyDrop::Level5Floor};
// A wall and the left ledge sinking until their top is at 500.
constexpr KeyGate kGate{51, 59, GateMove::DownToTop, 490, 500};

class Level5 final : public Level {
 public:
  Level5() : Level(levels::RowOf(5)) {}

  void Tick(TFormBrixa& f) const override {
    ui::Sprite& a = *f.Foes.Aliens[1];
    const ui::Sprite& p = *f.ImageBrixa;
    if (a.Visible) {
      const bool fleeing = StandsOn(f, kLedges[0]) || StandsOn(f, kLedges[1]) || p.Left > kSafeBeyond;
      // Towards her when hunting, away from her when fleeing.
      const bool goRight = (a.Left < p.Left) != fleeing;
      if (goRight) {
        if (a.Left < kRightEnd) a.Left += kStep;
      } else {
        if (a.Left > kLeftEnd) a.Left -= kStep;
      }
    }
    if (f.Weapons.AmmoFlamethrower <= 0) f.Device.Flamethrower->Visible = true;
    KeyDropStep(f, kKeyDropper);
    GateStep(f, kGate);
  }

  bool EnemiesPatrol() const override { return false; }
};

}  // namespace

const Level& levels::Level5() { return Instance<class Level5>(); }

}  // namespace game
