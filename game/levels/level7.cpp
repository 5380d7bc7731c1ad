// Level 7: the flashlight shows the invisible stones of the lower cave in front of the
// heroine; a shot breaks the glass barrel and frees the alien inside, which does no harm
// while it sits there; the second enemy drops the key that slides a piece of the upper floor
// away.

#include "game/brixa_form.h"
#include "game/levels/devices.h"
#include "game/levels/every_level.h"

namespace game {
namespace {

constexpr int kFirstStone = 77, kLastStone = 91;
constexpr int kUpperFloorY = 450;  // feet below this: she is in the cave
constexpr KeyDropper kKeyDropper{2, true, KeyDrop::BesideCentre};
// A piece of the upper floor sliding left under block 64: the hole to the lower cave.
constexpr KeyGate kGate{66, 69, GateMove::LeftToBlock, 65, 64};

class Level7 final : public Level {
 public:
  Level7() : Level(levels::RowOf(7)) {}

  void Build(TFormBrixa& f) const override {
    // The claw alien sits inside the glass barrel.
    f.Device.AlienInBarrel->Left = f.Device.Barrel->Left + 1;
  }

  void Tick(TFormBrixa& f) const override {
    ui::Sprite& p = *f.ImageBrixa;
    if (f.Device.Flashlight->Visible && Overlaps(p, *f.Device.Flashlight)) {
      f.Device.Flashlight->Visible = false;
      f.Items.HasFlashlight = true;
      f.platform().PlaySound(ui::Sound::PickupFlashlight);
    }

    // The stones stay solid; the light only shows them.
    const bool shining = f.SelectedItem == kFlashlight && p.Top + p.Height > kUpperFloorY;
    for (int j = kFirstStone; j <= kLastStone; ++j) {
      const int left = f.Blocks[j]->Left;
      const bool inFront = f.Brixa.Facing == Side::Right ? left > p.Left : left < p.Left;
      f.Blocks[j]->Visible = shining && inFront;
    }

    KeyDropStep(f, kKeyDropper);
    BreakBarrel(f);
    GateStep(f, kGate);
  }

  // Slot 1 standing still is the alien in the barrel.
  bool ContactIsHarmless(const TFormBrixa& f, int slot) const override {
    return slot == 1 && f.Foes.AlienDirection[1] == 0;
  }

  TurnLook EnemyTurnLook() const override { return TurnLook::BigGreen; }

 private:
  // The barrel breaks once: afterwards the cracked pane is shown.
  static void BreakBarrel(TFormBrixa& f) {
    ui::Sprite& barrel = *f.Device.Barrel;
    if (f.Device.CrackedPane->Visible || !ProjectileTouches(f, barrel)) return;
    f.platform().PlaySound(ui::Sound::BarrelBreaking);
    ui::Sprite& alien = *f.Foes.Aliens[1];
    alien.Left = barrel.Left;
    alien.Top = 274;
    f.Foes.AlienLeftTurn[1] = 350;
    f.Foes.AlienRightTurn[1] = 1000;
    f.Foes.AlienEnergy[1] = 200;
    f.Device.AlienInBarrel->Visible = false;
    alien.SetPicture(f.Enemy.BigLeft->GetPicture());
    alien.Visible = true;
    PlaceControl(*f.Device.CrackedPane, barrel.Left + 30, barrel.Top + 10);
    f.Device.CrackedPane->Visible = true;
    f.Foes.AlienDirection[1] = 2;
  }
};

}  // namespace

const Level& levels::Level7() { return Instance<class Level7>(); }

}  // namespace game
