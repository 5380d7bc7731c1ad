#pragma once
// The enemies' rules: the walk between their turning points, the gunfire of slots 3 and 4,
// and the end boss's flight with its extras and its beam. The slots' sprites, energies and
// directions are the game's shared state (GameState); the pictures they wear are bound once
// in TFormBrixa::Enemy.

#include "game/form_part.h"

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
};

}  // namespace game
