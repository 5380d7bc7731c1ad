// Level 2: the switch at the far end of the upper floor opens the floor in front of the
// water; the key from the bottom left corner sinks the wall before the goal.

#include "game/brixa_form.h"
#include "game/levels/devices.h"
#include "game/levels/every_level.h"

namespace game {
namespace {

constexpr int kSwitch = 61;  // the last block of the upper floor
constexpr SlidingFloor kFloor{33, 36, 32};  // the floor in front of the water
// A wall sinking into the ground; 116, parked at the window's corner, sinks with it.
constexpr KeyGate kGate{110, 116, GateMove::DownToLevelY, 860, 870};

class Level2 final : public Level {
 public:
  Level2() : Level(levels::RowOf(2)) {}

  void Tick(TFormBrixa& f) const override {
    // The switch counts only while the floor is not moving.
    const bool stepped = !f.Gear.TrapTriggered && StandsOn(f, kSwitch);
    SwitchStep(f, kSwitch, kFloor, stepped);
    GateStep(f, kGate);
  }

  TurnLook EnemyTurnLook() const override { return TurnLook::Claw; }
};

}  // namespace

const Level& levels::Level2() { return Instance<class Level2>(); }

}  // namespace game
