#pragma once
// The one object of each level, each defined in its level's own file.

#include "game/level.h"

namespace game::levels {

const Level& Training();  // training.cpp
const Level& Level1();    // level1.cpp
const Level& Level2();    // level2.cpp ... level8.cpp
const Level& Level3();
const Level& Level4();
const Level& Level5();
const Level& Level6();
const Level& Level7();
const Level& Level8();
const Level& Gallery();   // level9_gallery.cpp
const Level& EndBoss();   // level10_boss.cpp

// The one object of a level class.
template <typename L>
const Level& Instance() {
  static const L level;
  return level;
}

// The catalogue's row of level `number` (0..10).
const LevelRow* RowOf(int number);

}  // namespace game::levels
