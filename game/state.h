#pragma once
// The game's codes and the state shared by every part of the play logic: the program-wide
// variables and the playfield's pools. Each part of the game (game/heroine.h, ...) owns the
// rest under the names the whole team uses.

#include <array>
#include <cstdint>
#include <string>

#include "savefile/save_data.h"

namespace ui {
class Sprite;
}

namespace game {

using byte = std::uint8_t;

// Which way the heroine (and an overlay or spawn row) faces. Before the first game starts
// she faces neither way.
enum class Side : int { Right = 1, Left = 2 };

// Where a bullet (the heroine's or an enemy's) flies; None before one was ever fired.
enum class ShotDirection : byte { None = 0, Right = 1, Left = 2, Up = 3 };

// Why a running level stops to ask how to go on.
enum class DefeatKind : byte {
  Asked = 0,  // the player pressed Esc
  Lost = 1,   // the heroine lost
};

// The end boss's flight: four legs along the screen's edges, the same four standing still
// (the cheat stops it by adding StandingOffset), None before level 10 was ever built.
enum class BossPhase : byte {
  None = 0,
  AlongTop = 1,     // to the right
  DownRight = 2,    // down the right edge
  AlongBottom = 3,  // to the left
  UpLeft = 4,       // up the left edge
  TopStopped = 5, RightStopped = 6, BottomStopped = 7, LeftStopped = 8,
};
constexpr bool Flying(BossPhase p) { return p >= BossPhase::AlongTop && p <= BossPhase::UpLeft; }
constexpr bool Standing(BossPhase p) { return p >= BossPhase::TopStopped && p <= BossPhase::LeftStopped; }
// The same leg standing still, and moving again.
constexpr BossPhase Stopped(BossPhase p) { return BossPhase(static_cast<byte>(p) + 4); }
constexpr BossPhase Resumed(BossPhase p) { return BossPhase(static_cast<byte>(p) - 4); }

// The training's instruction whose fulfilment it waits for; each is shown when the one
// before it is done. Open is the end: the goal lets her through.
enum class TrainingStage : byte {
  Welcome = 0, WalkRight = 1, WalkLeft = 2, LookUp = 3, Duck = 4, WalkBackwards = 5, Jump = 6,
  TakePistol = 7, SelectItem = 8, Shoot = 9, ShootAlien = 10, Open = 11,
};

// One bullet of the pool.
struct TShot {
  ui::Sprite* Image = nullptr;
  ShotDirection Direction = ShotDirection::None;
  byte Kind = 0;  // 1 pistol, 2 uzi, 3 rifle
};

// Item codes of SelectedItem.
enum Item : byte {
  kNoItem = 0, kPistol = 1, kUzi = 2, kRifle = 3, kFlamethrower = 4, kRocketLauncher = 5,
  kMedipack = 6, kKey = 7, kFlashlight = 8
};

// Energy lost per tick while touching enemy slot 1..4 (index 0 unused).
inline constexpr std::array<int, 5> ContactDamage{0, 5, 5, 5, 7};

struct GameState {
  // Program-wide variables.
  savefile::TSaveData SaveData;
  byte CurrentLevel = 0;
  byte CurrentPlayer = 0;
  int Energy = 0;
  byte SelectedItem = 0;
  int BlockCount = 0;
  bool GameStarted = false;
  // The current profile's own end boss picture, chosen in the menu or the options.
  std::string BossPicturePath;

  // The playfield's sprite pools, 1-based as the game counts (index 0 unused).
  std::array<ui::Sprite*, 16> DeadlyTiles{};
  std::array<ui::Sprite*, 127> Blocks{};

  // Filled by the cheat dialog: flame ammo, full energy, stop boss, rocket ammo, key,
  // skip level, all ammo.
  std::array<bool, 7> CheatResults{};
};

}  // namespace game
