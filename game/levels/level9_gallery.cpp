// Level 9, the egg gallery: eggs fall from the top of the screen and the player clicks
// them. 59 hits win before the clock of 65 seconds runs out; a missed egg costs nothing.
// The eggs are the bullet sprites of the pool. The gallery runs alone: no walking, no
// shooting, no scrolling, the key releases unheard; its win leads straight to level 10.

#include <string>

#include "game/brixa_form.h"
#include "game/levels/every_level.h"

namespace game {
namespace {

constexpr int kSpawnEvery = 7;  // ticks between two eggs
constexpr int kEggFall = 20;    // pixels a tick
constexpr int kHeardTenths = 50;  // tenths: the clock's last five seconds are heard

// "Zeit: 64,9 sekunden": the time is counted in tenths, shown with a decimal comma.
std::string ClockText(int tenths) {
  return "Zeit: " + std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " sekunden";
}

class Gallery final : public Level {
 public:
  Gallery() : Level(levels::RowOf(9)) {}

  void Build(TFormBrixa& f) const override {
    // The gallery fills the screen and is played with the mouse.
    const ui::ScreenSize screen = f.platform().Screen();
    f.SetLevelExtent(screen.Height - 4, screen.Width - 4);
    f.LabelEiTreff->Left = screen.Width - f.LabelEiTreff->Width;
    f.Gear.EggSpawnTicks = 0;
    f.Gear.EggsLeft = 59;
    f.Gear.GalleryTimeLeft = 650;  // tenths of a second: 65 s, although the label starts at 60
    f.LabelEnergie->SetText("Zeit: 60,0 sekunden");
    f.SchussAnzahl->SetText("");
    f.Brixa.HideAllOverlays();
    f.LabelEnergie->TextFont.Colour = ui::kRed;  // the clock
    f.CursorHidden = false;  // the pointer has one shape at a time: now the cross-hair
    f.CrossCursor = true;
  }

  // The gallery is won at the start of the tick after the last hit. Progress is not stored
  // on this way into level 10.
  bool PlaysTickAlone(TFormBrixa& f) const override {
    if (f.Gear.EggsLeft <= 0) {
      f.Gear.EggsLeft = 1;
      f.Message("Info", "Super, Sie haben das 9. Level bestanden!", ui::Buttons::Ok);
      f.BuildLevel(10);
    }
    return true;
  }

  void Tick(TFormBrixa& f) const override {
    // The clock; a clock that somehow stands at 0 already is not counted below it.
    if (f.Gear.GalleryTimeLeft > 0) --f.Gear.GalleryTimeLeft;
    f.LabelEnergie->SetText(ClockText(f.Gear.GalleryTimeLeft));
    // The last five full seconds tick aloud; at zero the defeat is heard instead.
    const int left = f.Gear.GalleryTimeLeft;
    if (left > 0 && left <= kHeardTenths && left % 10 == 0) f.platform().PlaySound(ui::Sound::GalleryClock);
    // The rest of the step still runs after the defeat, on whatever the answer built.
    if (f.Gear.GalleryTimeLeft == 0) f.Defeat(DefeatKind::Lost);

    const ui::ScreenSize screen = f.platform().Screen();
    if (++f.Gear.EggSpawnTicks >= kSpawnEvery) {
      for (int k = 1; k <= 20; ++k) {
        ui::Sprite& egg = *f.Weapons.Shots[std::size_t(k)].Image;
        if (egg.Visible) continue;
        egg.Left = f.platform().Random(screen.Width - f.Device.Egg->Width);
        egg.Top = 0;
        egg.Visible = true;
        egg.SetPicture(f.Device.Egg->GetPicture());
        f.Gear.EggSpawnTicks = 0;
        break;
      }
    }

    for (int k = 1; k <= 20; ++k) {
      ui::Sprite& egg = *f.Weapons.Shots[std::size_t(k)].Image;
      if (egg.Visible) egg.Top += kEggFall;
      if (egg.Top >= screen.Height) egg.Visible = false;
    }
  }

  void BulletClicked(TFormBrixa& f, int n) const override {
    // The twenty sprites are bullets everywhere else: a click on a bullet in flight is no egg
    // and must not count the gallery's eggs below zero.
    if (n < 1 || n > 20) return;
    f.Weapons.Shots[std::size_t(n)].Image->Visible = false;
    --f.Gear.EggsLeft;
    f.platform().PlaySound(ui::Sound::EggHit);
    f.LabelEiTreff->SetText("Sie müssen noch: " + std::to_string(f.Gear.EggsLeft) + " Eier treffen");
  }

  bool OpensNextLevel() const override { return false; }  // its own win moves on
  bool Scrolls() const override { return false; }
  bool HearsKeyUps() const override { return false; }  // the flags hold until the level ends
  bool ArmsHeroine() const override { return false; }  // played with the mouse
};

}  // namespace

const Level& levels::Gallery() { return Instance<class Gallery>(); }

}  // namespace game
