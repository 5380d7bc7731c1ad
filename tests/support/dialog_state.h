#pragma once
// The game state the dialog tests start from: default settings and bindings, version 1.00,
// and one profile "Kim" in slot 1 who has reached level 10 and plays level 1.

#include "game/state.h"
#include "savefile/save_data.h"

namespace testsupport {

inline void StartWithKim(game::GameState& state) {
  state.SaveData = savefile::DefaultSaveData();
  state.SaveData.Version = 100;
  savefile::TPlayerSlot& kim = state.SaveData.Slot(1);
  kim.Name = "Kim";
  kim.MaxLevel = 10;
  kim.BossChoice = 1;
  kim.Difficulty = 2;
  state.CurrentPlayer = 1;
  state.CurrentLevel = 1;
}

}  // namespace testsupport
