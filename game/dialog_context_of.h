#pragma once
// The dialogs' view of the game's shared state: the variables a dialog may change.

#include <filesystem>
#include <utility>

#include "dialogs/dialog_context.h"
#include "game/state.h"

namespace game {

inline dialogs::DialogContext DialogContextOf(GameState& state, std::filesystem::path savePath) {
  return {state.SaveData,     state.CurrentPlayer, state.BossPicturePath, state.CheatResults,
          state.CurrentLevel, state.BossState,     std::move(savePath)};
}

}  // namespace game
