// What every level build does around the catalogue: what it resets, what it leaves as the
// previous level left it, and the placements that depend on the screen or the heroine.

#include <gtest/gtest.h>

#include <string>

#include "game_session.h"

namespace game::testing {
namespace {

// Each case picks an index inside the level's block count that the level skips: the catalogue
// lists level 0's blocks 20 and 22 and level 3's blocks 42 and 44, but not 21 or 43. So the build
// must leave that sprite's position, visibility and picture exactly as the test set them.
TEST(BuildLevel, IndicesALevelDoesNotPlaceKeepWhatTheyHad) {
  struct Case {
    int Level, Index;
  } cases[] = {{0, 21}, {3, 43}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.Level) + " block " + std::to_string(c.Index));
    GameSession s;
    // A reference into the window's block array, so the values set before the build are the ones
    // read back after it.
    ui::Sprite& b = *s.F().Blocks[c.Index];
    b.Left = 123;
    b.Top = 45;
    b.Visible = false;
    // A picture that neither level uses for its blocks (level 0 uses RoterBlock, level 3
    // GrunerBlock), so a rewrite by the build would show up.
    b.SetPicture(s.S("GelberBlock").GetPicture());
    s.Build(c.Level);
    EXPECT_EQ(b.Left, 123);
    EXPECT_EQ(b.Top, 45);
    EXPECT_FALSE(b.Visible);
    EXPECT_EQ(b.GetPicture().Source, "GelberBlock");
  }
}

// The heroine is put at (100, 200) before the build. The reset moves the tile to 100 + 38 + 10 =
// 148: her left, plus her width of 38, plus 10.
TEST(BuildLevel, ResetMovesTheTilesBesideTheHeroineAndKeepsWhatALevelLeavesAsBefore) {
  GameSession s;
  TFormBrixa& f = s.F();
  f.ImageBrixa->Left = 100;
  f.ImageBrixa->Top = 200;
  // Both visibilities are set so the test can tell what the build changes: a tile the level places
  // keeps its old visibility, while a tile it does not use is hidden.
  s.S("FeindPF3").Visible = false;
  s.S("FeindPW2").Visible = true;
  s.Build(0);
  // Moved to the heroine's right (her position before the level placed her), then hidden.
  EXPECT_EQ(s.S("FeindPW2").Left, 100 + 38 + 10);
  EXPECT_EQ(s.S("FeindPW2").Top, 0);
  EXPECT_FALSE(s.S("FeindPW2").Visible);
  // The training's fire pit is placed but keeps its visibility, tile by tile.
  EXPECT_EQ(s.S("FeindPF3").Left, 880);
  EXPECT_FALSE(s.S("FeindPF3").Visible);
  // FeindPF2 was not touched before the build, so it keeps the visibility it has in a fresh
  // window.
  EXPECT_TRUE(s.S("FeindPF2").Visible);
}

// All four values are preset to numbers that no level in the catalogue uses, so any value the
// build writes shows up. A flag set to false means that the level writes that value, and the
// catalogue test checks it instead.
TEST(BuildLevel, EnemyValuesALevelDoesNotSetAreKept) {
  struct Case {
    int Level, Slot;
    bool KeepsEnergyAndDirection, KeepsTurns;
  } cases[] = {
      {7, 1, true, true},   // waits in the glass barrel
      {5, 1, false, true},  // stands; its turns are never set
      {10, 3, true, true},  // only hidden
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.Level) + " slot " + std::to_string(c.Slot));
    GameSession s;
    TFormBrixa& f = s.F();
    // The slot's energy, direction and turn points are kept in parallel arrays indexed by the slot
    // number.
    f.Foes.AlienEnergy[c.Slot] = 77;
    f.Foes.AlienDirection[c.Slot] = 2;
    f.Foes.AlienLeftTurn[c.Slot] = 11;
    f.Foes.AlienRightTurn[c.Slot] = 22;
    s.Build(c.Level);
    if (c.KeepsEnergyAndDirection) {
      EXPECT_EQ(f.Foes.AlienEnergy[c.Slot], 77);
      EXPECT_EQ(f.Foes.AlienDirection[c.Slot], 2);
    }
    if (c.KeepsTurns) {
      EXPECT_EQ(f.Foes.AlienLeftTurn[c.Slot], 11);
      EXPECT_EQ(f.Foes.AlienRightTurn[c.Slot], 22);
    }
  }
}

// The expected energy follows the difficulty: 1 gives 300, 2 gives 200 and 3 gives 100. The bar is
// separate from it; for example, level 1 at difficulty 3 ends with energy 100 but a bar 200 wide,
// while levels 2, 3 and 4 leave the bar at 55.
TEST(BuildLevel, AmmunitionCarriesOverAndTheBarKeepsItsWidth) {
  struct Case {
    int Level;
    int Difficulty;
    int Energy;    // after the build
    int BarWidth;  // the tail does not touch the bar; some levels set it to 200
  } cases[] = {
      {2, 1, 300, 55}, {2, 2, 200, 55}, {3, 3, 100, 55}, {4, 0, 200, 55},
      {1, 3, 100, 200}, {0, 1, 300, 200}, {10, 2, 200, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.Level) + " difficulty " + std::to_string(c.Difficulty));
    GameSession s;
    TFormBrixa& f = s.F();
    // Difficulty is stored as a std::uint8_t, hence the cast from the int in the table.
    s.Kim().Difficulty = static_cast<std::uint8_t>(c.Difficulty);
    // Values that no build sets. The test expects all of them to carry over unchanged into the new
    // level.
    f.Weapons.AmmoUzi = 7;
    f.Weapons.AmmoRockets = 3;
    f.Items.MedipackCount = 2;
    f.SelectedItem = kUzi;
    f.BrixaEnergiebalken->Width = 55;
    s.Build(c.Level);
    EXPECT_EQ(f.Energy, c.Energy);
    EXPECT_EQ(f.BrixaEnergiebalken->Width, c.BarWidth);
    EXPECT_EQ(f.Weapons.AmmoUzi, 7);
    EXPECT_EQ(f.Weapons.AmmoRockets, 3);
    EXPECT_EQ(f.Items.MedipackCount, 2);
    EXPECT_EQ(f.SelectedItem, kUzi);
  }
}

TEST(BuildLevel, ResetClearsCarriedDevicesAndHidesLeftovers) {
  GameSession s;
  TFormBrixa& f = s.F();
  // Level 2 is built first, so that its key and keyhole are the leftovers that building level 3
  // has to hide.
  s.Build(2);
  // The chained assignment sets all five flags to true in one statement.
  f.Items.HasKey = f.Items.HasFlashlight = f.Brixa.StandUpPending = f.Gear.KeyholeOpened = f.Gear.TrapTriggered = true;
  // Shot slot 5 is made visible and moved away from x 0. The reset must hide it and put its Left
  // back to 0.
  f.Weapons.Shots[5].Image->Visible = true;
  f.Weapons.Shots[5].Image->Left = 300;
  s.S("MediPack1").Visible = true;
  s.S("ImageDrumov").Visible = true;
  s.S("SimpsonAlien").Visible = true;
  // The range is widened before the position is set, so that 200 is a position the bar can hold.
  // The build of level 3 then has to scroll both bars back to 0.
  f.SetVertRange(2000);
  f.SetVertPosition(200);
  s.Build(3);
  EXPECT_FALSE(f.Items.HasKey);
  EXPECT_FALSE(f.Items.HasFlashlight);
  EXPECT_FALSE(f.Brixa.StandUpPending);
  EXPECT_FALSE(f.Gear.KeyholeOpened);
  EXPECT_FALSE(f.Gear.TrapTriggered);
  EXPECT_FALSE(f.Weapons.Shots[5].Image->Visible);
  EXPECT_EQ(f.Weapons.Shots[5].Image->Left, 0);
  EXPECT_FALSE(s.S("MediPack1").Visible);  // level 3 has none
  EXPECT_FALSE(s.S("Schlussel1").Visible);  // level 2's key
  EXPECT_FALSE(s.S("Schlusselloch").Visible);
  EXPECT_FALSE(s.S("ImageDrumov").Visible);
  EXPECT_FALSE(s.S("SimpsonAlien").Visible);
  EXPECT_EQ(f.HorzScrollBar().Position, 0);
  EXPECT_EQ(f.VertScrollBar().Position, 0);
  // Outside the gallery the pointer is hidden and is not a cross.
  EXPECT_TRUE(f.CursorHidden);
  EXPECT_FALSE(f.CrossCursor);
}

// Level 8 puts the heroine, and the goal above her column, 10 pixels inside its right edge of
// 2040, less her current width. The rows expect the two poses to give widths of 38 and 45, so the
// expected x values are 1992 and 1985.
TEST(BuildLevel, LevelEightMeasuresStartAndGoalWithTheHeroinesCurrentWidth) {
  struct Case {
    const char* Pose;
    int X;
  } cases[] = {{"BrixaRechts", 2040 - 38 - 10}, {"BrixaRunterRechts", 2040 - 45 - 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pose);
    GameSession s;
    TFormBrixa& f = s.F();
    f.ImageBrixa->SetPicture(s.S(c.Pose).GetPicture());
    s.Build(8);
    EXPECT_EQ(s.WorldX(*f.ImageBrixa), c.X);
    EXPECT_EQ(s.WorldY(*f.ImageBrixa), 100);
    EXPECT_EQ(s.WorldX(*f.Ziel), c.X);
    EXPECT_EQ(s.WorldY(*f.Ziel), 715);
  }
}

// The gallery sizes itself to the screen minus 4, so 1024 x 768 gives 1020 x 764, which is the
// extent the catalogue expects for level 9.
TEST(BuildLevel, TheGalleryFillsTheScreenAndSwitchesTheHud) {
  struct Case {
    int W, H;
  } screens[] = {{1024, 768}, {1280, 1024}, {800, 600}};
  for (const Case& c : screens) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
    GameSession s({c.W, c.H});
    TFormBrixa& f = s.F();
    // Non-zero presets, so the test can check that the build overwrites all three with 59, 650 and
    // 0.
    f.Gear.EggsLeft = 3;
    f.Gear.GalleryTimeLeft = 12;
    f.Gear.EggSpawnTicks = 5;
    s.Build(9);
    EXPECT_EQ(f.PanelX->Width, c.W - 4);
    EXPECT_EQ(f.PanelY->Height, c.H - 4);
    // The hit label is pushed against the right edge of the screen, whatever the screen's width.
    EXPECT_EQ(f.LabelEiTreff->Left, c.W - f.LabelEiTreff->Width);
    EXPECT_EQ(f.LabelEiTreff->Top, 20);
    EXPECT_TRUE(f.LabelEiTreff->Visible);
    EXPECT_EQ(f.Gear.EggsLeft, 59);
    EXPECT_EQ(f.Gear.GalleryTimeLeft, 650);
    EXPECT_EQ(f.Gear.EggSpawnTicks, 0);
    // The caption is compared as literal text, including its comma as the decimal sign.
    EXPECT_EQ(f.LabelEnergie->Caption, "Zeit: 60,0 sekunden");
    EXPECT_EQ(f.LabelEnergie->TextFont.Colour, ui::kRed);
    EXPECT_FALSE(f.ImageBrixa->Visible);
    EXPECT_FALSE(f.BrixaEnergiebalken->Visible);
    EXPECT_FALSE(f.GewahlteWaffe->Visible);
    EXPECT_FALSE(f.SchussAnzahl->Visible);
    EXPECT_FALSE(f.Ziel->Visible);
    EXPECT_FALSE(f.ZielHintergrund->Visible);
    EXPECT_TRUE(f.CrossCursor);
    EXPECT_FALSE(f.CursorHidden);
  }
}

TEST(BuildLevel, LeavingTheGalleryRestoresPointerAndLabelColour) {
  GameSession s;
  TFormBrixa& f = s.F();
  // The gallery's cross pointer, red label and hidden display must all be undone by the next level
  // built.
  s.Build(9);
  s.Build(1);
  EXPECT_TRUE(f.CursorHidden);
  EXPECT_FALSE(f.CrossCursor);
  EXPECT_EQ(f.LabelEnergie->TextFont.Colour, ui::kWindowText);
  EXPECT_TRUE(f.ImageBrixa->Visible);
  EXPECT_TRUE(f.BrixaEnergiebalken->Visible);
  EXPECT_TRUE(f.LabelEnergie->Visible);
}

// One session builds levels 0, 4 and 5 in turn, and each build's own settings are checked after
// it.
TEST(BuildLevel, LevelSettingsThatAreNotPlacements) {
  GameSession s;
  TFormBrixa& f = s.F();
  f.Weapons.AmmoPistol = 9;
  f.Gear.TrainingStep = game::TrainingStage::TakePistol;
  f.Gear.TrainingStepDone = false;
  s.Build(0);
  // Level 0 empties the pistol ammunition, unlike the Uzi and rocket ammunition, which the build
  // otherwise carries over.
  EXPECT_EQ(f.Weapons.AmmoPistol, 0);
  // TrainingStep is an enum class, so it is cast to int to compare it with 0.
  EXPECT_EQ(int(f.Gear.TrainingStep), 0);
  EXPECT_TRUE(f.Gear.TrainingStepDone);

  s.S("Zundschnur").Width = 0;  // burnt down in an earlier attempt
  f.Gear.FuseTicks = 40;
  // Level 4 restores the fuse to 180 wide with its tick count at 0. The defeat tests rely on a
  // width of 0 or less meaning a burnt fuse.
  s.Build(4);
  EXPECT_EQ(s.S("Zundschnur").Width, 180);
  EXPECT_EQ(f.Gear.FuseTicks, 0);

  s.Build(5);
  // Level 5 gives alien slot 1 the SimpsonAlien picture and also resizes the sprite to that
  // picture's 256 x 349.
  EXPECT_EQ(f.Foes.Aliens[1]->GetPicture().Source, "SimpsonAlien");
  EXPECT_EQ(f.Foes.Aliens[1]->Width, 256);
  EXPECT_EQ(f.Foes.Aliens[1]->Height, 349);
}

TEST(BuildLevel, ALevelNumberWithoutALevelBuildsOnlyTheCommonParts) {
  // Numbers above the highest level, 10, including the far end at 255.
  for (int level : {11, 200, 255}) {
    SCOPED_TRACE(level);
    GameSession s;
    TFormBrixa& f = s.F();
    s.Build(level);  // nothing was built before: BlockCount is 0
    // Even with no level built, block 1 is given the blank picture and the timer is started.
    EXPECT_EQ(f.Blocks[1]->GetPicture().Source, "KeineGewahlteWaffe");
    EXPECT_TRUE(f.Timer.Running());
    // Three timer ticks must run without the window closing.
    s.Tick(3);  // and the game goes on without leaving any array
    EXPECT_FALSE(f.Closed());

    // A second session checks that an unknown number leaves the previous level in place: level 1's
    // 126 blocks, with block 125 still at x 2040.
    GameSession after;
    after.Build(1);
    after.Build(level);
    EXPECT_EQ(after.F().BlockCount, 126);
    EXPECT_EQ(after.F().Blocks[125]->Left, 2040);  // level 1 stays as it was
    // Ticking over level 1's leftovers must run as well.
    after.Tick(3);
  }
}

}  // namespace
}  // namespace game::testing
