// The level's own part of a level build: the catalogue's table of the current level, then the
// few placements that depend on the screen, on other sprites or on the heroine's size.

#include <cstdio>
#include <cstdlib>

#include "game/brixa_form.h"
#include "game/level_catalogue.h"

namespace game {
namespace {

using levels::kUnset;
using levels::Show;

void ApplyVisibility(ui::Control& c, Show show) {
  if (show == Show::Shown) c.Visible = true;
  if (show == Show::Hidden) c.Visible = false;
}

void MoveUnlessUnset(ui::Control& c, int x, int y) {
  if (x != kUnset) c.Left = x;
  if (y != kUnset) c.Top = y;
}

}  // namespace

void TFormBrixa::BuildLevelPart() {
  // A level number without an entry (a damaged save file can hold one) builds nothing
  // beyond the common reset and tail: inventing a level would hide the fault, and this way
  // no index ever leaves its array.
  const Level& rules = LevelRules();
  if (!rules.Row()) return;
  const levels::LevelRow& level = *rules.Row();

  BlockCount = level.BlockCount;
  for (const levels::BlockRun& run : level.Blocks) {
    const ui::Sprite& picture = Spr(run.Picture ? run.Picture : level.BlockPicture);
    for (int i = run.First, n = 0; i <= run.Last; i += run.IndexStep, ++n)
      PlaceBlock(i, run.X + n * run.DX, run.Y + n * run.DY, picture);
  }

  if (level.OtherTilesHiddenAtOrigin) {
    for (int k = 1; k <= 15; ++k) {
      DeadlyTiles[k]->Left = 0;
      DeadlyTiles[k]->Top = 0;
      DeadlyTiles[k]->Visible = false;
    }
  }
  for (const levels::TileRun& run : level.Tiles) {
    for (int k = run.First, n = 0; k <= run.Last; ++k, ++n) {
      if (run.X != kUnset) MoveUnlessUnset(*DeadlyTiles[k], run.X + n * run.DX, run.Y);
      ApplyVisibility(*DeadlyTiles[k], run.Visibility);
    }
  }

  MoveUnlessUnset(*ImageBrixa, level.StartX, level.StartY);
  MoveUnlessUnset(*Ziel, level.GoalX, level.GoalY);
  if (level.GoalPicture) Ziel->SetPicture(Spr(level.GoalPicture).GetPicture());
  if (level.Width != kUnset) SetLevelExtent(level.Height, level.Width);

  for (const levels::EnemySlot& e : level.Enemies) {
    const auto i = static_cast<std::size_t>(e.Slot);
    MoveUnlessUnset(*Aliens[i], e.X, e.Y);
    ApplyVisibility(*Aliens[i], e.Visibility);
    if (e.Energy != kUnset) AlienEnergy[i] = e.Energy;
    if (e.Direction != kUnset) AlienDirection[i] = e.Direction;
    if (e.LeftTurn != kUnset) AlienLeftTurn[i] = e.LeftTurn;
    if (e.RightTurn != kUnset) AlienRightTurn[i] = e.RightTurn;
  }

  for (const levels::Placement& p : level.Items) {
    ui::Control* c = Find(p.Name);
    if (!c) {
      std::fprintf(stderr, "internal error: no control %s\n", p.Name);
      std::abort();
    }
    MoveUnlessUnset(*c, p.X, p.Y);
    ApplyVisibility(*c, p.Visibility);
  }

  if (level.Energy != kUnset) {
    Energy = level.Energy;
    BrixaEnergiebalken->Width = Energy;
  }

  // What the table cannot say: the level's own build part, in the level's file.
  rules.Build(*this);
}

}  // namespace game
