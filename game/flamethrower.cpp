// The flamethrower: one long flame attached to the heroine while the shoot key is held. Every
// second tick it spends a unit of charge and burns each alien it touches.

#include "game/brixa_form.h"
#include "game/projectiles.h"

namespace game {
namespace {

constexpr int kBurn = 10;

}  // namespace

void Projectiles::PlaceFlame() {
  ui::Sprite& flame = *f_.Flammen;
  if (f_.SelectedItem != kFlamethrower || AmmoFlamethrower <= 0) {
    flame.Visible = false;
    return;
  }
  flame.Visible = true;
  const ui::Sprite& p = *f_.ImageBrixa;
  const bool facingRight = f_.Brixa.Facing == Side::Right;
  // The flame takes its picture first: its new size places it.
  if (f_.Brixa.LookingUp) {
    flame.SetPicture(flamePictures_[facingRight ? 2 : 3]->GetPicture());
    flame.Left = facingRight ? p.Left - 24 : p.Left + 11;
    flame.Top = p.Top - flamethrowerUpRight_->Height - flame.Height - 2;
  } else {
    flame.SetPicture(flamePictures_[facingRight ? 0 : 1]->GetPicture());
    flame.Left = facingRight ? p.Left + p.Width + flamethrowerRight_->Width
                             : p.Left - flamethrowerRight_->Width - flame.Width;
    // Crouched (or still crouched, waiting for room to stand) the nozzle sits lower.
    flame.Top = f_.Brixa.Ducking || f_.Brixa.StandUpPending ? p.Top - 21 : p.Top - 13;
  }
}

void Projectiles::BurnAliens() {
  if (AmmoFlamethrower <= 0) {
    f_.Flammen->Visible = false;
    return;
  }
  // The phase lives as long as the program: the flame burns and spends on every second tick.
  FlamePhase = !FlamePhase;
  if (!FlamePhase) return;
  ShowAmmo(--AmmoFlamethrower);
  for (int k = 1; k <= 4; ++k) {
    ui::Sprite& alien = *f_.Foes.Aliens[static_cast<std::size_t>(k)];
    if (!alien.Visible || !Overlaps(*f_.Flammen, alien)) continue;
    f_.Foes.AlienEnergy[static_cast<std::size_t>(k)] -= kBurn;
    if (f_.Foes.AlienEnergy[static_cast<std::size_t>(k)] <= 0) {
      alien.Visible = false;
      Play(f_.Foes.DestroyedSound(k));
    }
    if (!f_.Foes.Aliens[1]->Visible) f_.TrainingDeed(TrainingStage::ShootAlien);
  }
}

void Projectiles::SoundFlame() {
  // Before the components are made (a start the menu cancelled) there is no flame at all.
  if (!f_.Flammen || f_.Flammen->Visible == flameHeard_) return;
  flameHeard_ = f_.Flammen->Visible;
  Play(flameHeard_ ? ui::Sound::FlameStart : ui::Sound::FlameStop);
}

void Projectiles::FlameRefresh() {
  if (f_.Brixa.ShootHeld && f_.SelectedItem == kFlamethrower) PlaceFlame();
}


}  // namespace game
