// The overlay table of the heroine's poses. Right-facing overlays hang at the body's right
// edge (the rocket launcher from a fixed point 16 to 22 pixels in, since its tube rests on
// her shoulder); left-facing ones end a few pixels inside her left edge; looking-up ones
// stand on her head. The comment on each row is the resulting offset from her top-left
// corner with the pose pictures' sizes (standing and looking up 38 wide, crouching 45).

#include "game/overlay_table.h"

#include <iterator>
#include <cstdio>
#include <cstdlib>

namespace game {
namespace {

using G = OverlayGroup;
using P = Pose;
using S = Side;
using X = XFrom;
using Y = YFrom;

constexpr OverlayRow kRows[] = {
    // Bare arm (no item, medipack, key, flashlight).
    {G::BareArm, P::Standing, S::Right, "ArmRechts", X::BodyRight, nullptr, -4, Y::BodyTop, nullptr, 25},  // (34, 25)
    {G::BareArm, P::Standing, S::Left, "ArmLinks", X::LeftOfBodyBySprite, "ArmLinks", 3, Y::BodyTop, nullptr, 25},  // (-28, 25)
    {G::BareArm, P::Crouching, S::Right, "SitzArmUntenRechts", X::BodyRight, nullptr, -1, Y::BodyTop, nullptr, 17},  // (44, 17)
    {G::BareArm, P::Crouching, S::Left, "SitzArmUntenLinks", X::LeftOfBodyBySprite, "SitzArmUntenLinks", 0, Y::BodyTop, nullptr, 17},  // (-26, 17)
    // Both raised arms stand on the height of the left one; they are equally tall.
    {G::BareArm, P::LookingUp, S::Right, "ArmObenRechts", X::BodyLeft, nullptr, 12, Y::AboveBodyBySprite, "ArmObenLinks", 0},  // (12, -36)
    {G::BareArm, P::LookingUp, S::Left, "ArmObenLinks", X::BodyLeft, nullptr, 8, Y::AboveBodyBySprite, "ArmObenLinks", 0},  // (8, -36)

    // Pistol.
    {G::Pistol, P::Standing, S::Right, "PistoleRechts", X::BodyRight, nullptr, -3, Y::BodyTop, nullptr, 18},  // (35, 18)
    {G::Pistol, P::Standing, S::Left, "PistoleLinks", X::LeftOfBodyBySprite, "PistoleLinks", 3, Y::BodyTop, nullptr, 18},  // (-56, 18)
    {G::Pistol, P::Crouching, S::Right, "SitzPistoleRechts", X::BodyRight, nullptr, 0, Y::BodyTop, nullptr, 10},  // (45, 10)
    {G::Pistol, P::Crouching, S::Left, "SitzPistoleLinks", X::LeftOfBodyBySprite, "SitzPistoleLinks", 0, Y::BodyTop, nullptr, 10},  // (-55, 10)
    {G::Pistol, P::LookingUp, S::Right, "ObenPistoleRechts", X::BodyLeft, nullptr, 9, Y::AboveBodyBySprite, "ObenPistoleRechts", 0},  // (9, -64)
    {G::Pistol, P::LookingUp, S::Left, "ObenPistoleLinks", X::BodyLeft, nullptr, 8, Y::AboveBodyBySprite, "ObenPistoleLinks", 0},  // (8, -64)

    // Silenced uzi.
    {G::Uzi, P::Standing, S::Right, "GUziRechts", X::BodyRight, nullptr, -3, Y::BodyTop, nullptr, 9},  // (35, 9)
    {G::Uzi, P::Standing, S::Left, "GUziLinks", X::LeftOfBodyBySprite, "GUziLinks", 3, Y::BodyTop, nullptr, 9},  // (-49, 9)
    {G::Uzi, P::Crouching, S::Right, "UntenArmGUziRechts", X::BodyRight, nullptr, -1, Y::BodyTop, nullptr, 1},  // (44, 1)
    {G::Uzi, P::Crouching, S::Left, "UntenArmGUziLinks", X::LeftOfBodyBySprite, "UntenArmGUziLinks", 0, Y::BodyTop, nullptr, 1},  // (-50, 1)
    {G::Uzi, P::LookingUp, S::Right, "GUziObenRechts", X::BodyLeft, nullptr, -2, Y::AboveBodyBySprite, "GUziObenRechts", 0},  // (-2, -55)
    {G::Uzi, P::LookingUp, S::Left, "GUziObenLinks", X::BodyLeft, nullptr, 8, Y::AboveBodyBySprite, "GUziObenLinks", 0},  // (8, -55)

    // Rifle: held against the body, so it reaches 23 pixels back into her.
    {G::Rifle, P::Standing, S::Right, "GewehrRechts", X::BodyRight, nullptr, -23, Y::BodyTop, nullptr, 9},  // (15, 9)
    {G::Rifle, P::Standing, S::Left, "GewehrLinks", X::LeftOfBodyBySprite, "GewehrLinks", 23, Y::BodyTop, nullptr, 9},  // (-67, 9)
    {G::Rifle, P::Crouching, S::Right, "SitzGewherRechts", X::BodyRight, nullptr, -24, Y::BodyTop, nullptr, 1},  // (21, 1)
    {G::Rifle, P::Crouching, S::Left, "SitzGewherLinks", X::LeftOfBodyBySprite, "SitzGewherLinks", 24, Y::BodyTop, nullptr, 1},  // (-65, 1)
    {G::Rifle, P::LookingUp, S::Right, "ObenGewehrRechts", X::BodyLeft, nullptr, 2, Y::AboveBodyBySprite, "ObenGewehrRechts", 13},  // (2, -76)
    {G::Rifle, P::LookingUp, S::Left, "ObenGewehrLinks", X::BodyLeft, nullptr, 4, Y::AboveBodyBySprite, "ObenGewehrLinks", 13},  // (4, -76)

    // Flamethrower.
    {G::Flamethrower, P::Standing, S::Right, "FlammenwerferRechts", X::BodyRight, nullptr, -4, Y::BodyTop, nullptr, 4},  // (34, 4)
    {G::Flamethrower, P::Standing, S::Left, "FlammenwerferLinks", X::LeftOfBodyBySprite, "FlammenwerferLinks", 3, Y::BodyTop, nullptr, 4},  // (-74, 4)
    {G::Flamethrower, P::Crouching, S::Right, "UntenArmFlammenwerferRechts", X::BodyRight, nullptr, -5, Y::BodyTop, nullptr, -4},  // (40, -4)
    // Measured by the standing left flamethrower (77 wide), not by its own 79: the nozzle
    // lines up with the standing pose, so the flame starts at the same place.
    {G::Flamethrower, P::Crouching, S::Left, "UntenArmFlammenwerferLinks", X::LeftOfBodyBySprite, "FlammenwerferLinks", 3, Y::BodyTop, nullptr, -4},  // (-74, -4)
    {G::Flamethrower, P::LookingUp, S::Right, "FlammenwerferObenRechts", X::BodyLeft, nullptr, -8, Y::AboveBodyBySprite, "FlammenwerferObenLinks", 0},  // (-8, -87)
    {G::Flamethrower, P::LookingUp, S::Left, "FlammenwerferObenLinks", X::BodyLeft, nullptr, 8, Y::AboveBodyBySprite, "FlammenwerferObenLinks", 0},  // (8, -87)

    // Rocket launcher: rests on her shoulder.
    {G::RocketLauncher, P::Standing, S::Right, "RaketenwerferRechts", X::BodyLeft, nullptr, 16, Y::BodyTop, nullptr, 8},  // (16, 8)
    {G::RocketLauncher, P::Standing, S::Left, "RaketenwerferLinks", X::LeftOfBodyBySprite, "RaketenwerferLinks", 22, Y::BodyTop, nullptr, 8},  // (-69, 8)
    {G::RocketLauncher, P::Crouching, S::Right, "SitzRaketenwerferRechts", X::BodyLeft, nullptr, 22, Y::BodyTop, nullptr, 0},  // (22, 0)
    {G::RocketLauncher, P::Crouching, S::Left, "SitzRaketenwerferLinks", X::LeftOfBodyBySprite, "SitzRaketenwerferLinks", 23, Y::BodyTop, nullptr, 0},  // (-68, 0)
    // Both upward tubes stand on the height of the right one; they are equally tall.
    {G::RocketLauncher, P::LookingUp, S::Right, "RaketenwerferObenRechts", X::BodyLeft, nullptr, -1, Y::AboveBodyBySprite, "RaketenwerferObenRechts", 14},  // (-1, -77)
    {G::RocketLauncher, P::LookingUp, S::Left, "RaketenwerferObenLinks", X::BodyLeft, nullptr, 8, Y::AboveBodyBySprite, "RaketenwerferObenRechts", 14},  // (8, -77)
};
static_assert(std::size(kRows) == 36);

constexpr const char* kArmOverlays[] = {
    "UntenArmGUziRechts",         "UntenArmGUziLinks",          "GUziRechts",
    "GUziLinks",                  "UntenArmFlammenwerferLinks", "UntenArmFlammenwerferRechts",
    "FlammenwerferLinks",         "FlammenwerferRechts",        "SitzArmUntenLinks",
    "SitzArmUntenRechts",         "ArmLinks",                   "ArmRechts",
};

}  // namespace

OverlayGroup GroupOfItem(byte selectedItem) {
  switch (selectedItem) {
    case kPistol: return G::Pistol;
    case kUzi: return G::Uzi;
    case kRifle: return G::Rifle;
    case kFlamethrower: return G::Flamethrower;
    case kRocketLauncher: return G::RocketLauncher;
    default: return G::BareArm;  // none, medipack, key, flashlight
  }
}

std::span<const OverlayRow> OverlayRows() { return kRows; }

const OverlayRow& FindOverlay(OverlayGroup group, Pose pose, Side facing) {
  for (const OverlayRow& row : kRows)
    if (row.Group == group && row.Posture == pose && row.Facing == facing) return row;
  // The table covers every combination; reaching this is a fault in the table.
  std::fprintf(stderr, "internal error: overlay table incomplete\n");
  std::abort();
}

std::span<const char* const> ArmOverlayNames() { return kArmOverlays; }

}  // namespace game
