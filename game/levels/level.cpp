/*
 * Maps level numbers to their level objects and gives each level class its catalogue row. LevelOf
 * builds its array of eleven level objects on its first call and answers any number outside 0..10
 * with one UnknownLevel, which has no row, opens no next level and may not be skipped.
 */
#include "game/level.h"

#include <array>
#include <cstddef>

#include "game/levels/every_level.h"

namespace game {
namespace {

constexpr const char* kLostText = "Leider haben Sie verloren.\rWollen Sie es neu versuchen?";

// A number the catalogue does not know: nothing is built and nothing follows its end.
class UnknownLevel final : public Level {
 public:
  UnknownLevel() : Level(nullptr) {}
  bool OpensNextLevel() const override { return false; }
  bool MaySkip() const override { return false; }
};

}  // namespace

const char* Level::DefeatText(const TFormBrixa&) const { return kLostText; }

const levels::LevelRow* levels::RowOf(int number) {
  const auto catalogue = Catalogue();
  // No range check here: the number indexes the catalogue directly, so callers pass only 0..10, as
  // the level constructors do.
  return &catalogue[static_cast<std::size_t>(number)];
}

const Level& LevelOf(int number) {
  static const std::array<const Level*, 11> levels = {
      &levels::Training(), &levels::Level1(), &levels::Level2(), &levels::Level3(),
      &levels::Level4(),   &levels::Level5(), &levels::Level6(), &levels::Level7(),
      &levels::Level8(),   &levels::Gallery(), &levels::EndBoss(),
  };
  static const UnknownLevel unknown;
  if (number < 0 || static_cast<std::size_t>(number) >= levels.size()) return unknown;
  return *levels[static_cast<std::size_t>(number)];
}

}  // namespace game
