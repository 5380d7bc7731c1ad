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

void BuildLevelPart(TFormBrixa& f) {
  // A level number without an entry (a damaged save file can hold one) builds nothing
  // beyond the common reset and tail: inventing a level would hide the fault, and this way
  // no index ever leaves its array.
  const Level& rules = f.LevelRules();
  if (!rules.Row()) return;
  const levels::LevelRow& level = *rules.Row();

  f.BlockCount = level.BlockCount;
  for (const levels::BlockRun& run : level.Blocks) {
    const ui::Sprite& picture = f.Spr(run.Picture ? run.Picture : level.BlockPicture);
    for (int i = run.First, n = 0; i <= run.Last; i += run.IndexStep, ++n)
      f.PlaceBlock(i, run.X + n * run.DX, run.Y + n * run.DY, picture);
  }

  if (level.OtherTilesHiddenAtOrigin) {
    for (int k = 1; k <= 15; ++k) {
      f.DeadlyTiles[k]->Left = 0;
      f.DeadlyTiles[k]->Top = 0;
      f.DeadlyTiles[k]->Visible = false;
    }
  }
  for (const levels::TileRun& run : level.Tiles) {
    for (int k = run.First, n = 0; k <= run.Last; ++k, ++n) {
      if (run.X != kUnset) MoveUnlessUnset(*f.DeadlyTiles[k], run.X + n * run.DX, run.Y);
      ApplyVisibility(*f.DeadlyTiles[k], run.Visibility);
    }
  }

  MoveUnlessUnset(*f.ImageBrixa, level.StartX, level.StartY);
  MoveUnlessUnset(*f.Ziel, level.GoalX, level.GoalY);
  if (level.GoalPicture) f.Ziel->SetPicture(f.Spr(level.GoalPicture).GetPicture());
  if (level.Width != kUnset) f.SetLevelExtent(level.Height, level.Width);

  for (const levels::EnemySlot& e : level.Enemies) {
    const auto i = static_cast<std::size_t>(e.Slot);
    MoveUnlessUnset(*f.Foes.Aliens[i], e.X, e.Y);
    ApplyVisibility(*f.Foes.Aliens[i], e.Visibility);
    if (e.Energy != kUnset) f.Foes.AlienEnergy[i] = e.Energy;
    if (e.Direction != kUnset) f.Foes.AlienDirection[i] = e.Direction;
    if (e.LeftTurn != kUnset) f.Foes.AlienLeftTurn[i] = e.LeftTurn;
    if (e.RightTurn != kUnset) f.Foes.AlienRightTurn[i] = e.RightTurn;
  }

  for (const levels::Placement& p : level.Items) {
    ui::Control* c = f.Find(p.Name);
    if (!c) {
      std::fprintf(stderr, "internal error: no control %s\n", p.Name);
      std::abort();
    }
    MoveUnlessUnset(*c, p.X, p.Y);
    ApplyVisibility(*c, p.Visibility);
  }

  if (level.Energy != kUnset) {
    f.Energy = level.Energy;
    f.BrixaEnergiebalken->Width = f.Energy;
  }

  // What the table cannot say: the level's own build part, in the level's file.
  rules.Build(f);
}

}  // namespace game
