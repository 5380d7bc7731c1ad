#pragma once
// The shared game state: the program-wide variables and the game window's private fields
// that every part of the play logic reads and writes, under the names the whole team uses.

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
  int AmmoPistol = 0, AmmoUzi = 0, AmmoRifle = 0, AmmoFlamethrower = 0, AmmoRockets = 0;
  int MedipackCount = 0;
  bool HasKey = false, HasFlashlight = false;
  Side Facing{};  // neither way until the first game starts
  int JumpTick = 0;
  bool Falling = false;
  bool DuckKeyHeld = false;
  bool StandUpPending = false;
  bool RifleAlternate = false;
  bool UziAlternate = false;
  bool FlamePhase = false;
  TrainingStage TrainingStep = TrainingStage::Welcome;
  bool TrainingStepDone = false;
  bool TrapTriggered = false;
  bool KeyholeOpened = false;
  byte FuseTicks = 0;
  int BlinkCounter = 0;
  int EggsLeft = 0;
  int EggSpawnTicks = 0;
  int GalleryTimeLeft = 0;
  BossPhase BossState = BossPhase::None;
  std::string BossPicturePath;
  int BeamTicks = 0;  // ticks the beam still shows after a beam-down

  // The game window's private fields.
  // MovementFlags, in their fixed order (some deaths clear only the first six).
  bool ShootHeld = false;
  bool JumpHeld = false;
  bool WalkingRight = false;
  bool WalkingLeft = false;
  bool LookingUp = false;
  bool Ducking = false;
  bool WalkingBackwards = false;

  // Sprite arrays, 1-based as the game counts (index 0 unused).
  std::array<ui::Sprite*, 16> DeadlyTiles{};
  std::array<ui::Sprite*, 10> WaterSurfaces{};
  std::array<ui::Sprite*, 7> FireSurfaces{};
  std::array<ui::Sprite*, 127> Blocks{};
  std::array<TShot, 21> Shots{};
  std::array<ui::Sprite*, 4> Rockets{};
  std::array<ui::Sprite*, 5> Aliens{};
  std::array<int, 5> AlienDirection{};
  std::array<int, 5> AlienEnergy{};
  std::array<int, 5> AlienRightTurn{};
  std::array<int, 5> AlienLeftTurn{};
  std::array<ui::Sprite*, 5> AlienShots{};
  std::array<ShotDirection, 5> AlienShotDirection{};  // used for slots 3 and 4

  bool PistolReady = false, RifleReady = false, RocketReady = false;
  bool GameStarted = false;
  byte SurfacePhase = 0;
  int FireFrame = 0;

  // Filled by the cheat dialog: flame ammo, full energy, stop boss, rocket ammo, key,
  // skip level, all ammo.
  std::array<bool, 7> CheatResults{};

  void ClearMovementFlags() { ClearFirstSixMovementFlags(); WalkingBackwards = false; }
  void ClearFirstSixMovementFlags() {
    ShootHeld = JumpHeld = WalkingRight = WalkingLeft = LookingUp = Ducking = false;
  }
};

}  // namespace game
