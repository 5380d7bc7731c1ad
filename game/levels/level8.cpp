// Level 8: start and goal at the right edge; an egg drops down the shaft again and again
// (scenery only).

#include "game/brixa_form.h"
#include "game/levels/every_level.h"

namespace game {
namespace {

constexpr int kEggFall = 25;
constexpr int kEggBottom = 1000, kEggRestart = 650;  // level y
constexpr int kHiddenFloorBlock = 93;

class Level8 final : public Level {
 public:
  Level8() : Level(levels::RowOf(8)) {}

  void Build(TFormBrixa& f) const override {
    // Start and goal stand at the right edge, measured with the heroine's current width:
    // built while she ducks (45 wide) they are 7 pixels further left than standing (38).
    const int x = f.PanelX->Width - f.ImageBrixa->Width - 10;
    f.ImageBrixa->Left = x;
    f.Ziel->Left = x;
    f.Blocks[kHiddenFloorBlock]->Visible = false;  // hidden in the floor: it still carries her
  }

  void Tick(TFormBrixa& f) const override {
    ui::Sprite& egg = *f.Device.Egg;
    const int scrollY = f.VertScrollBar().Position;
    egg.Top += kEggFall;
    if (egg.Top + scrollY >= kEggBottom) egg.Top = kEggRestart - scrollY;
  }

  TurnLook EnemyTurnLook() const override { return TurnLook::BigGreen; }
};

}  // namespace

const Level& levels::Level8() { return Instance<class Level8>(); }

}  // namespace game
