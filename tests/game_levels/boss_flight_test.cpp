// The end boss of level 10 in flight: its four moving and four standing states, the extras
// each look carries, the beam-downs drawn from the one random generator, the beam's growth,
// and the rules of the fight that follow the boss's step every tick.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_session.h"
#include "support/bitmap_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kExtras[] = {"ImageFloppyRechts", "ImageFloppyLinks", "ImageDrumov"};
constexpr int kNoBeamDown = 99;  // a draw above 5: no beam-down this tick

// Level 10 built for Kim with boss choice `choice` (3: a picture file of her own).
void BuildBossLevel(GameSession& s, int choice) {
  s.Kim().BossChoice = static_cast<std::uint8_t>(choice);
  if (choice == 3) {
    const fs::path own = s.folder / "boss.bmp";
    testsupport::WriteBytes(own, testsupport::BitmapBytes(64, 32));
    s.Kim().BossPicture = own.string();
  }
  s.Build(10);
  ASSERT_TRUE(s.reports.empty());
}

TEST(BossFlight, OneStepOfEachState) {
  // A 1024 x 768 screen and the 412 x 211 saucer: the bottom pass flies at Top 487.
  struct Case {
    int State, Left, Top, Choice;
    int NextState, NextLeft, NextTop;
    const char* Picture;  // the boss's picture afterwards
    const char* Extra;    // the one extra shown afterwards, or nullptr
    int ExtraX, ExtraY;
  } cases[] = {
      // 1 along the top: 20 to the right, the floppy disks ride along.
      {1, 0, 0, 1, 1, 20, 0, "ImageUfoRechts", "ImageFloppyRechts", 294, 21},
      {1, 0, 57, 1, 1, 20, 0, "ImageUfoRechts", "ImageFloppyRechts", 294, 21},
      // Past the right edge (620 + 412 > 1024): down the edge, facing left; the disks swap
      // sides with the next step.
      {1, 600, 0, 1, 2, 620, 0, "ImageUfoLinks", nullptr, 0, 0},
      {1, 600, 0, 2, 2, 620, 0, "ImageUfoLinks", "ImageDrumov", 910, 25},
      {1, 600, 0, 3, 2, 620, 0, "file", nullptr, 0, 0},
      // No choice made: the boss keeps its empty picture, at the slot's designed 52 x 182,
      // until the first turn (980 + 52 > 1024), which dresses it as the left-facing saucer.
      {1, 960, 0, 0, 2, 980, 0, "ImageUfoLinks", nullptr, 0, 0},
      // 2 down the right edge.
      {2, 500, 0, 1, 2, 612, 20, "ImageUfoRechts", "ImageFloppyLinks", 687, 41},
      {2, 612, 480, 2, 3, 612, 500, "ImageUfoRechts", "ImageDrumov", 701, 528},
      // 3 along the bottom, heading left; below 30 it rises up the left edge.
      {3, 612, 400, 1, 3, 592, 487, "ImageUfoRechts", "ImageFloppyLinks", 667, 508},
      {3, 40, 487, 1, 4, 20, 487, "ImageUfoRechts", "ImageFloppyLinks", 95, 508},
      {3, 40, 487, 2, 4, 20, 487, "ImageUfoRechts", "ImageDrumov", 109, 515},
      {3, 40, 487, 3, 4, 20, 487, "file", nullptr, 0, 0},
      // 4 up the left edge; above the view's top it flies along the top again.
      {4, 30, 300, 2, 4, 0, 280, "ImageUfoRechts", "ImageDrumov", 290, 305},
      {4, 0, 10, 1, 1, 0, -10, "ImageUfoRechts", "ImageFloppyRechts", 274, 11},
      // Standing (the cheat) or any other state: the boss stays where it is.
      {5, 300, 100, 1, 5, 300, 100, "ImageUfoRechts", "ImageFloppyRechts", 274, 21},
      {8, 300, 100, 2, 8, 300, 100, "ImageUfoRechts", "ImageDrumov", 290, 25},
      {0, 300, 100, 1, 0, 300, 100, "ImageUfoRechts", "ImageFloppyRechts", 274, 21},
      {9, 300, 100, 1, 9, 300, 100, "ImageUfoRechts", "ImageFloppyRechts", 274, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.State) + " at " + std::to_string(c.Left) + "," +
                 std::to_string(c.Top) + " choice " + std::to_string(c.Choice));
    GameSession s;
    TFormBrixa& f = s.F();
    BuildBossLevel(s, c.Choice);
    ui::Sprite& boss = *f.Foes.Aliens[1];
    f.Foes.BossState = static_cast<game::BossPhase>(c.State);
    boss.Left = c.Left;
    boss.Top = c.Top;
    s.platform.Rolls = {kNoBeamDown};

    f.Foes.BossStep(boss);

    EXPECT_EQ(int(f.Foes.BossState), c.NextState);
    EXPECT_EQ(boss.Left, c.NextLeft);
    EXPECT_EQ(boss.Top, c.NextTop);
    EXPECT_EQ(boss.GetPicture().Source, c.Picture);
    EXPECT_TRUE(boss.Visible);
    for (const char* extra : kExtras) {
      SCOPED_TRACE(extra);
      const ui::Sprite& e = s.S(extra);
      const bool shown = c.Extra && std::string(c.Extra) == extra;
      EXPECT_EQ(e.Visible, shown);
      if (shown) {
        EXPECT_EQ(e.Left, c.ExtraX);
        EXPECT_EQ(e.Top, c.ExtraY);
      }
    }
  }
}

TEST(BossFlight, TheWholeCourseOnA1024Screen) {
  // Along the top 31 steps (620 + 412 > 1024), down 25 (500 > 487), along the bottom 30
  // (12 < 30), up 25 (-13 < 0): back in state 1 after 111 steps.
  GameSession s;
  TFormBrixa& f = s.F();
  BuildBossLevel(s, 1);
  ui::Sprite& boss = *f.Foes.Aliens[1];
  std::vector<int> changes;
  int state = int(f.Foes.BossState);
  for (int step = 1; step <= 111; ++step) {
    s.platform.Rolls = {kNoBeamDown};
    f.Foes.BossStep(boss);
    if (int(f.Foes.BossState) != state) changes.push_back(step);
    state = int(f.Foes.BossState);
  }
  EXPECT_EQ(changes, (std::vector<int>{31, 56, 86, 111}));
  EXPECT_EQ(int(f.Foes.BossState), 1);
  EXPECT_EQ(boss.Left, 0);
  EXPECT_EQ(boss.Top, -13);
  s.platform.Rolls = {kNoBeamDown};
  f.Foes.BossStep(boss);
  EXPECT_EQ(boss.Left, 20);
  EXPECT_EQ(boss.Top, 0);
}

TEST(BossBeam, SixChancesInAHundred) {
  struct Case {
    int Roll;
    bool BeamDown;
    int HeroineX;
    const char* Picture;  // of the beamed-down alien
  } cases[] = {
      {0, true, 1, "AlienGrunBigSammelLinks"},
      {5, true, 1, "AlienGrunBigSammelLinks"},
      // Where the alien stood before decides: at 0 (152 wide) it is left of her at 800.
      {3, true, 800, "AlienGrunBigSammelRechts"},
      {6, false, 1, nullptr},
      {99, false, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("roll " + std::to_string(c.Roll));
    GameSession s;
    TFormBrixa& f = s.F();
    BuildBossLevel(s, 1);
    ui::Sprite& beam = s.S("ImageBeam");
    ui::Sprite& alien = *f.Foes.Aliens[2];
    beam.Visible = true;
    alien.Left = 0;
    f.ImageBrixa->Left = c.HeroineX;
    s.platform.Rolls = {c.Roll};

    f.Foes.BossStep(*f.Foes.Aliens[1]);  // the boss flies to (20, 0)

    EXPECT_TRUE(s.platform.Rolls.empty());
    EXPECT_EQ(beam.Visible, c.BeamDown);
    EXPECT_EQ(alien.Visible, c.BeamDown);
    if (!c.BeamDown) continue;
    // The beam starts under the boss's middle and reaches the floor at 710; the alien
    // stands at its foot.
    EXPECT_EQ(beam.Left, 20 + 206);
    EXPECT_EQ(beam.Top, 211);
    EXPECT_EQ(beam.Height, 499);
    EXPECT_EQ(alien.GetPicture().Source, c.Picture);
    EXPECT_EQ(alien.Left, 226 + 37);
    EXPECT_EQ(alien.Top, 710 - 176);
    EXPECT_EQ(f.Foes.BeamTicks, 3);
    EXPECT_EQ(f.Foes.AlienEnergy[2], 0);  // the first hit of any weapon kills it
  }
}

TEST(BossBeam, ShowsThreeTicksWhileTheAlienWalks) {
  GameSession s;
  TFormBrixa& f = s.F();
  BuildBossLevel(s, 1);
  ui::Sprite& beam = s.S("ImageBeam");
  s.platform.Rolls = {0};
  f.Foes.BossStep(*f.Foes.Aliens[1]);
  ASSERT_TRUE(f.Foes.Aliens[2]->Visible);

  struct Step {
    int Ticks;
    bool Visible;
    int Left, Height;
  } steps[] = {
      // The beam follows the boss, centred under it; no block in its way: full length.
      {2, true, 40 + 206 - 37, 500},
      {1, true, 60 + 206 - 37, 500},
      {0, false, 60 + 206 - 37, 500},
      // While the alien lives nothing more happens; the count stays at 0.
      {0, false, 60 + 206 - 37, 500},
      {0, false, 60 + 206 - 37, 500},
  };
  for (const Step& step : steps) {
    f.Foes.BossStep(*f.Foes.Aliens[1]);
    EXPECT_EQ(f.Foes.BeamTicks, step.Ticks);
    EXPECT_EQ(beam.Visible, step.Visible);
    EXPECT_EQ(beam.Left, step.Left);
    EXPECT_EQ(beam.Height, step.Height);
  }
  EXPECT_TRUE(s.platform.Rolls.empty());  // nothing drawn while the alien lives
}

TEST(BossBeam, WhenNoBeamComes) {
  struct Case {
    const char* What;
    int State;
    bool BossVisible;
  } cases[] = {
      {"on the bottom pass", 3, true},
      {"the boss is destroyed", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GameSession s;
    TFormBrixa& f = s.F();
    BuildBossLevel(s, 1);
    f.Foes.BossState = static_cast<game::BossPhase>(c.State);
    f.Foes.Aliens[1]->Left = 500;  // mid-screen: no turn on this step
    f.Foes.Aliens[1]->Visible = c.BossVisible;
    s.S("ImageBeam").Visible = true;
    s.platform.Rolls = {0};
    f.Foes.BossStep(*f.Foes.Aliens[1]);
    EXPECT_FALSE(s.S("ImageBeam").Visible);
    EXPECT_FALSE(f.Foes.Aliens[2]->Visible);
    EXPECT_EQ(s.platform.Rolls.size(), 1u);  // not even a draw
  }
}

TEST(BossBeam, AStandingBossKeepsBeamingDown) {
  GameSession s;
  TFormBrixa& f = s.F();
  BuildBossLevel(s, 2);
  f.Foes.BossState = game::BossPhase::RightStopped;
  f.Foes.Aliens[1]->Left = 300;
  f.Foes.Aliens[1]->Top = 100;
  s.platform.Rolls = {4};
  f.Foes.BossStep(*f.Foes.Aliens[1]);
  EXPECT_EQ(f.Foes.Aliens[1]->Left, 300);
  EXPECT_EQ(f.Foes.Aliens[1]->Top, 100);
  EXPECT_TRUE(f.Foes.Aliens[2]->Visible);
  EXPECT_EQ(s.S("ImageBeam").Left, 300 + 206);
  EXPECT_EQ(s.S("ImageBeam").Top, 311);
}

TEST(BossBeam, GrowsOnePixelPerBlockBeforeTheFirstItTouches) {
  // The boss at (0, 0) puts the beam's top at 211 - 40 = 171; it starts 10 high, so with
  // the one pixel more that the test adds it reaches 182. Five blocks; the listed one lies
  // at (150, BlockTop), the others far away.
  struct Case {
    const char* What;
    int Block;     // 0: none near
    int BlockTop;
    int Height;
  } cases[] = {
      {"no block touched", 0, 0, 500},
      {"the first block touches", 1, 182, 10},
      {"the third block touches", 3, 182, 12},
      {"the fourth block touches once the beam has grown", 4, 185, 13},
      {"the fourth block lies one pixel too low", 4, 186, 500},
      {"the last block touches", 5, 182, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GameSession s;
    TFormBrixa& f = s.F();
    BuildBossLevel(s, 1);
    f.BlockCount = 5;
    for (int j = 1; j <= 5; ++j) f.Blocks[j]->Left = -5000;
    if (c.Block) {
      f.Blocks[c.Block]->Left = 150;
      f.Blocks[c.Block]->Top = c.BlockTop;
    }
    ui::Sprite& beam = s.S("ImageBeam");
    beam.Visible = true;
    beam.Left = 169;
    beam.Height = 10;
    f.Foes.UpdateBeam();
    EXPECT_EQ(beam.Top, 171);
    EXPECT_EQ(beam.Height, c.Height);
    EXPECT_EQ(beam.Left, 206 - 37);
  }
}

TEST(BossBeam, AHiddenBeamDoesNotGrow) {
  GameSession s;
  TFormBrixa& f = s.F();
  BuildBossLevel(s, 1);
  ui::Sprite& beam = s.S("ImageBeam");
  beam.Visible = false;
  beam.Top = 7;
  beam.Height = 9;
  f.Foes.UpdateBeam();
  EXPECT_EQ(beam.Top, 7);
  EXPECT_EQ(beam.Height, 9);
}

TEST(BossFight, TheRulesAfterTheBossStep) {
  GameSession s;
  TFormBrixa& f = s.F();
  BuildBossLevel(s, 1);
  ui::Sprite& boss = *f.Foes.Aliens[1];
  ui::Sprite& heroine = *f.ImageBrixa;

  // The see-through flag of the profile, for the saucer too, every tick.
  for (int flag : {0, 1, 0}) {
    s.Kim().BossTransparent = static_cast<std::uint8_t>(flag);
    s.platform.Rolls = {kNoBeamDown};
    f.LevelEvents();
    EXPECT_EQ(boss.Transparent, flag == 1);
  }

  // Inside the boss's rectangle: 1 energy a tick, even when the boss is hidden.
  for (bool visible : {true, false}) {
    SCOPED_TRACE(visible ? "boss shown" : "boss hidden");
    f.Foes.BossState = game::BossPhase::TopStopped;  // standing, so it stays over her
    boss.Visible = visible;
    f.Foes.Aliens[2]->Visible = true;  // no beam-down, and she is not taken away
    f.Foes.Aliens[2]->Left = heroine.Left + 500;
    boss.Left = heroine.Left - 10;
    boss.Top = heroine.Top - 10;
    f.Energy = 150;
    f.LevelEvents();
    EXPECT_EQ(f.Energy, 149);
    EXPECT_EQ(f.BrixaEnergiebalken->Width, 149);
  }

  // Both gone: she is put at the window's corner.
  boss.Visible = false;
  f.Foes.Aliens[2]->Visible = false;
  heroine.Left = 400;
  heroine.Top = 300;
  f.LevelEvents();
  EXPECT_EQ(heroine.Left, 0);
  EXPECT_EQ(heroine.Top, 0);
}

TEST(BossFight, TheBeamedDownAlienWalksTowardsTheHeroine) {
  struct Case {
    const char* What;
    int Direction;      // before the step
    int AlienX;         // the heroine stands at 400
    const char* Before;
    int NextX, NextDirection;
    const char* After;
  } cases[] = {
      {"from standing it keeps its picture", 0, 100, "AlienGrunBigSammelLinks", 101, 1,
       "AlienGrunBigSammelLinks"},
      {"walking on", 1, 100, "AlienGrunBigSammelRechts", 101, 1, "AlienGrunBigSammelRechts"},
      {"turning round to the left", 1, 700, "AlienGrunBigSammelRechts", 699, 2,
       "AlienGrunBigSammelLinks"},
      {"turning round to the right", 2, 100, "AlienGrunBigSammelLinks", 101, 1,
       "AlienGrunBigSammelRechts"},
      {"level with her it walks left", 1, 400, "AlienGrunBigSammelRechts", 399, 2,
       "AlienGrunBigSammelLinks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GameSession s;
    TFormBrixa& f = s.F();
    BuildBossLevel(s, 1);
    ui::Sprite& alien = *f.Foes.Aliens[2];
    alien.Visible = true;
    alien.SetPicture(s.S(c.Before).GetPicture());
    alien.Left = c.AlienX;
    f.Foes.AlienDirection[2] = c.Direction;
    f.ImageBrixa->Left = 400;
    f.LevelEvents();
    EXPECT_EQ(alien.Left, c.NextX);
    EXPECT_EQ(f.Foes.AlienDirection[2], c.NextDirection);
    EXPECT_EQ(alien.GetPicture().Source, c.After);
  }
}

TEST(BossBeam, TheSameSeedRepeatsTheBeamDowns) {
  // The ticks of the first five beam-downs, the alien taken away after each.
  auto beamDowns = [](std::uint32_t seed) {
    GameSession s;
    s.platform.Seed(seed);
    TFormBrixa& f = s.F();
    BuildBossLevel(s, 1);
    std::vector<int> ticks;
    for (int tick = 1; tick <= 2000 && ticks.size() < 5; ++tick) {
      f.Foes.BossStep(*f.Foes.Aliens[1]);
      if (f.Foes.Aliens[2]->Visible) {
        ticks.push_back(tick);
        f.Foes.Aliens[2]->Visible = false;
      }
    }
    return ticks;
  };
  const std::vector<int> first = beamDowns(1);
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(beamDowns(1), first);
  EXPECT_NE(beamDowns(2), first);
}

}  // namespace
}  // namespace game::testing
