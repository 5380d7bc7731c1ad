/*
 * Builds the default save record and reads a slot's highest level kept within 0 to 10.
 */
#include "savefile/save_data.h"

#include <algorithm>

namespace savefile {

TSaveData DefaultSaveData() {
  TSaveData data;
  data.KeyBindings = DefaultKeyBindings;
  data.Speed = 2;  // normal
  return data;
}

int ClampedMaxLevel(const TPlayerSlot& slot) { return std::clamp(slot.MaxLevel, 0, 10); }

}  // namespace savefile
