// Defeat and retry: the one place where a running level stops to ask how to go on.

#include "game/brixa_form.h"

namespace game {

void TFormBrixa::Defeat(DefeatKind kind) {
  // Once the player has ended the program (No, then "Ende") there is no level left to ask
  // about: a second deadly tile touched in the same tick must not ask again.
  if (Closed()) return;
  hurtThisTick_ = false;  // the defeat is heard instead
  if (kind == DefeatKind::Lost) platform().PlaySound(ui::Sound::HeroineDefeated);
  Timer.SetInterval(0);
  Flammen->Visible = false;
  Brixa.ClearMovementFlags();
  Brixa.DuckKeyHeld = false;

  // A kind that is neither (only a cast can make one) asks nothing and goes on.
  int answer = ui::mrCancel;
  if (kind == DefeatKind::Asked) {
    answer = Message("Info", "Neu anfangen?", ui::Buttons::YesNoCancel);
  } else if (kind == DefeatKind::Lost) {
    answer = Message("Info", LevelRules().DefeatText(*this), ui::Buttons::YesNo);
  }

  if (answer == ui::mrYes) {
    // The same level anew, with empty hands.
    SetHorzPosition(0);
    SetVertPosition(0);
    GewahlteWaffe->SetPicture(KeineGewahlteWaffe->GetPicture());
    BuildLevel(CurrentLevel);
    Weapons.AmmoFlamethrower = Weapons.AmmoUzi = 0;
    SelectedItem = kNoItem;
    Weapons.AmmoRockets = Weapons.AmmoPistol = Weapons.AmmoRifle = Items.MedipackCount = 0;
    SchussAnzahl->Visible = false;
    Brixa.HideArmOverlays();
    Brixa.ComposePlayerSprite();
  } else if (answer == ui::mrNo) {
    // Back to the start menu. The medipacks stay: the menu clears them when a game starts.
    if (savefile::TPlayerSlot* slot = CurrentSlot()) slot->BossChoice = 2;  // in memory only
    Weapons.AmmoRockets = Weapons.AmmoPistol = Weapons.AmmoRifle = Weapons.AmmoFlamethrower = Weapons.AmmoUzi = 0;
    SelectedItem = kNoItem;
    GewahlteWaffe->SetPicture(KeineGewahlteWaffe->GetPicture());
    Energy = FullEnergy(200);
    if (ShowStartMenu())
      BuildLevel(CurrentLevel);
    else
      Close();  // "&Ende" or the menu's close box: the program ends
  }
  // Cancel (and any other answer): the game goes on where it stood.

  // For every answer: full energy, and the key and the flashlight are gone.
  Energy = FullEnergy(Energy);
  BrixaEnergiebalken->Width = Energy;
  Items.HasKey = false;
  Items.HasFlashlight = false;
  ApplySpeed();
}

}  // namespace game
