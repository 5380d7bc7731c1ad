// The rocket launcher: one rocket at a time, drawn by one of three sprites (left, right, up).
// It flies 60 pixels a move and ends at the first block or alien it meets.

#include <algorithm>

#include "game/brixa_form.h"
#include "game/projectiles.h"

namespace game {
namespace {

constexpr int kRocketStep = 60;
constexpr int kRocketDamage = 60;
constexpr int kBeyondScreen = 100;  // how far past the screen's edge a rocket flies on

}  // namespace

void Projectiles::LaunchRocket() {
  ui::Sprite& left = *Rockets[1];
  ui::Sprite& right = *Rockets[2];
  ui::Sprite& up = *Rockets[3];
  if (FlyingRocket() != 0) return;  // one in flight: nothing is spent
  ShowAmmo(--AmmoRockets);
  Play(ui::Sound::RocketLaunch);

  const ui::Sprite& p = *f_.ImageBrixa;
  const bool facingRight = f_.Brixa.Facing == Side::Right;
  if (f_.Brixa.LookingUp) {
    up.Left = facingRight ? p.Left : p.Left + launcherUpLeft_->Width - up.Width + 8;
    up.Top = p.Top - launcherUpLeft_->Height - up.Height;
    up.Visible = true;
  } else if (f_.Brixa.Ducking) {
    if (facingRight) {
      right.Left = p.Left + p.Width + right.Width - 5;
      right.Top = p.Top;
      right.Visible = true;
    } else {
      left.Left = p.Left - launcherLeft_->Width - left.Width;
      left.Top = p.Top;
      left.Visible = true;
    }
  } else if (facingRight) {
    right.Left = p.Left + p.Width + right.Width;
    right.Top = p.Top + 10;
    right.Visible = true;
  } else {
    left.Left = launcherLeft_->Left - left.Width - 5;
    left.Top = p.Top + 10;
    left.Visible = true;
  }
}

int Projectiles::FlyingRocket() const {
  int r = 0;
  // Before the components are made (a start the menu cancelled) there is no rocket at all.
  for (int k = 1; k <= 3; ++k) {
    const ui::Sprite* rocket = Rockets[static_cast<std::size_t>(k)];
    if (rocket && rocket->Visible) r = k;
  }
  return r;
}

void Projectiles::MoveRockets() {
  const int r = FlyingRocket();
  if (r == 0) return;
  ui::Sprite& rocket = *Rockets[static_cast<std::size_t>(r)];

  // The block test looks 60 pixels to the right whichever way the rocket flies, with each
  // block's own size; shown or not, a block stops it.
  const int aheadLeft = rocket.Left + kRocketStep;
  bool hit = false;
  const BlockList near = f_.BlocksNear(aheadLeft, rocket.Top, aheadLeft + rocket.Width, rocket.Top + rocket.Height);
  for (int n = 0; n < near.Count && !hit; ++n) {
    const ui::Sprite& b = *f_.Blocks[near.Index[static_cast<std::size_t>(n)]];
    hit = Overlaps(aheadLeft, rocket.Top, rocket.Height, rocket.Width, b.Left, b.Top, b.Height, b.Width);
  }
  // Aliens are met 60 pixels to either side, so a rocket flying left reaches one step further
  // than one flying right, and an upward rocket hits what spans its column widely enough.
  bool metAlien = false;
  for (int k = 1; k <= 4 && !hit; ++k) {
    ui::Sprite& alien = *f_.Foes.Aliens[static_cast<std::size_t>(k)];
    if (!alien.Visible) continue;
    hit = Overlaps(aheadLeft, rocket.Top, rocket.Height, rocket.Width, alien.Left, alien.Top,
                   alien.Height, alien.Width) ||
          Overlaps(rocket.Left - kRocketStep, rocket.Top, rocket.Height, rocket.Width, alien.Left,
                   alien.Top, alien.Height, alien.Width);
    if (!hit) continue;
    metAlien = true;
    f_.Foes.AlienEnergy[static_cast<std::size_t>(k)] -= kRocketDamage;
    if (f_.Foes.AlienEnergy[static_cast<std::size_t>(k)] <= 0) alien.Visible = false;
    Play(alien.Visible ? ui::Sound::AlienHit : f_.Foes.DestroyedSound(k));
    if (!f_.Foes.Aliens[1]->Visible) f_.TrainingDeed(TrainingStage::ShootAlien);
  }

  // A block stops it with a strike; an alien it meets is heard hit or destroyed instead.
  if (hit && !metAlien) Play(ui::Sound::RocketStrike);
  const int screenWidth = f_.platform().Screen().Width;
  switch (r) {
    case 1:
      if (hit || rocket.Left < -kBeyondScreen) rocket.Visible = false;
      else rocket.Left -= kRocketStep;
      break;
    case 2:
      if (hit || rocket.Left > screenWidth + kBeyondScreen) rocket.Visible = false;
      else rocket.Left += kRocketStep;
      break;
    default:
      if (hit || rocket.Top < -kBeyondScreen) rocket.Visible = false;
      else rocket.Top -= kRocketStep;
      break;
  }
}

}  // namespace game
