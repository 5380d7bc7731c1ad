/*
 * PrintTo overloads placed in namespace savefile, where GoogleTest finds them by
 * argument-dependent lookup, so a failed comparison of slots or whole records shows field values;
 * the record printer calls the slot printer for each slot.
 */
#pragma once
// Readable failure messages: GoogleTest would otherwise print records as raw memory.

#include <ostream>

#include "savefile/save_data.h"

namespace savefile {

// Byte-sized fields are cast to int so they print as numbers instead of characters.
inline void PrintTo(const TPlayerSlot& s, std::ostream* os) {
  *os << "{Name \"" << s.Name << "\", MaxLevel " << s.MaxLevel << ", BossChoice " << int(s.BossChoice)
      << ", BossPicture \"" << s.BossPicture << "\", Difficulty " << int(s.Difficulty) << ", BossTransparent "
      << int(s.BossTransparent) << "}";
}

inline void PrintTo(const TSaveData& d, std::ostream* os) {
  *os << "{Version " << d.Version << ", Speed " << int(d.Speed) << ", KeyBindings";
  for (auto k : d.KeyBindings) *os << ' ' << int(k);
  // Slots are numbered from 1 to kSlotCount, as Slot() takes them.
  for (int i = 1; i <= kSlotCount; ++i) {
    *os << "\n  slot " << i << ' ';
    PrintTo(d.Slot(i), os);
  }
  *os << "}";
}

}  // namespace savefile
