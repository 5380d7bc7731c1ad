// Level 9, the egg gallery: eggs fall from the top of the screen and the player clicks
// them. 59 hits win before the clock of 65 seconds runs out; a missed egg costs nothing.
// The eggs are the bullet sprites of the pool.

#include <string>

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kSpawnEvery = 7;  // ticks between two eggs
constexpr int kEggFall = 20;    // pixels a tick

// "Zeit: 64,9 sekunden": the time is counted in tenths, shown with a decimal comma.
std::string ClockText(int tenths) {
  return "Zeit: " + std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " sekunden";
}

}  // namespace

void TFormBrixa::GalleryLevelEvents() {
  // The clock; a clock that somehow stands at 0 already is not counted below it.
  if (GalleryTimeLeft > 0) --GalleryTimeLeft;
  LabelEnergie->SetText(ClockText(GalleryTimeLeft));
  // The rest of the step still runs after the defeat, on whatever the answer built.
  if (GalleryTimeLeft == 0) Defeat(DefeatKind::Lost);

  const ui::ScreenSize screen = platform().Screen();
  if (++EggSpawnTicks >= kSpawnEvery) {
    for (int k = 1; k <= 20; ++k) {
      ui::Sprite& egg = *Shots[std::size_t(k)].Image;
      if (egg.Visible) continue;
      egg.Left = platform().Random(screen.Width - Device.Egg->Width);
      egg.Top = 0;
      egg.Visible = true;
      egg.SetPicture(Device.Egg->GetPicture());
      EggSpawnTicks = 0;
      break;
    }
  }

  for (int k = 1; k <= 20; ++k) {
    ui::Sprite& egg = *Shots[std::size_t(k)].Image;
    if (egg.Visible) egg.Top += kEggFall;
    if (egg.Top >= screen.Height) egg.Visible = false;
  }
}

void TFormBrixa::HitEgg(int n) {
  // The twenty sprites are bullets everywhere else: a click on a bullet in flight is no egg
  // and must not count the gallery's eggs below zero.
  if (n < 1 || n > 20 || CurrentLevel != 9) return;
  Shots[std::size_t(n)].Image->Visible = false;
  --EggsLeft;
  LabelEiTreff->SetText("Sie müssen noch: " + std::to_string(EggsLeft) + " Eier treffen");
}

void TFormBrixa::GalleryBuild() {
  // The gallery fills the screen and is played with the mouse.
  const ui::ScreenSize screen = platform().Screen();
  SetLevelExtent(screen.Height - 4, screen.Width - 4);
  LabelEiTreff->Left = screen.Width - LabelEiTreff->Width;
  EggSpawnTicks = 0;
  EggsLeft = 59;
  GalleryTimeLeft = 650;  // tenths of a second: 65 s, although the label starts at 60
  LabelEnergie->SetText("Zeit: 60,0 sekunden");
  SchussAnzahl->SetText("");
  HideAllOverlays();
  CursorHidden = false;  // the pointer has one shape at a time: now the cross-hair
  CrossCursor = true;
}

}  // namespace game
