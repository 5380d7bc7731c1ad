#pragma once
// What every dialog of the game works on: the shared game state (the save record, the
// current profile and level, the boss) and the save file it writes.

#include <filesystem>

#include "game/state.h"
#include "savefile/save_data.h"

namespace dialogs {

struct DialogContext {
  game::GameState& State;
  std::filesystem::path SavePath;

  // The current profile, or nullptr when none is chosen.
  savefile::TPlayerSlot* Profile() const {
    const int p = State.CurrentPlayer;
    return p >= 1 && p <= savefile::kSlotCount ? &State.SaveData.Slot(p) : nullptr;
  }
  // Writes the save record; a failure is not reported by any dialog.
  void Save() const;
};

}  // namespace dialogs
