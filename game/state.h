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

// One bullet of the pool.
struct TShot {
  ui::Sprite* Image = nullptr;
  byte Direction = 0;  // 1 right, 2 left, 3 up
  byte Kind = 0;       // 1 pistol, 2 uzi, 3 rifle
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
  int Facing = 0;  // 1 right, 2 left
  int JumpTick = 0;
  bool Falling = false;
  bool DuckKeyHeld = false;
  bool StandUpPending = false;
  bool RifleAlternate = false;
  bool UziAlternate = false;
  bool FlamePhase = false;
  byte TrainingStep = 0;
  bool TrainingStepDone = false;
  bool TrapTriggered = false;
  bool KeyholeOpened = false;
  byte FuseTicks = 0;
  int BlinkCounter = 0;
  int EggsLeft = 0;
  int EggSpawnTicks = 0;
  int GalleryTimeLeft = 0;
  byte BossState = 0;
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
  std::array<byte, 5> AlienShotDirection{};  // used for slots 3 and 4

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
