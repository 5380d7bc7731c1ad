// Level 7: the flashlight shows the invisible stones of the lower cave in front of the
// heroine; a shot breaks the glass barrel and frees the alien inside; the second enemy drops
// the key that slides a piece of the upper floor away.

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kFirstStone = 77, kLastStone = 91;
constexpr int kUpperFloorY = 450;  // feet below this: she is in the cave

}  // namespace

void TFormBrixa::Level7Events() {
  ui::Sprite& p = *ImageBrixa;
  if (Device.Flashlight->Visible && Overlaps(p, *Device.Flashlight)) {
    Device.Flashlight->Visible = false;
    HasFlashlight = true;
  }

  // The stones stay solid; the light only shows them.
  const bool shining = SelectedItem == kFlashlight && p.Top + p.Height > kUpperFloorY;
  for (int j = kFirstStone; j <= kLastStone; ++j) {
    const int left = Blocks[j]->Left;
    const bool inFront = Facing == Side::Right ? left > p.Left : left < p.Left;
    Blocks[j]->Visible = shining && inFront;
  }

  KeyDropStep();

  // The barrel breaks once: afterwards the cracked pane is shown.
  ui::Sprite& barrel = *Device.Barrel;
  if (!Device.CrackedPane->Visible && ProjectileTouches(barrel)) {
    ui::Sprite& alien = *Aliens[1];
    alien.Left = barrel.Left;
    alien.Top = 274;
    AlienLeftTurn[1] = 350;
    AlienRightTurn[1] = 1000;
    AlienEnergy[1] = 200;
    Device.AlienInBarrel->Visible = false;
    alien.SetPicture(Enemy.BigLeft->GetPicture());
    alien.Visible = true;
    PlaceControl(*Device.CrackedPane, barrel.Left + 30, barrel.Top + 10);
    Device.CrackedPane->Visible = true;
    AlienDirection[1] = 2;
  }

  GateStep();
}

void TFormBrixa::Level7Build() {
  // The claw alien sits inside the glass barrel.
  Device.AlienInBarrel->Left = Device.Barrel->Left + 1;
}

}  // namespace game
