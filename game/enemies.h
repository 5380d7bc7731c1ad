#pragma once
// The enemies' rules: the walk between their turning points, the gunfire of slots 3 and 4,
// and the end boss's flight with its extras and its beam. The part owns the four slots'
// sprites, energies, directions and shots and the boss's phase; the pictures they wear are
// bound once in TFormBrixa::Enemy.

#include <array>

#include "game/form_part.h"
#include "game/state.h"

namespace ui {
class Sprite;
}

namespace game {

class Enemies : public FormPart {
 public:
  using FormPart::FormPart;

  // Binds the pictures and sprites the enemies and the end boss use every tick.
  void Bind();

  void PatrolAliens();
  void AlienFire();
  // The end boss of level 10: one tick of its flight and beam, and the beam's growth.
  void BossStep(ui::Sprite& boss);
  void UpdateBeam();
  // What is heard when the enemy in `slot` is destroyed: the end boss falls with its own sound.
  ui::Sound DestroyedSound(int slot) const;

  // The enemy slots, 1-based as the game counts (index 0 unused).
  std::array<ui::Sprite*, 5> Aliens{};
  std::array<int, 5> AlienDirection{};
  std::array<int, 5> AlienEnergy{};
  std::array<int, 5> AlienRightTurn{};
  std::array<int, 5> AlienLeftTurn{};
  std::array<ui::Sprite*, 5> AlienShots{};
  std::array<ShotDirection, 5> AlienShotDirection{};  // used for slots 3 and 4

  BossPhase BossState = BossPhase::None;
  int BeamTicks = 0;  // ticks the beam still shows after a beam-down
};

}  // namespace game
