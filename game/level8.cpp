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

}  // namespace game
