#pragma once
// The heroine's rules: walking, walking backwards, jumping, gravity and standing up, the
// probes that find how far she may move among the blocks, and her picture with the one arm
// or weapon overlay her pose and item show. Her movement flags and the jump's state are hers;
// her sprite is the window's (ImageBrixa); the overlays and body pictures are bound here once.

#include <array>
#include <cstddef>

#include "game/form_part.h"
#include "game/state.h"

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

  // The movement flags, in their fixed order (some deaths clear only the first six).
  bool ShootHeld = false;
  bool JumpHeld = false;
  bool WalkingRight = false;
  bool WalkingLeft = false;
  bool LookingUp = false;
  bool Ducking = false;
  bool WalkingBackwards = false;
  void ClearMovementFlags() { ClearFirstSixMovementFlags(); WalkingBackwards = false; }
  void ClearFirstSixMovementFlags() {
    ShootHeld = JumpHeld = WalkingRight = WalkingLeft = LookingUp = Ducking = false;
  }

  Side Facing{};  // neither way until the first game starts
  int JumpTick = 0;
  bool Falling = false;
  bool DuckKeyHeld = false;
  bool StandUpPending = false;

 private:
  void ShiftOverlays(int dx, int dy);
  bool airborne_ = false;  // a jump began and has not landed yet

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
