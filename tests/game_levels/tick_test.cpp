// The main tick where its order and its boxes matter: contact damage, the goal before the
// deadly tiles, gravity's one-pixel gap, the fall limit and level completion with saving.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_session.h"

namespace game::testing {
namespace {

const std::string kLost = "Leider haben Sie verloren.\\rWollen Sie es neu versuchen?";

bool LevelCompleted(const std::vector<std::string>& reports) {
  for (const std::string& line : reports)
    if (line.rfind("MSG Brixa|Super, Sie haben das ", 0) == 0) return true;
  return false;
}

void HideAllEnemies(TFormBrixa& f) {
  for (int k = 1; k <= 4; ++k) f.Foes.Aliens[k]->Visible = false;
}

TEST(Tick, ContactDamageCountsOnlyTheFirstTouchingSlot) {
  struct Case {
    const char* What;
    int Level;
    std::vector<int> Touching;  // slots placed over the heroine, in order
    std::vector<int> Hidden;    // of those, the hidden ones
    int BarrelDirection;        // AlienDirection[1]
    int Damage;
  } cases[] = {
      {"slot 2", 1, {2}, {}, 1, 5},
      {"slot 3", 1, {3}, {}, 1, 5},
      {"slot 4", 1, {4}, {}, 1, 7},
      {"slots 1 and 4: only the first", 1, {1, 4}, {}, 1, 5},
      {"a hidden slot 1 shields slot 2", 1, {1, 2}, {1}, 1, 0},
      {"a hidden slot 2 shields slot 4", 1, {2, 4}, {2}, 1, 0},
      {"a hidden slot 4 shields nothing before it", 1, {3, 4}, {4}, 1, 5},
      {"level 7: the enemy in the barrel", 7, {1}, {}, 0, 0},
      {"level 7: the enemy out of the barrel", 7, {1}, {}, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GameSession s;
    TFormBrixa& f = s.F();
    s.Build(c.Level);
    f.ImageBrixa->Left = 300;
    f.ImageBrixa->Top = 100;
    for (int k = 1; k <= 4; ++k) {
      f.Foes.Aliens[k]->Left = 600 + 200 * k;  // far from her and from each other
      f.Foes.Aliens[k]->Top = 600;
      f.Foes.Aliens[k]->Visible = true;
    }
    for (int k : c.Touching) {
      f.Foes.Aliens[k]->Left = 280;
      f.Foes.Aliens[k]->Top = 90;
    }
    for (int k : c.Hidden) f.Foes.Aliens[k]->Visible = false;
    f.Foes.AlienDirection[1] = c.BarrelDirection;
    const int before = f.Energy;
    s.Tick();
    EXPECT_EQ(f.Energy, before - c.Damage);
    if (c.Damage > 0) {
      EXPECT_EQ(f.BrixaEnergiebalken->Width, f.Energy);
    }
    EXPECT_TRUE(s.reports.empty());
  }
}

TEST(Tick, TheGoalBoxEndsTwentyPixelsShortAndShieldsFromDeadlyTiles) {
  struct Case {
    const char* What;
    int HeroineX;
    bool EnemyLeft;  // one enemy still visible
    bool TileUnderHer;
    std::vector<std::string> Reports;
  } cases[] = {
      {"touching the shortened box", 71, false, false,
       {Msg("Brixa", "Super, Sie haben das 1. Level bestanden!", "OK")}},
      {"one pixel beyond it", 72, false, false, {}},
      {"an enemy left: she waits in the goal", 10, true, false, {}},
      {"in the goal the tiles are not tested", 10, true, true, {}},
      {"beyond the goal the tile kills", 72, true, true, {Msg("Info", kLost, "Yes")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GameSession s;
    TFormBrixa& f = s.F();
    s.Build(1);  // the goal: (0, 716), 91 wide
    HideAllEnemies(f);
    if (c.EnemyLeft) f.Foes.Aliens[2]->Visible = true;
    f.ImageBrixa->Left = c.HeroineX;
    f.ImageBrixa->Top = 716;
    if (c.TileUnderHer) {
      s.S("FeindPW3").Left = c.HeroineX;
      s.S("FeindPW3").Top = 800;
    }
    s.Tick();
    EXPECT_EQ(s.reports, c.Reports);
  }
}

TEST(Tick, DeadlyTilesKillWithTheirUpperFortyByTwentyOnly) {
  struct Case {
    int Dx, Dy;  // the heroine's corner relative to the tile's
    bool TileVisible;
    bool Dies;
  } cases[] = {
      {0, 20, true, true},    {0, 21, true, false},     // the box is 20 high
      {40, 0, true, true},    {41, 0, true, false},     // and 40 wide, not the sprite's 41
      {-38, 0, true, true},   {-39, 0, true, false},    // her right edge on its left edge
      {0, -141, true, true},  {0, -142, true, false},   // her feet on its top
      {0, 0, false, false},                             // a hidden tile is harmless
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("dx " + std::to_string(c.Dx) + " dy " + std::to_string(c.Dy));
    GameSession s;
    TFormBrixa& f = s.F();
    s.Build(1);
    for (int k = 1; k <= 15; ++k) f.DeadlyTiles[k]->Visible = false;
    ui::Sprite& tile = s.S("FeindPW1");
    tile.Left = 300;
    tile.Top = 300;
    tile.Visible = c.TileVisible;
    f.ImageBrixa->Left = 300 + c.Dx;
    f.ImageBrixa->Top = 300 + c.Dy;
    s.Tick();
    const std::vector<std::string> dead{Msg("Info", kLost, "Yes")};
    EXPECT_EQ(s.reports, c.Dies ? dead : std::vector<std::string>{});
  }
}

TEST(Tick, GravityFallsAtMostTwentyAndStopsOnePixelAboveABlock) {
  struct Case {
    int Gap;                     // free rows between her feet and the block
    std::vector<int> Falls;      // per tick
    std::vector<bool> Falling;   // per tick
  } cases[] = {
      {25, {20, 4, 0}, {true, true, false}},
      {21, {20, 0}, {true, false}},
      {22, {20, 1, 0}, {true, true, false}},
      {2, {1, 0}, {true, false}},
      {1, {0}, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("gap " + std::to_string(c.Gap));
    GameSession s;
    TFormBrixa& f = s.F();
    s.Build(1);  // floor blocks at y 550
    f.ImageBrixa->Left = 100;
    f.ImageBrixa->Top = 550 - c.Gap - f.ImageBrixa->Height;
    for (std::size_t t = 0; t < c.Falls.size(); ++t) {
      SCOPED_TRACE("tick " + std::to_string(t + 1));
      const int before = s.WorldY(*f.ImageBrixa);
      s.Tick();
      EXPECT_EQ(s.WorldY(*f.ImageBrixa) - before, c.Falls[t]);
      EXPECT_EQ(f.Brixa.Falling, c.Falling[t]);
    }
    EXPECT_EQ(s.WorldY(*f.ImageBrixa) + f.ImageBrixa->Height, 549);
  }
}

TEST(Tick, HiddenAndBlankBlocksStillCarryTheHeroine) {
  struct Case {
    const char* What;
    int Level;
    int X, Y;      // world start of the heroine
    int RestTop;   // world top where she ends
  } cases[] = {
      // Block 126 is blank at (0, 0): no floor at (2080, 950), block 62 at 966 holds her.
      // (One pixel right of 2080, so that block 125's edge does not touch her.)
      {"level 1 over the missing floor block", 1, 2081, 780, 966 - 1 - 141},
      // Blank block 126 itself, at (0, 0).
      {"level 1 on the blank block", 1, 0, -170, -1 - 141},
      // Block 93 of level 8 is hidden in the floor (x 1801: its neighbours do not touch her).
      {"level 8 on the hidden block", 8, 1801, 760, 950 - 1 - 141},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GameSession s;
    TFormBrixa& f = s.F();
    s.Build(c.Level);
    HideAllEnemies(f);
    s.PutAt(*f.ImageBrixa, c.X, c.Y);
    s.Tick(12);
    EXPECT_EQ(s.WorldX(*f.ImageBrixa), c.X);
    EXPECT_EQ(s.WorldY(*f.ImageBrixa), c.RestTop);
    EXPECT_FALSE(f.Brixa.Falling);
    EXPECT_TRUE(s.reports.empty());
  }
}

TEST(Tick, FallingBelowTheLevelIsADefeat) {
  struct Case {
    int Top;  // start, above a pit of level 10 (768 high)
    bool Dies;
  } cases[] = {{748, false}, {749, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("top " + std::to_string(c.Top));
    GameSession s({1024, 1200});  // taller than the level: the view cannot scroll down
    TFormBrixa& f = s.F();
    s.Build(10);
    f.ImageBrixa->Left = 781;  // between blocks 19 and 20
    f.ImageBrixa->Top = c.Top;
    s.platform.Answers.push_back(ui::mrNo);
    s.QueueMenuPlay("3");
    s.Tick();
    if (c.Dies) {
      ASSERT_EQ(s.reports.size(), 2u);
      EXPECT_EQ(s.reports[0], Msg("Info", kLost, "No"));
      EXPECT_EQ(s.reports[1], "DIALOG TFormBrixaMenu");
      EXPECT_EQ(f.CurrentLevel, 3);
    } else {
      EXPECT_TRUE(s.reports.empty());
      EXPECT_EQ(s.WorldY(*f.ImageBrixa), 768);
    }
  }
}

TEST(Tick, CompletingALevelShowsItsTextStoresProgressAndBuildsTheNext) {
  struct Case {
    int Level;
    int MaxLevelBefore;
    const char* Text;
    int Next;
    bool Written;
  } cases[] = {
      {0, 0, "Super, Sie haben das Trainingslevel bestanden!", 1, true},
      {1, 1, "Super, Sie haben das 1. Level bestanden!", 2, true},
      {5, 2, "Super, Sie haben das 5. Level bestanden!", 6, true},
      {8, 8, "Super, Sie haben das 8. Level bestanden!", 9, true},
      {1, 10, "Super, Sie haben das 1. Level bestanden!", 2, false},  // nothing to raise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.Level));
    GameSession s;
    TFormBrixa& f = s.F();
    s.Kim().MaxLevel = c.MaxLevelBefore;
    s.Build(c.Level);
    HideAllEnemies(f);
    f.Gear.TrainingStep = game::TrainingStage::Open;
    f.Brixa.WalkingRight = true;
    f.ImageBrixa->Left = f.Ziel->Left;
    f.ImageBrixa->Top = f.Ziel->Top;
    s.Tick();
    ASSERT_EQ(s.reports.size(), 1u);
    EXPECT_EQ(s.reports[0], Msg("Brixa", c.Text, "OK"));
    EXPECT_EQ(s.timerAtReport[0], 0);
    EXPECT_EQ(f.CurrentLevel, c.Next);
    EXPECT_EQ(s.Kim().MaxLevel, std::max(c.MaxLevelBefore, c.Next));
    EXPECT_FALSE(f.Brixa.WalkingRight);
    EXPECT_TRUE(f.Timer.Running());
    savefile::TSaveData onDisk;
    EXPECT_EQ(savefile::ReadSaveFile(s.folder / "Brixa.dat", onDisk), c.Written);
    if (c.Written) {
      EXPECT_EQ(onDisk.Slot(1).MaxLevel, c.Next);
    }
  }
}

TEST(Tick, TheTrainingNeedsItsLastInstructionAndLevelTenItsDestroyedBoss) {
  struct Case {
    const char* What;
    int Level;
    int TrainingStep;
    int BossEnergy1, BossEnergy2;
    bool BossVisible;
    bool Completes;
  } cases[] = {
      {"training not finished", 0, 10, 0, 0, false, false},
      {"training finished", 0, 11, 0, 0, false, true},
      {"boss destroyed and gone", 10, 0, 0, -5, false, true},
      {"boss destroyed but still shown", 10, 0, 0, 0, true, false},
      {"boss half destroyed", 10, 0, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GameSession s;
    TFormBrixa& f = s.F();
    s.Build(c.Level);
    f.Gear.TrainingStep = static_cast<game::TrainingStage>(c.TrainingStep);
    f.Gear.TrainingStepDone = false;  // no instruction due: only the goal speaks
    if (c.Level == 0) {
      f.ImageBrixa->Left = f.Ziel->Left;
      f.ImageBrixa->Top = f.Ziel->Top;
    }
    f.Foes.AlienEnergy[1] = c.BossEnergy1;
    f.Foes.AlienEnergy[2] = c.BossEnergy2;
    f.Foes.Aliens[1]->Visible = c.BossVisible;
    s.Tick();
    EXPECT_EQ(LevelCompleted(s.reports), c.Completes);
  }
}

TEST(Tick, FinishingTheLastLevelEndsTheGame) {
  GameSession s;
  TFormBrixa& f = s.F();
  s.Kim().MaxLevel = 9;  // level 9 stores no progress
  s.Build(10);
  HideAllEnemies(f);
  f.Foes.AlienEnergy[1] = f.Foes.AlienEnergy[2] = 0;
  s.Tick();
  ASSERT_FALSE(s.reports.empty());
  EXPECT_EQ(s.reports[0], Msg("Brixa", "Super, Sie haben das letzte Level bestanden!", "OK"));
  EXPECT_EQ(s.timerAtReport[0], 0);
  EXPECT_TRUE(f.Closed());
  EXPECT_EQ(f.CurrentLevel, 10);
  EXPECT_EQ(s.Kim().MaxLevel, 10);
}

TEST(Tick, AFailedSaveIsReportedAndTheGameGoesOn) {
  GameSession s({1024, 768}, "no such folder/Brixa.dat");
  TFormBrixa& f = s.F();
  s.Kim().MaxLevel = 1;
  s.Build(1);
  HideAllEnemies(f);
  f.ImageBrixa->Left = f.Ziel->Left;
  f.ImageBrixa->Top = f.Ziel->Top;
  s.Tick();
  const std::vector<std::string> want{
      Msg("Brixa", "Super, Sie haben das 1. Level bestanden!", "OK"),
      Msg("Info", "Konnte nicht abgespeichert werden.", "OK")};
  EXPECT_EQ(s.reports, want);
  EXPECT_EQ(s.timerAtReport, (std::vector<int>{0, 0}));
  EXPECT_EQ(s.Kim().MaxLevel, 2);  // kept in memory for the next save
  EXPECT_EQ(f.CurrentLevel, 2);
  EXPECT_EQ(f.BlockCount, 116);
  EXPECT_TRUE(f.Timer.Running());
}

TEST(Tick, TheRestOfTheTickRunsOnTheNewlyBuiltLevel) {
  GameSession s;
  TFormBrixa& f = s.F();
  s.Build(1);
  HideAllEnemies(f);
  f.ImageBrixa->Left = f.Ziel->Left;
  f.ImageBrixa->Top = f.Ziel->Top;
  s.Tick();
  // Level 2 starts her at (30, 400), nine rows above its floor at 550: gravity in the same
  // tick lets her fall eight.
  EXPECT_EQ(f.CurrentLevel, 2);
  EXPECT_EQ(s.WorldX(*f.ImageBrixa), 30);
  EXPECT_EQ(s.WorldY(*f.ImageBrixa), 408);
  EXPECT_TRUE(f.Brixa.Falling);
}

TEST(Tick, TheGalleryRunsAloneAndLeadsToTheBossWithoutStoringProgress) {
  struct Case {
    int EggsLeft;
    std::vector<std::string> Reports;
    int Level;
  } cases[] = {
      {1, {}, 9},
      {0, {Msg("Info", "Super, Sie haben das 9. Level bestanden!", "OK")}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("eggs left " + std::to_string(c.EggsLeft));
    GameSession s;
    TFormBrixa& f = s.F();
    s.Kim().MaxLevel = 9;
    s.Build(9);
    f.Gear.EggsLeft = c.EggsLeft;
    f.Energy = 0;  // no defeat: the energy test is not part of the gallery's tick
    s.Tick();
    EXPECT_EQ(s.reports, c.Reports);
    EXPECT_EQ(f.CurrentLevel, c.Level);
    EXPECT_EQ(s.Kim().MaxLevel, 9);
    EXPECT_FALSE(fs::exists(s.folder / "Brixa.dat"));
    if (c.Level == 10) {
      EXPECT_EQ(f.BlockCount, 71);
    }
  }
}

TEST(Tick, WithoutAStartedGameTheFirstTickCloses) {
  GameSession s;
  s.F().GameStarted = false;
  s.Tick();
  EXPECT_TRUE(s.F().Closed());
}

}  // namespace
}  // namespace game::testing
