// Bullets in flight: each tick they fly 48 pixels, vanish in front of a block or a deadly
// tile, leave the screen, or hit an alien.

#include <algorithm>
#include <array>

#include "game/brixa_form.h"
#include "game/projectiles.h"

namespace game {
namespace {

constexpr int kShotStep = 48;
constexpr int kBlockBox = 40;

// Energy one bullet takes from an alien, by the bullet's Kind (pistol, uzi, rifle). A Kind
// no weapon gives does no harm.
constexpr std::array<int, 4> kShotDamage{0, 2, 2, 15};

int ShotDamage(byte kind) { return kind < kShotDamage.size() ? kShotDamage[kind] : 0; }

// The bullet's rectangle moved one step in its direction.
struct Rect {
  int Left, Top, Width, Height;
};
Rect NextStep(const TShot& shot) {
  const ui::Sprite& b = *shot.Image;
  Rect r{b.Left, b.Top, b.Width, b.Height};
  switch (shot.Direction) {
    case ShotDirection::Right: r.Left += kShotStep; break;
    case ShotDirection::Left: r.Left -= kShotStep; break;
    case ShotDirection::Up: r.Top -= kShotStep; break;
    case ShotDirection::None: break;  // no weapon fires without a direction
  }
  return r;
}

}  // namespace

void Projectiles::MoveShots() {
  const int lastBlock = std::min(f_.BlockCount, 126);
  const int lastTile = std::min(lastBlock, 15);  // the tiles share the block loop's index
  for (int i = 1; i <= 20; ++i) {
    TShot& shot = Shots[static_cast<std::size_t>(i)];
    if (!shot.Image->Visible) continue;
    const Rect next = NextStep(shot);
    // Blocks stop bullets whether they are shown or not; touching counts, so a bullet whose
    // next place would just touch a block vanishes where it is.
    bool hit = false;
    const BlockList near = f_.BlocksNear(next.Left, next.Top, next.Left + next.Width, next.Top + next.Height);
    for (int n = 0; n < near.Count && !hit; ++n) {
      const ui::Sprite& b = *f_.Blocks[near.Index[static_cast<std::size_t>(n)]];
      hit = Overlaps(next.Left, next.Top, next.Height, next.Width, b.Left, b.Top, kBlockBox, kBlockBox);
    }
    for (int k = 1; k <= lastTile && !hit; ++k) {
      const ui::Sprite& t = *f_.DeadlyTiles[static_cast<std::size_t>(k)];
      hit = Overlaps(next.Left, next.Top, next.Height, next.Width, t.Left, t.Top, t.Height, t.Width);
    }
    if (hit) {
      shot.Image->Visible = false;
      Play(ui::Sound::BulletStopped);
    } else {
      shot.Image->Left = next.Left;
      shot.Image->Top = next.Top;
    }
  }
}

void Projectiles::ResolveShotHits() {
  // Only bullets in flight can leave the screen or hit; hiding a free one changes nothing.
  std::array<TShot*, 20> flying;  // the first count are set
  std::size_t count = 0;
  for (int i = 1; i <= 20; ++i)
    if (Shots[static_cast<std::size_t>(i)].Image->Visible) flying[count++] = &Shots[static_cast<std::size_t>(i)];

  if (count > 0) {
    // Off screen: bullets leave at the screen's edges, even where the level goes on.
    const int screenWidth = f_.platform().Screen().Width;
    for (std::size_t n = 0; n < count; ++n) {
      const TShot& shot = *flying[n];
      ui::Sprite& b = *shot.Image;
      if ((shot.Direction == ShotDirection::Right && b.Left > screenWidth) || (shot.Direction == ShotDirection::Left && b.Left < 0) ||
          (shot.Direction == ShotDirection::Up && b.Top < 0))
        b.Visible = false;
    }
  }

  // Hits, alien by alien: the bullet's next step is tested too, so a bullet up to one step
  // short of an alien already hits it and never flies through it.
  for (int k = 1; k <= 4 && count > 0; ++k) {
    ui::Sprite& alien = *f_.Foes.Aliens[static_cast<std::size_t>(k)];
    for (std::size_t n = 0; n < count && alien.Visible; ++n) {
      TShot& shot = *flying[n];
      if (!shot.Image->Visible) continue;
      const Rect next = NextStep(shot);
      const bool hit = Overlaps(*shot.Image, alien) ||
                       Overlaps(next.Left, next.Top, next.Height, next.Width, alien.Left,
                                alien.Top, alien.Height, alien.Width);
      if (!hit) continue;
      shot.Image->Visible = false;
      f_.Foes.AlienEnergy[static_cast<std::size_t>(k)] -= ShotDamage(shot.Kind);
      if (f_.Foes.AlienEnergy[static_cast<std::size_t>(k)] <= 0) {
        alien.Visible = false;
        Play(f_.Foes.DestroyedSound(k));
        f_.TrainingDeed(TrainingStage::ShootAlien);  // the training's "shoot the alien" is fulfilled
      } else {
        Play(ui::Sound::AlienHit);
      }
    }
  }

  if (FlyingRocket() != 0) MoveRockets();
}

}  // namespace game
