// The enemies of levels 0 to 8: their walk between turning points that lie in the level
// (whatever the view's scroll position), the picture turning with the walk, and the gunfire
// of slots 3 and 4.

#include <gtest/gtest.h>

#include <string>

#include "game_session.h"

namespace game::testing {
namespace {

// Steps the patrol until the enemy's direction changes (at most 40 steps); returns the steps
// taken, 0 when it never turned.
int StepsUntilTurn(TFormBrixa& f, int slot) {
  const int before = f.Foes.AlienDirection[slot];
  for (int step = 1; step <= 40; ++step) {
    f.Foes.PatrolAliens();
    if (f.Foes.AlienDirection[slot] != before) return step;
  }
  return 0;
}

TEST(AlienPatrol, TurningPointsLieInTheLevel) {
  struct Case {
    int Level;
    int Scroll;           // horizontal scroll position while the enemy walks
    int StartX;           // level x of the enemy
    int Direction;
    int LeftTurn, RightTurn;
    int Steps;            // steps until it turns
    int TurnX;            // level x where it turns
    const char* Picture;  // what it wears after the turn
  } cases[] = {
      // Right from 1000 with the turning point 1130: the sixth step, at 1150, passes it.
      {1, 0, 1000, 1, 0, 1130, 6, 1150, "ImageGrunKrallenLinks"},
      {1, 400, 1000, 1, 0, 1130, 6, 1150, "ImageGrunKrallenLinks"},
      {1, 1200, 1000, 1, 0, 1130, 6, 1150, "ImageGrunKrallenLinks"},
      // Left from 1000 with the turning point 900: 900 itself is not below it, 875 is.
      {1, 0, 1000, 2, 900, 5000, 5, 875, "ImageGrunKrallenRechts"},
      {1, 700, 1000, 2, 900, 5000, 5, 875, "ImageGrunKrallenRechts"},
      // Exactly on the turning point is not past it.
      {2, 0, 1105, 1, 0, 1130, 2, 1155, "ImageGrunKrallenLinks"},
      // The training level wears the claw pair, levels 4 and 6 to 8 the big green one.
      {0, 0, 1000, 1, 1000, 1130, 6, 1150, "ImageGrunKrallenLinks"},
      {4, 300, 1000, 1, 0, 1130, 6, 1150, "AlienGrunBigSammelLinks"},
      {8, 0, 1000, 2, 900, 5000, 5, 875, "AlienGrunBigSammelRechts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.Level) + " scroll " + std::to_string(c.Scroll) +
                 " from " + std::to_string(c.StartX));
    GameSession s;
    TFormBrixa& f = s.F();
    s.Build(c.Level);
    f.SetHorzRange(5000);
    f.SetHorzPosition(c.Scroll);
    ASSERT_EQ(f.HorzScrollBar().Position, c.Scroll);
    ui::Sprite& alien = *f.Foes.Aliens[3];
    alien.Visible = true;
    s.PutAt(alien, c.StartX, 100);
    f.Foes.AlienDirection[3] = c.Direction;
    f.Foes.AlienLeftTurn[3] = c.LeftTurn;
    f.Foes.AlienRightTurn[3] = c.RightTurn;
    for (int k : {1, 2, 4}) f.Foes.Aliens[k]->Visible = false;

    EXPECT_EQ(StepsUntilTurn(f, 3), c.Steps);
    EXPECT_EQ(s.WorldX(alien), c.TurnX);
    EXPECT_EQ(alien.GetPicture().Source, c.Picture);
    // And it walks back the way it came.
    f.Foes.PatrolAliens();
    EXPECT_EQ(s.WorldX(alien), c.TurnX + (c.Direction == 1 ? -25 : 25));
    EXPECT_EQ(s.WorldY(alien), 100);  // only x ever changes
  }
}

TEST(AlienPatrol, WhoDoesNotWalk) {
  struct Case {
    const char* What;
    int Level;
    bool Visible;
    int Direction;
  } cases[] = {
      {"the level-5 enemy", 5, true, 1},
      {"the end boss", 10, true, 1},
      {"a hidden enemy", 1, false, 1},
      {"a standing enemy", 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GameSession s;
    TFormBrixa& f = s.F();
    s.Build(c.Level);
    ui::Sprite& alien = *f.Foes.Aliens[1];
    alien.Visible = c.Visible;
    alien.Left = 500;
    f.Foes.AlienDirection[1] = c.Direction;
    f.Foes.AlienRightTurn[1] = 0;  // would turn at once
    f.Foes.PatrolAliens();
    EXPECT_EQ(alien.Left, 500);
    EXPECT_EQ(f.Foes.AlienDirection[1], c.Direction);
  }
}

// Level 1 with only enemy slot `slot` shown, at (x, 100) in the open sky, and the heroine
// standing at (heroineX, 100); nothing in the air yet.
struct FireScene {
  GameSession s;
  TFormBrixa& f = s.F();
  ui::Sprite& alien;
  ui::Sprite& shot;

  FireScene(int slot, int x, int heroineX) : alien(*s.F().Foes.Aliens[slot]), shot(*s.F().Foes.AlienShots[slot]) {
    s.Build(1);
    for (int k = 1; k <= 4; ++k) f.Foes.Aliens[k]->Visible = false;
    for (int k = 3; k <= 4; ++k) f.Foes.AlienShots[k]->Visible = false;
    alien.Visible = true;
    alien.Left = x;
    alien.Top = 100;
    f.ImageBrixa->Left = heroineX;
    f.ImageBrixa->Top = 100;
    f.Energy = 200;
  }
};

TEST(AlienFire, AShotTowardsTheHeroine) {
  struct Case {
    const char* What;
    int Slot;
    int AlienX, HeroineX;
    bool Fires;
    int Direction;
    int ShotX;            // where the shot starts
    const char* Picture;
  } cases[] = {
      // The claw alien of slot 3 is 170 wide facing left and 167 facing right (level 1).
      {"she is left of it", 3, 600, 300, true, 2, 600 - 76, "AlienSchussLinks"},
      {"she is right of it", 3, 300, 800, true, 1, 300 + 167, "AlienSchussRechts"},
      {"she is right of slot 4", 4, 300, 800, true, 1, 300 + 167, "AlienSchussRechts"},
      {"she stands below it", 3, 300, 400, false, 0, 0, ""},
      {"she touches its left edge", 3, 300, 300 - 38, false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    FireScene scene(c.Slot, c.AlienX, c.HeroineX);
    TFormBrixa& f = scene.f;
    f.Foes.AlienShotDirection[c.Slot] = game::ShotDirection::None;
    f.Foes.AlienFire();
    EXPECT_EQ(scene.shot.Visible, c.Fires);
    if (!c.Fires) {
      EXPECT_EQ(int(f.Foes.AlienShotDirection[c.Slot]), 0);
      continue;
    }
    EXPECT_EQ(int(f.Foes.AlienShotDirection[c.Slot]), c.Direction);
    EXPECT_EQ(scene.shot.Left, c.ShotX);
    EXPECT_EQ(scene.shot.Top, 150);
    EXPECT_EQ(scene.shot.GetPicture().Source, c.Picture);
    // One shot in the air per slot: the next tick moves it 30 pixels and fires no other.
    f.Foes.AlienFire();
    EXPECT_TRUE(scene.shot.Visible);
    EXPECT_EQ(scene.shot.Left, c.ShotX + (c.Direction == 1 ? 30 : -30));
  }
}

TEST(AlienFire, TheShootingAreaIsTheWindowShiftedByTheScroll) {
  struct Case {
    const char* What;
    int ScrollX, ScrollY;
    int AlienX, AlienY;  // window coordinates while scrolled
    bool Fires;
  } cases[] = {
      {"inside the window, unscrolled", 0, 0, 500, 100, true},
      {"in the window's left 400 pixels, scrolled by 400", 400, 0, 100, 100, false},
      {"beyond the right edge by less than the scroll", 400, 0, 1100, 100, true},
      {"beyond the right edge by more than the scroll", 400, 0, 1500, 100, false},
      {"in the window's top 150 pixels, scrolled down by 200", 0, 200, 500, -30, false},
      {"below the bottom edge by less than the scroll", 0, 200, 500, 800, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    FireScene scene(3, 0, 0);
    TFormBrixa& f = scene.f;
    f.SetHorzPosition(c.ScrollX);
    f.SetVertPosition(c.ScrollY);
    ASSERT_EQ(f.HorzScrollBar().Position, c.ScrollX);
    ASSERT_EQ(f.VertScrollBar().Position, c.ScrollY);
    scene.alien.Left = c.AlienX;
    scene.alien.Top = c.AlienY;
    // Far to the right of the enemy, and no block between them.
    f.ImageBrixa->Left = c.AlienX + 400;
    f.ImageBrixa->Top = c.AlienY;
    for (int j = 1; j <= 126; ++j) f.Blocks[j]->Left = -5000;
    f.Foes.AlienFire();
    EXPECT_EQ(scene.shot.Visible, c.Fires);
  }
}

TEST(AlienFire, WhatEndsAShot) {
  struct Case {
    const char* What;
    int Slot;
    int BlockX;        // a block at (BlockX, 140), or 0 for none
    int HeroineX;
    int EnergyAfter;
    int Ticks;  // ticks after the one that fired it until it is gone
  } cases[] = {
      // The enemy at 300 (167 wide) fires from 467; the shot is 74 wide and she stands at
      // 600, so it touches her at 527, on the second tick.
      {"a hit of slot 3 costs 5", 3, 0, 600, 195, 2},
      {"a hit of slot 4 costs 7", 4, 0, 600, 193, 2},
      // One pixel clear of the enemy's right edge: fired and hit in the same tick.
      {"point-blank", 3, 0, 468, 195, 0},
      {"a block stops it", 3, 560, 900, 200, 1},
      // Gone once it starts beyond the window's right edge: 467 + 19 * 30 > 1024.
      {"it leaves the window", 3, 0, 5000, 200, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    FireScene scene(c.Slot, 300, c.HeroineX);
    TFormBrixa& f = scene.f;
    if (c.BlockX) {
      f.Blocks[1]->Left = c.BlockX;
      f.Blocks[1]->Top = 140;
    }
    f.SetHorzRange(6000);
    f.ImageBrixa->Left = c.HeroineX;
    int ticks = 0;
    f.Foes.AlienFire();
    while (scene.shot.Visible && ticks < 100) {
      ++ticks;
      // Hidden enemies fire no new shot: only the first one is followed.
      scene.alien.Visible = false;
      f.Foes.AlienFire();
    }
    EXPECT_EQ(ticks, c.Ticks);
    EXPECT_EQ(f.Energy, c.EnergyAfter);
    EXPECT_EQ(f.BrixaEnergiebalken->Width, c.EnergyAfter);
  }
}

}  // namespace
}  // namespace game::testing
