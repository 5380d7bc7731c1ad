// Level 3: the switch between the two water tiles opens the floor before the uzi; the
// stepping stones of the lower level blink, and carry her also while they are hidden.

#include "game/brixa_form.h"
#include "game/levels/devices.h"
#include "game/levels/every_level.h"

namespace game {
namespace {

constexpr int kSwitch = 42;
constexpr SlidingFloor kFloor{65, 68, 64};  // the floor before the uzi
constexpr int kFirstStone = 77, kLastStone = 90;
constexpr int kBlinkEvery = 10;   // ticks between two inversions
constexpr int kBlinkCycle = 100;  // the counter runs 0..99

class Level3 final : public Level {
 public:
  Level3() : Level(levels::RowOf(3)) {}

  void Tick(TFormBrixa& f) const override {
    const bool stepped = StandsOn(f, kSwitch);
    SwitchStep(f, kSwitch, kFloor, stepped);

    if (++f.Gear.BlinkCounter >= kBlinkCycle) f.Gear.BlinkCounter = 0;
    if (f.Gear.BlinkCounter % kBlinkEvery == 0)
      for (int j = kFirstStone; j <= kLastStone; ++j) f.Blocks[j]->Visible = !f.Blocks[j]->Visible;
  }

  TurnLook EnemyTurnLook() const override { return TurnLook::Claw; }
};

}  // namespace

const Level& levels::Level3() { return Instance<class Level3>(); }

}  // namespace game
