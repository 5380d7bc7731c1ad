// The flamethrower: one long flame attached to the heroine while the shoot key is held. Every
// second tick it spends a unit of charge and burns each alien it touches.

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kBurn = 10;

}  // namespace

void TFormBrixa::PlaceFlame() {
  ui::Sprite& flame = *Flammen;
  if (SelectedItem != kFlamethrower || AmmoFlamethrower <= 0) {
    flame.Visible = false;
    return;
  }
  flame.Visible = true;
  const ui::Sprite& p = *ImageBrixa;
  const bool facingRight = Facing == Side::Right;
  // The flame takes its picture first: its new size places it.
  if (LookingUp) {
    flame.SetPicture(flamePictures_[facingRight ? 2 : 3]->GetPicture());
    flame.Left = facingRight ? p.Left - 24 : p.Left + 11;
    flame.Top = p.Top - flamethrowerUpRight_->Height - flame.Height - 2;
  } else {
    flame.SetPicture(flamePictures_[facingRight ? 0 : 1]->GetPicture());
    flame.Left = facingRight ? p.Left + p.Width + flamethrowerRight_->Width
                             : p.Left - flamethrowerRight_->Width - flame.Width;
    // Crouched (or still crouched, waiting for room to stand) the nozzle sits lower.
    flame.Top = Ducking || StandUpPending ? p.Top - 21 : p.Top - 13;
  }
}

void TFormBrixa::BurnAliens() {
  if (AmmoFlamethrower <= 0) {
    Flammen->Visible = false;
    return;
  }
  // The phase lives as long as the program: the flame burns and spends on every second tick.
  FlamePhase = !FlamePhase;
  if (!FlamePhase) return;
  ShowAmmo(--AmmoFlamethrower);
  for (int k = 1; k <= 4; ++k) {
    ui::Sprite& alien = *Aliens[static_cast<std::size_t>(k)];
    if (!alien.Visible || !Overlaps(*Flammen, alien)) continue;
    AlienEnergy[static_cast<std::size_t>(k)] -= kBurn;
    if (AlienEnergy[static_cast<std::size_t>(k)] <= 0) alien.Visible = false;
    if (!Aliens[1]->Visible) TrainingDeed(TrainingStage::ShootAlien);
  }
}

}  // namespace game
