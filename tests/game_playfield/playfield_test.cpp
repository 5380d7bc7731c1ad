#include <gtest/gtest.h>

#include <filesystem>

#include "game/brixa_form.h"
#include "ui/headless/headless_platform.h"

namespace {

using game::Overlaps;

TEST(Overlaps, ClosedRangesSoTouchingCounts) {
  const struct {
    int l1, t1, h1, w1, l2, t2, h2, w2;
    bool expected;
    const char* why;
  } cases[] = {
      {0, 0, 10, 10, 10, 0, 10, 10, true, "second starts where the first ends"},
      {0, 0, 10, 10, 11, 0, 10, 10, false, "one pixel apart"},
      {0, 0, 10, 10, 0, 10, 10, 10, true, "touching below"},
      {0, 0, 10, 10, 0, 11, 10, 10, false, "one pixel below"},
      {5, 5, 2, 2, 0, 0, 20, 20, true, "inside"},
      {0, 0, 10, 10, -10, 0, 10, 10, true, "touching on the left"},
      {0, 0, 10, 10, -11, 0, 10, 10, false, "one pixel left"},
      // Height comes before width: a tall thin box against a wide flat one.
      {0, 0, 100, 5, 6, 50, 5, 100, false, "thin box right of nothing"},
      {0, 0, 5, 100, 50, 6, 100, 5, false, "flat box above nothing"},
      {0, 0, 100, 5, 5, 50, 5, 100, true, "height before width"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Overlaps(c.l1, c.t1, c.h1, c.w1, c.l2, c.t2, c.h2, c.w2), c.expected) << c.why;
}

// A game window on a headless screen, with the arrays bound and a level extent set, but no
// level built: the view logic alone.
class View : public ::testing::Test {
 protected:
  void Make(int sw, int sh, int levelW, int levelH) {
    platform.ScreenDim = {sw, sh};
    form = std::make_unique<game::TFormBrixa>(platform, std::filesystem::path("/nonexistent/Brixa.dat"));
    form->SetWidth(sw);
    form->SetHeight(sh);
    form->BindPools();
    form->SetLevelExtent(levelH, levelW);
    form->SetHorzRange(levelW);
    form->SetVertRange(levelH);
    form->CurrentLevel = 1;
  }
  ui::headless::HeadlessPlatform platform;
  std::unique_ptr<game::TFormBrixa> form;
};

TEST_F(View, FollowsOnlyOutsideTheMiddleThird) {
  // Screen 1200 x 800: horizontal thresholds 400 and 800, vertical 266 and 532 (not 533).
  const struct {
    int left, top, horz, vert, newLeft, newTop;
  } cases[] = {
      {600, 400, 0, 0, 600, 400},    // inside: nothing moves
      {800, 266, 0, 0, 800, 266},    // on the thresholds themselves: nothing moves
      {801, 400, 1, 0, 800, 400},    // one past the right threshold
      {900, 533, 100, 1, 800, 532},  // lower threshold is (800 div 3) * 2 = 532
  };
  for (const auto& c : cases) {
    Make(1200, 800, 4000, 2000);
    form->ImageBrixa->Left = c.left;
    form->ImageBrixa->Top = c.top;
    form->FollowPlayer();
    EXPECT_EQ(form->HorzScrollBar().Position, c.horz) << c.left << "," << c.top;
    EXPECT_EQ(form->VertScrollBar().Position, c.vert) << c.left << "," << c.top;
    EXPECT_EQ(form->ImageBrixa->Left, c.newLeft);
    EXPECT_EQ(form->ImageBrixa->Top, c.newTop);
  }
}

TEST_F(View, StopsAtTheLevelEdgesAndLeavesTheHeroineOutsideTheMiddle) {
  Make(1200, 800, 1500, 900);  // only 300 x 100 pixels to scroll
  form->ImageBrixa->Left = 1100;
  form->ImageBrixa->Top = 700;
  form->FollowPlayer();
  EXPECT_EQ(form->HorzScrollBar().Position, 300);
  EXPECT_EQ(form->VertScrollBar().Position, 100);
  EXPECT_EQ(form->ImageBrixa->Left, 800);
  EXPECT_EQ(form->ImageBrixa->Top, 600);  // still below the middle third: the edge is reached
  // Back to the left: the view goes back to 0 and no further.
  form->ImageBrixa->Left = 10;
  form->ImageBrixa->Top = 10;
  form->FollowPlayer();
  EXPECT_EQ(form->HorzScrollBar().Position, 0);
  EXPECT_EQ(form->VertScrollBar().Position, 0);
  EXPECT_EQ(form->ImageBrixa->Left, 310);
  EXPECT_EQ(form->ImageBrixa->Top, 110);
}

TEST_F(View, KeepsTheHudInPlaceAfterAScroll) {
  Make(1200, 800, 4000, 2000);
  form->SelectedItem = 0;
  form->PlaceHud();
  form->ImageBrixa->Left = 1000;
  form->FollowPlayer();
  EXPECT_EQ(form->LabelEnergie->Left, 10);
  EXPECT_EQ(form->BrixaEnergiebalken->Left, 104);
  EXPECT_EQ(form->BrixaEnergiebalken->Top, 8);
  EXPECT_TRUE(form->LabelEnergie->Visible);
  EXPECT_TRUE(form->BrixaEnergiebalken->Visible);
  EXPECT_FALSE(form->SchussAnzahl->Visible);  // nothing selected: no count
}

// The scrollable area: as large as the design-time panels before any level, never smaller
// than a level while it is built, exactly the level once it is built. A shrinking range
// clamps the view and so moves every sprite; the HUD goes back to its place.
TEST_F(View, ScrollRangeFollowsTheLevelExtentPanels) {
  platform.ScreenDim = {1024, 768};
  form = std::make_unique<game::TFormBrixa>(platform, std::filesystem::path("/nonexistent/Brixa.dat"));
  EXPECT_EQ(form->HorzScrollBar().Range, 2000);
  EXPECT_EQ(form->VertScrollBar().Range, 1000);
  form->SetWidth(1024);
  form->SetHeight(768);
  form->BindPools();
  form->CurrentLevel = 8;

  form->SetLevelExtent(1200, 2880);  // wider and taller: the range grows at once
  EXPECT_EQ(form->HorzScrollBar().Range, 2880);
  EXPECT_EQ(form->VertScrollBar().Range, 1200);
  form->SetLevelExtent(1000, 2040);  // narrower: the range waits for the end of the build
  EXPECT_EQ(form->HorzScrollBar().Range, 2880);

  form->PlaceHud();
  form->ImageBrixa->Left = 1992;
  form->FollowPlayer();
  EXPECT_EQ(form->HorzScrollBar().Position, 1310);
  form->SetScrollRangeToLevel();
  EXPECT_EQ(form->HorzScrollBar().Range, 2040);
  EXPECT_EQ(form->VertScrollBar().Range, 1000);
  EXPECT_EQ(form->HorzScrollBar().Position, 1016);
  EXPECT_EQ(form->ImageBrixa->Left, 976);
  EXPECT_EQ(form->LabelEnergie->Left, 10);
  EXPECT_EQ(form->BrixaEnergiebalken->Left, 104);
  EXPECT_EQ(form->GewahlteWaffe->Left + form->GewahlteWaffe->Width, 1024 - 10);
}

TEST_F(View, NeverScrollsInTheGallery) {
  Make(1200, 800, 4000, 2000);
  form->CurrentLevel = 9;
  form->ImageBrixa->Left = 1100;
  form->FollowPlayer();
  EXPECT_EQ(form->HorzScrollBar().Position, 0);
}

TEST_F(View, PlaceBlockCopiesThePictureAndShowsTheBlock) {
  Make(1024, 768, 2000, 1000);
  ui::Sprite& b = *form->Blocks[5];
  b.Visible = false;
  form->PlaceBlock(5, 120, 440, form->Spr("GrauerBlock"));
  EXPECT_EQ(b.Left, 120);
  EXPECT_EQ(b.Top, 440);
  EXPECT_TRUE(b.Visible);
  EXPECT_EQ(b.GetPicture().Source, "GrauerBlock");
  EXPECT_EQ(b.Width, 41);  // blocks keep their own size whatever the picture
}

TEST_F(View, LevelExtentTakesHeightFirst) {
  Make(1024, 768, 2000, 1000);
  form->SetLevelExtent(940, 2800);
  EXPECT_EQ(form->PanelY->Height, 940);
  EXPECT_EQ(form->PanelX->Width, 2800);
}

TEST_F(View, BindsTheSharedShotSpritesOfTheEnemies) {
  Make(1024, 768, 2000, 1000);
  EXPECT_EQ(form->Foes.AlienShots[1], form->Foes.AlienShots[3]);
  EXPECT_EQ(form->Foes.AlienShots[2], form->Foes.AlienShots[4]);
  EXPECT_NE(form->Foes.AlienShots[1], form->Foes.AlienShots[2]);
  EXPECT_EQ(form->DeadlyTiles[1]->Name, "FeindPF1");
  EXPECT_EQ(form->DeadlyTiles[7]->Name, "FeindPW1");
  EXPECT_EQ(form->DeadlyTiles[15]->Name, "FeindPW9");
  EXPECT_EQ(form->Weapons.Rockets[3]->Name, "RaketeOben");
  EXPECT_EQ(form->Weapons.Shots[20].Image->Name, "Schuss20");
}

}  // namespace
