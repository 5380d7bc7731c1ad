// Level 8: an egg drops down the shaft again and again (scenery only).

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kEggFall = 25;
constexpr int kEggBottom = 1000, kEggRestart = 650;  // level y

}  // namespace

void TFormBrixa::Level8Events() {
  ui::Sprite& egg = *Device.Egg;
  const int scrollY = VertScrollBar().Position;
  egg.Top += kEggFall;
  if (egg.Top + scrollY >= kEggBottom) egg.Top = kEggRestart - scrollY;
}

void TFormBrixa::Level8Build() {
  // Start and goal stand at the right edge, measured with the heroine's current width:
  // built while she ducks (45 wide) they are 7 pixels further left than standing (38).
  const int x = PanelX->Width - ImageBrixa->Width - 10;
  ImageBrixa->Left = x;
  Ziel->Left = x;
  Blocks[93]->Visible = false;  // a hidden block in the floor: it still carries her
}

}  // namespace game
