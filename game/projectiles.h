#pragma once
// The heroine's projectiles: the bullets of the pistol, the uzi and the rifle (a pool of
// twenty sprites and the table of where each weapon's bullet appears), the rocket and the
// flame. The shoot key pulls the trigger; the tick moves what flies and resolves its hits.
// The part owns the ammunition, the latches, the pool and the sprites its rules measure.

#include "game/form_part.h"
#include <array>

#include "game/state.h"

namespace ui {
class Sprite;
}

namespace game {

class Projectiles : public FormPart {
 public:
  using FormPart::FormPart;

  // Binds the spawn table's and the weapons' sprites, once the window's components exist.
  void Bind();

  // What the first press of the shoot key does with the selected item.
  void PullTrigger();
  // Re-places the flame while the shoot key is held with the flamethrower selected.
  void FlameRefresh();

  void FirePistol();
  void FireUzi();
  void FireRifle();
  void LaunchRocket();
  void PlaceFlame();

  // One tick: the flame burns, bullets and the rocket fly and hit.
  void BurnAliens();
  void MoveShots();
  void ResolveShotHits();
  void MoveRockets();
  // The rocket in flight: 1 left, 2 right, 3 up, 0 none. With several shown (only a script
  // can do that) the last one counts, as the rocket step takes it.
  int FlyingRocket() const;
  // After every tick and key: the flame's loop starts when it shows and stops when it hides,
  // wherever it was shown or hidden.
  void SoundFlame();

  int AmmoPistol = 0, AmmoUzi = 0, AmmoRifle = 0, AmmoFlamethrower = 0, AmmoRockets = 0;
  // The latches: a weapon fires on a press only once its latch is set.
  bool PistolReady = false, RifleReady = false, RocketReady = false;
  bool RifleAlternate = false;
  bool UziAlternate = false;
  bool FlamePhase = false;
  // The pool of bullets and the rocket's three sprites (left, right, up), 1-based as the
  // game counts (index 0 unused).
  std::array<TShot, 21> Shots{};
  std::array<ui::Sprite*, 4> Rockets{};

 private:
  TShot* FreeShot();  // the first bullet of the pool not in flight, or nullptr
  void SpawnBullet(TShot& shot, byte kind);  // place, picture and direction; not shown yet
  void ShowAmmo(int count);
  bool flameHeard_ = false;  // the flame's loop is playing

  struct BoundSpawn {
    const ui::Sprite* XOf;
    const ui::Sprite* XSizeOf;
    const ui::Sprite* YOf;
    const ui::Sprite* YSizeOf;
    const ui::Sprite* Picture;
  };
  std::array<BoundSpawn, 18> spawns_{};  // in the order of the bullet spawn table
  const ui::Sprite* launcherLeft_ = nullptr;         // RaketenwerferLinks
  const ui::Sprite* launcherUpLeft_ = nullptr;       // RaketenwerferObenLinks
  const ui::Sprite* flamethrowerRight_ = nullptr;    // FlammenwerferRechts
  const ui::Sprite* flamethrowerUpRight_ = nullptr;  // FlammenwerferObenRechts
  std::array<const ui::Sprite*, 4> flamePictures_{}; // right, left, up facing right, up facing left
};

}  // namespace game
