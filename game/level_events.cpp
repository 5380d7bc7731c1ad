// The level devices: LevelEvents runs every tick, in every level, after the tick's other
// work, and hands over to the level's own script. A level without a script has no devices.

#include <iterator>

#include "game/brixa_form.h"

namespace game {
namespace {

using LevelScript = void (TFormBrixa::*)();

// One script per level, 0 (the training) to 10 (the end boss).
constexpr LevelScript kLevelScripts[11] = {
    &TFormBrixa::TrainingLevelEvents,  // 0 the training (training.cpp)
    nullptr,                           // 1 has no devices
    &TFormBrixa::Level2Events,         // 2 switch floor, key gate (level2.cpp)
    &TFormBrixa::Level3Events,         // 3 switch floor, blinking stones (level3.cpp)
    &TFormBrixa::Level4Events,         // 4 the fuse (level4.cpp)
    &TFormBrixa::Level5Events,         // 5 the hunting enemy, its key, the gate (level5.cpp)
    &TFormBrixa::Level6Events,         // 6 the target's floor, the key, the gate (level6.cpp)
    &TFormBrixa::Level7Events,         // 7 flashlight, stones, barrel, key, gate (level7.cpp)
    &TFormBrixa::Level8Events,         // 8 the dropping egg (level8.cpp)
    &TFormBrixa::GalleryLevelEvents,   // 9 the egg gallery (egg_gallery.cpp)
    &TFormBrixa::BossLevelEvents,      // 10 the end boss (boss_level.cpp)
};

}  // namespace

void TFormBrixa::LevelEvents() {
  if (CurrentLevel >= std::size(kLevelScripts)) return;
  if (const LevelScript script = kLevelScripts[CurrentLevel]) (this->*script)();
}

}  // namespace game
