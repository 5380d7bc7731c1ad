// The level devices: LevelEvents runs every tick, in every level, after the tick's other
// work, and hands over to the level's own script. A level without a script has no devices.

#include <iterator>

#include "game/brixa_form.h"

namespace game {
namespace {

using LevelScript = void (TFormBrixa::*)();

// One script per level, 0 (the training) to 10 (the end boss).
constexpr LevelScript kLevelScripts[11] = {
    nullptr,                          // 0 the training
    nullptr,                          // 1
    nullptr,                          // 2
    nullptr,                          // 3
    nullptr,                          // 4
    nullptr,                          // 5
    nullptr,                          // 6
    nullptr,                          // 7
    nullptr,                          // 8
    nullptr,                          // 9 the egg gallery
    &TFormBrixa::BossLevelEvents,     // 10 the end boss
};

}  // namespace

void TFormBrixa::LevelEvents() {
  if (CurrentLevel >= std::size(kLevelScripts)) return;
  if (const LevelScript script = kLevelScripts[CurrentLevel]) (this->*script)();
}

}  // namespace game
