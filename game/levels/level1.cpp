// Level 1: blocks, water, fire and claw aliens; the catalogue's row says it all.

#include "game/levels/every_level.h"

namespace game {
namespace {

class Level1 final : public Level {
 public:
  Level1() : Level(levels::RowOf(1)) {}
  TurnLook EnemyTurnLook() const override { return TurnLook::Claw; }
};

}  // namespace

const Level& levels::Level1() { return Instance<class Level1>(); }

}  // namespace game
