// The gunfire of enemy slots 3 and 4: each keeps at most one shot in the air, fired at the
// heroine while the enemy is inside the shooting area, 30 pixels a tick, stopped by blocks.
//
// The shooting area is the window's rectangle shifted by the scroll position (the window is
// compared with level-sized offsets), so once the view has scrolled by H pixels an enemy in
// the window's left H pixels does not shoot and one up to H pixels beyond the right edge does.

#include <algorithm>

#include "game/brixa_form.h"
#include "game/enemies.h"

namespace game {
namespace {

constexpr int kShotStep = 30;
constexpr int kMuzzleDrop = 50;  // the shot leaves 50 pixels below the enemy's top

}  // namespace

void Enemies::AlienFire() {
  const ui::ScreenSize screen = f_.platform().Screen();
  const int h = f_.HorzScrollBar().Position;
  const int v = f_.VertScrollBar().Position;
  const ui::Sprite& heroine = *f_.ImageBrixa;

  for (int k = 3; k <= 4; ++k) {
    ui::Sprite& shot = *AlienShots[k];
    const ui::Sprite& alien = *Aliens[k];
    auto inArea = [&](const ui::Control& c) {
      return Overlaps(h, v, screen.Height, screen.Width, c.Left, c.Top, c.Height, c.Width);
    };

    // 1. The shot in the air flies on and is gone past the area's edge.
    if (shot.Visible) {
      if (AlienShotDirection[k] == ShotDirection::Right) {
        shot.Left += kShotStep;
        if (shot.Left > screen.Width + h) shot.Visible = false;
      } else if (AlienShotDirection[k] == ShotDirection::Left) {
        shot.Left -= kShotStep;
        if (shot.Left < h) shot.Visible = false;
      }
    }

    // 2. A new shot, towards the heroine; none while she is level with the enemy.
    if (alien.Visible && !shot.Visible && inArea(alien)) {
      if (heroine.Left + heroine.Width < alien.Left) {
        AlienShotDirection[k] = ShotDirection::Left;
        shot.SetPicture(f_.Enemy.ShotLeft->GetPicture());
        PlaceControl(shot, alien.Left - f_.Enemy.ShotLeft->Width, alien.Top + kMuzzleDrop);
        shot.Visible = true;
        Play(ui::Sound::EnemyShot);
      } else if (alien.Left + alien.Width < heroine.Left) {
        AlienShotDirection[k] = ShotDirection::Right;
        shot.SetPicture(f_.Enemy.ShotRight->GetPicture());
        PlaceControl(shot, alien.Left + alien.Width, alien.Top + kMuzzleDrop);
        shot.Visible = true;
        Play(ui::Sound::EnemyShot);
      }
    }

    // 3. Outside the area it is gone.
    if (!inArea(shot)) shot.Visible = false;

    // 4. A block stops it; blocks count with their own size here. Only the blocks near the
    // shot can, and a shot that is gone already has nothing to stop.
    if (shot.Visible) {
      const BlockList near = f_.BlocksNear(shot.Left, shot.Top, shot.Left + shot.Width, shot.Top + shot.Height);
      for (int n = 0; n < near.Count; ++n) {
        if (Overlaps(*f_.Blocks[near.Index[static_cast<std::size_t>(n)]], shot)) {
          shot.Visible = false;
          break;
        }
      }
    }

    // 5. A hit costs the heroine what touching this enemy costs; a defeat is seen next tick.
    if (shot.Visible && Overlaps(shot, heroine)) {
      shot.Visible = false;
      f_.LoseEnergy(ContactDamage[k]);
    }
  }
}

}  // namespace game
