#pragma once
// The enemies' rules: the walk between their turning points, the gunfire of slots 3 and 4,
// and the end boss's flight with its extras and its beam. The slots' sprites, energies and
// directions are the game's shared state (GameState); the pictures they wear are bound once
// in TFormBrixa::Enemy.

namespace ui {
class Sprite;
}

namespace game {

class TFormBrixa;

class Enemies {
 public:
  explicit Enemies(TFormBrixa& form) : f_(form) {}
  Enemies(const Enemies&) = delete;
  Enemies& operator=(const Enemies&) = delete;

  // Binds the pictures and sprites the enemies and the end boss use every tick.
  void Bind();

  void PatrolAliens();
  void AlienFire();
  // The end boss of level 10: one tick of its flight and beam, and the beam's growth.
  void BossStep(ui::Sprite& boss);
  void UpdateBeam();

 private:
  TFormBrixa& f_;
};

}  // namespace game
