#pragma once
// The save record "Brixa.dat": up to ten player profiles, the game speed and the eight key
// bindings, 1056 bytes, little-endian, short strings in Windows-1252.
//
// In memory the texts are UTF-8 (what the user interface speaks); the codec converts them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace savefile {

inline constexpr std::size_t kRecordSize = 1056;
inline constexpr std::size_t kSlotSize = 104;
inline constexpr int kSlotCount = 10;
inline constexpr std::size_t kNameMax = 20;         // characters (= bytes in Windows-1252)
inline constexpr std::size_t kBossPictureMax = 70;  // characters

struct TPlayerSlot {
  std::string Name;            // UTF-8; empty = the slot is free
  std::int32_t MaxLevel = 0;   // 0 = training only, n = training and levels 1..n
  std::uint8_t BossChoice = 0; // 1 alien, 2 person, 3 own picture, 0 = never set
  std::string BossPicture;     // UTF-8 path of the own end-boss picture
  std::uint8_t Difficulty = 0; // 1 easy, 2 normal, 3 hard, 0 = never set
  std::uint8_t BossTransparent = 0;

  bool InUse() const { return !Name.empty(); }
  friend bool operator==(const TPlayerSlot&, const TPlayerSlot&) = default;
};

// Key binding order in the record.
enum KeyAction : int { kKeyUp = 0, kKeyDown, kKeyLeft, kKeyRight, kKeyShoot, kKeyJump, kKeyChange, kKeyBackwards };

struct TSaveData {
  std::uint16_t Version = 0;
  std::array<TPlayerSlot, kSlotCount> Slots{};  // Slots[0] is slot 1
  std::uint8_t Speed = 0;
  std::array<std::uint8_t, 8> KeyBindings{};

  // 1-based access as the game counts slots (1..10).
  TPlayerSlot& Slot(int i) { return Slots.at(static_cast<std::size_t>(i - 1)); }
  const TPlayerSlot& Slot(int i) const { return Slots.at(static_cast<std::size_t>(i - 1)); }
  friend bool operator==(const TSaveData&, const TSaveData&) = default;
};

// up, down, left, right, shoot, jump, change weapon, backwards
inline constexpr std::array<std::uint8_t, 8> DefaultKeyBindings{38, 40, 37, 39, 17, 18, 16, 96};

// What the game starts with when no file can be read: zeros, default keys, speed 2.
TSaveData DefaultSaveData();

// A damaged file may hold any MaxLevel; every use counts it as the nearest of 0 and 10.
int ClampedMaxLevel(const TPlayerSlot& slot);

}  // namespace savefile
