#pragma once
// The heroine's arm and weapon overlays: 6 weapon groups x 3 poses x 2 facings = 36 sprites
// of the game window, exactly one of them visible at a time. The table says which sprite
// belongs to a combination and where it hangs relative to the body sprite ImageBrixa.

#include <span>

#include "game/state.h"

namespace game {

enum class Pose { Standing, Crouching, LookingUp };

// The weapon group whose overlay the heroine holds; items that are never drawn in her hand
// (none, medipack, key, flashlight) show the bare arm.
enum class OverlayGroup { BareArm, Pistol, Uzi, Rifle, Flamethrower, RocketLauncher };
OverlayGroup GroupOfItem(byte selectedItem);

// How an overlay's Left is found from the body B.
enum class XFrom {
  BodyLeft,           // B.Left + Add
  BodyRight,          // B.Left + B.Width + Add
  LeftOfBodyBySprite  // B.Left - width of SizeOf + Add (the overlay ends inside her left edge)
};
// How an overlay's Top is found from the body B.
enum class YFrom {
  BodyTop,           // B.Top + Add
  AboveBodyBySprite  // B.Top - height of SizeOf + Add (the overlay stands on her head)
};

struct OverlayRow {
  OverlayGroup Group;
  Pose Posture;
  Side Facing;
  const char* Overlay;  // the sprite shown
  XFrom XRule;
  const char* XSizeOf;  // sprite whose width XRule uses, else nullptr
  int XAdd;
  YFrom YRule;
  const char* YSizeOf;  // sprite whose height YRule uses, else nullptr
  int YAdd;
};

// All 36 rows, grouped by weapon, then pose, then facing.
std::span<const OverlayRow> OverlayRows();

// The row for one combination (every combination has exactly one).
const OverlayRow& FindOverlay(OverlayGroup group, Pose pose, Side facing);

// The twelve overlays that lose the arm: hidden on the retry path of a defeat.
std::span<const char* const> ArmOverlayNames();

}  // namespace game
