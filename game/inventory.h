#pragma once
// The heroine's items: choosing the next one she owns, the medipack, the key at the keyhole
// and the pickups lying in the level. The medipacks and the key and flashlight are counted
// here; the weapons' ammunition is the projectiles'. The pickup sprites are bound here once.

#include "game/form_part.h"
#include <array>

namespace ui {
class Sprite;
}

namespace game {

class Inventory : public FormPart {
 public:
  using FormPart::FormPart;

  // Binds the pickups and the keyhole, once the window's components exist.
  void Bind();

  void SelectNextItem();
  void UseMedipack();
  void UseKey();
  // Every tick: what she touches is hers.
  void CollectPickups();
  // Every tick, after the level's devices: the key a defeated enemy dropped is hers once
  // she touches it.
  void CollectKey();

  int MedipackCount = 0;
  bool HasKey = false, HasFlashlight = false;

 private:
  std::array<ui::Sprite*, 6> pickups_{};  // in the order pickups are collected
  ui::Sprite* keyhole_ = nullptr;
};

}  // namespace game
