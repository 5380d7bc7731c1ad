// Level 6: a shot at the target opens the floor before the fire; the upper enemy drops the
// key that sinks the wall of the lower floor.

#include "game/brixa_form.h"
#include "game/levels/devices.h"
#include "game/levels/every_level.h"

namespace game {
namespace {

constexpr SlidingFloor kFloor{51, 54, 50};  // the floor before the fire
constexpr KeyDropper kKeyDropper{1, false, KeyDrop::BesideCentre};
// A wall sinking below the lower floor (block 63).
constexpr KeyGate kGate{116, 122, GateMove::DownToBlock, 63, 63};

class Level6 final : public Level {
 public:
  Level6() : Level(levels::RowOf(6)) {}

  void Build(TFormBrixa& f) const override {
    // The target hangs at the level's right edge.
    f.Device.Target->Left = f.PanelX->Width - f.Device.Target->Width;
  }

  void Tick(TFormBrixa& f) const override {
    SlideFloorStep(f, kFloor, ProjectileTouches(f, *f.Device.Target));
    KeyDropStep(f, kKeyDropper);
    GateStep(f, kGate);
  }

  TurnLook EnemyTurnLook() const override { return TurnLook::BigGreen; }
};

}  // namespace

const Level& levels::Level6() { return Instance<class Level6>(); }

}  // namespace game
