#pragma once
// The sounds the game logic asks its platform to play. The core names an event; the platform
// decides what (if anything) is heard: the Qt program synthesizes and mixes them, headless
// runs stay silent, and brixa-sim prints them after its `sounds` command.

#include <array>
#include <cstddef>
#include <string_view>

namespace ui {

enum class Sound : unsigned char {
  // The heroine's weapons.
  PistolShot, UziShot, RifleShot, RocketLaunch,
  FlameStart, FlameStop,      // the flame's burning is a loop between these two
  RocketStrike, BulletStopped,  // a bullet stopped by a block
  // The enemies.
  AlienHit, AlienDestroyed, EnemyShot,
  // The heroine.
  HeroineHurt, HeroineDefeated, Jump, Landing,
  // Items.
  PickupWeapon,  // a weapon or its ammunition
  PickupMedipack, PickupKey, PickupFlashlight, MedipackUsed, ItemSelected,
  // The devices.
  SwitchPressed, FloorMoving, GateMoving, GateOpened, BarrelBreaking,
  FuseStart, FuseStop,  // the burning fuse is a loop between these two
  Dynamite,
  // The egg gallery and the end boss.
  EggHit, GalleryClock, Beam, BossDestroyed,
  // The level and the training.
  LevelCompleted, TrainingMessage,
};

inline constexpr std::size_t kSoundCount = static_cast<std::size_t>(Sound::TrainingMessage) + 1;

// The names brixa-sim prints ("SOUND PistolShot"), in the enum's order.
inline constexpr std::array<std::string_view, kSoundCount> kSoundNames{
    "PistolShot", "UziShot", "RifleShot", "RocketLaunch", "FlameStart", "FlameStop",
    "RocketStrike", "BulletStopped", "AlienHit", "AlienDestroyed", "EnemyShot",
    "HeroineHurt", "HeroineDefeated", "Jump", "Landing", "PickupWeapon", "PickupMedipack",
    "PickupKey", "PickupFlashlight", "MedipackUsed", "ItemSelected", "SwitchPressed",
    "FloorMoving", "GateMoving", "GateOpened", "BarrelBreaking", "FuseStart", "FuseStop",
    "Dynamite", "EggHit", "GalleryClock", "Beam", "BossDestroyed", "LevelCompleted",
    "TrainingMessage",
};

constexpr std::string_view SoundName(Sound s) { return kSoundNames[static_cast<std::size_t>(s)]; }

}  // namespace ui
