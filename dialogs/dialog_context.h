#pragma once
// What every dialog of the game works on: the save record, the current profile, the boss
// picture's path, the cheat results, what the cheats look at, and the save file it writes. The game (and the start
// menu) hand in their own variables.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "savefile/save_data.h"

namespace dialogs {

struct DialogContext {
  savefile::TSaveData& SaveData;
  std::uint8_t& CurrentPlayer;       // slot 1..10, 0 = none
  std::string& BossPicturePath;      // the picture file chosen in the options
  std::array<bool, 7>& CheatResults;  // filled by the cheat dialog
  const std::uint8_t& CurrentLevel;   // the cheats offer some codes only in level 10
  const std::uint8_t& BossState;      // and know whether the boss stands
  std::filesystem::path SavePath;

  // The current profile, or nullptr when none is chosen.
  savefile::TPlayerSlot* Profile() const {
    const int p = CurrentPlayer;
    return p >= 1 && p <= savefile::kSlotCount ? &SaveData.Slot(p) : nullptr;
  }
  // Writes the save record; a failure is not reported by any dialog.
  void Save() const;
};

}  // namespace dialogs
