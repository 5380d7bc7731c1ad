#pragma once
// The dialogs' view of the game's shared state: the variables a dialog may change.

#include <cstdint>
#include <filesystem>
#include <utility>

#include "dialogs/dialog_context.h"
#include "game/state.h"

namespace game {

// The dialogs read the phase as its byte; a byte may view any object's storage.
inline const std::uint8_t& BossPhaseCode(const BossPhase& phase) {
  return *reinterpret_cast<const std::uint8_t*>(&phase);
}

// `boss`: the end boss's phase, which the cheat dialog shows.
inline dialogs::DialogContext DialogContextOf(GameState& state, const BossPhase& boss,
                                              std::filesystem::path savePath) {
  return {state.SaveData,     state.CurrentPlayer, state.BossPicturePath, state.CheatResults,
          state.CurrentLevel, BossPhaseCode(boss),  std::move(savePath)};
}

}  // namespace game
