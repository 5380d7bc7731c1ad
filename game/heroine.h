#pragma once
// The heroine's rules: walking, walking backwards, jumping, gravity and standing up, the
// probes that find how far she may move among the blocks, and her picture with the one arm
// or weapon overlay her pose and item show. Her sprite and her movement flags are the game's
// shared state (GameState, ImageBrixa); the overlays and body pictures are bound here once.

#include "game/form_part.h"
#include <array>
#include <cstddef>

namespace ui {
class Sprite;
}

namespace game {

class Heroine : public FormPart {
 public:
  using FormPart::FormPart;

  // Binds the overlays and body pictures, once the window's components exist.
  void Bind();

  void WalkRight();
  void WalkLeft();
  void WalkBackwards();
  void JumpStep();
  // Falls by the free distance below her, while no jump is under way.
  void GravityStep();
  void TryStandUp();
  void ShiftOverlaysX(int dx);
  void ShiftOverlaysY(int dy);
  // The probes. Largest free step s (20..1, 0 if blocked) moving the heroine by s*(dx, dy)
  // among the blocks (and, rising, the deadly tiles).
  int FreeStep(int dx, int dy, bool withDeadlyTiles);
  // Largest free fall d (20..1, 0 when she stands on a block); sets Falling.
  int FreeFall();

  // Her picture for the pose and facing, with the overlay of the selected item.
  void ComposePlayerSprite();
  void HideAllOverlays();
  void HideArmOverlays();

 private:
  void ShiftOverlays(int dx, int dy);

  struct BoundOverlay {
    ui::Sprite* Overlay = nullptr;
    const ui::Sprite* XSizeOf = nullptr;  // whose width the row's XRule uses, if any
    const ui::Sprite* YSizeOf = nullptr;  // whose height the row's YRule uses, if any
  };
  static constexpr std::size_t kOverlayCount = 36;
  std::array<BoundOverlay, kOverlayCount> overlays_{};  // in the order of OverlayRows()
  std::array<ui::Sprite*, 12> armOverlays_{};           // in the order of ArmOverlayNames()
  std::array<const ui::Sprite*, 6> bodyPictures_{};      // by pose, then facing right / left
};

}  // namespace game
