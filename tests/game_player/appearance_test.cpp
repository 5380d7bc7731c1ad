// The heroine's body picture and the one arm / weapon overlay beside it.

#include <string>
#include <vector>

#include "player_fixture.h"

namespace player_test {
namespace {

enum class P { Stand, Duck, Up };

struct OverlayCase {
  int Item;
  P Pose;
  int Facing;
  const char* Overlay;
  int Dx, Dy;  // offset from her top-left corner
};

// Typed from the design of the poses: offset of every overlay with the body pictures'
// sizes (standing and looking up 38 wide, crouching 45).
const OverlayCase kOverlays[] = {
    {0, P::Stand, 1, "ArmRechts", 34, 25},
    {0, P::Stand, 2, "ArmLinks", -28, 25},
    {0, P::Duck, 1, "SitzArmUntenRechts", 44, 17},
    {0, P::Duck, 2, "SitzArmUntenLinks", -26, 17},
    {0, P::Up, 1, "ArmObenRechts", 12, -36},
    {0, P::Up, 2, "ArmObenLinks", 8, -36},
    {1, P::Stand, 1, "PistoleRechts", 35, 18},
    {1, P::Stand, 2, "PistoleLinks", -56, 18},
    {1, P::Duck, 1, "SitzPistoleRechts", 45, 10},
    {1, P::Duck, 2, "SitzPistoleLinks", -55, 10},
    {1, P::Up, 1, "ObenPistoleRechts", 9, -64},
    {1, P::Up, 2, "ObenPistoleLinks", 8, -64},
    {2, P::Stand, 1, "GUziRechts", 35, 9},
    {2, P::Stand, 2, "GUziLinks", -49, 9},
    {2, P::Duck, 1, "UntenArmGUziRechts", 44, 1},
    {2, P::Duck, 2, "UntenArmGUziLinks", -50, 1},
    {2, P::Up, 1, "GUziObenRechts", -2, -55},
    {2, P::Up, 2, "GUziObenLinks", 8, -55},
    {3, P::Stand, 1, "GewehrRechts", 15, 9},
    {3, P::Stand, 2, "GewehrLinks", -67, 9},
    {3, P::Duck, 1, "SitzGewherRechts", 21, 1},
    {3, P::Duck, 2, "SitzGewherLinks", -65, 1},
    {3, P::Up, 1, "ObenGewehrRechts", 2, -76},
    {3, P::Up, 2, "ObenGewehrLinks", 4, -76},
    {4, P::Stand, 1, "FlammenwerferRechts", 34, 4},
    {4, P::Stand, 2, "FlammenwerferLinks", -74, 4},
    {4, P::Duck, 1, "UntenArmFlammenwerferRechts", 40, -4},
    {4, P::Duck, 2, "UntenArmFlammenwerferLinks", -74, -4},  // measured by the standing one
    {4, P::Up, 1, "FlammenwerferObenRechts", -8, -87},
    {4, P::Up, 2, "FlammenwerferObenLinks", 8, -87},
    {5, P::Stand, 1, "RaketenwerferRechts", 16, 8},
    {5, P::Stand, 2, "RaketenwerferLinks", -69, 8},
    {5, P::Duck, 1, "SitzRaketenwerferRechts", 22, 0},
    {5, P::Duck, 2, "SitzRaketenwerferLinks", -68, 0},
    {5, P::Up, 1, "RaketenwerferObenRechts", -1, -77},
    {5, P::Up, 2, "RaketenwerferObenLinks", 8, -77},
    // Items never drawn in her hand show the bare arm.
    {6, P::Stand, 1, "ArmRechts", 34, 25},
    {7, P::Duck, 2, "SitzArmUntenLinks", -26, 17},
    {8, P::Up, 1, "ArmObenRechts", 12, -36},
};

class AppearanceTest : public PlayerTest {
 protected:
  // Writes all four pose inputs, both flags included, so nothing from the previous pose carries
  // over. It then lets ComposePlayerSprite choose the body picture and the overlay, which is the
  // single call the tests check against the table.
  void Pose(int item, P pose, int facing) {
    form.SelectedItem = static_cast<game::byte>(item);
    form.Brixa.LookingUp = pose == P::Up;
    form.Brixa.Ducking = pose == P::Duck;
    form.Brixa.Facing = game::Side(facing);
    form.Brixa.ComposePlayerSprite();
  }
  // Names of the overlays that are visible, out of all 36.
  std::vector<std::string> VisibleOverlays() {
    std::vector<std::string> out;
    // Rows for items 6 to 8 repeat names already listed under item 0. The `Item <= 5` filter
    // checks each of the 36 distinct overlays once (6 items × 3 poses × 2 facings), so no name is
    // reported twice.
    for (const OverlayCase& c : kOverlays)
      if (c.Item <= 5 && Spr(c.Overlay).Visible) out.push_back(c.Overlay);
    return out;
  }
};

TEST_F(AppearanceTest, EveryOverlayHangsAtItsOffsetAndIsTheOnlyOneShown) {
  for (const OverlayCase& c : kOverlays) {
    // Start from another pose, so a stale overlay would be noticed.
    Pose(c.Item == 3 ? 1 : 3, c.Pose == P::Duck ? P::Up : P::Duck, 3 - c.Facing);
    Pose(c.Item, c.Pose, c.Facing);
    const ui::Sprite& o = Spr(c.Overlay);
    // Offsets are measured from her current corner, so they hold wherever she stands.
    EXPECT_EQ(o.Left - Hero().Left, c.Dx) << c.Overlay;
    EXPECT_EQ(o.Top - Hero().Top, c.Dy) << c.Overlay;
    // Every other overlay must be hidden, and this catches a leftover from the pose set just
    // before.
    EXPECT_EQ(VisibleOverlays(), std::vector<std::string>{c.Overlay}) << "item " << c.Item;
  }
}

struct BodyCase {
  P Pose;
  int Facing;
  const char* Picture;
  int Width, Height;
};

TEST_F(AppearanceTest, TheBodyTakesThePosePictureAndKeepsItsCorner) {
  const BodyCase cases[] = {
      {P::Stand, 1, "BrixaRechts", 38, 141},       {P::Stand, 2, "BrixaLinks", 38, 141},
      {P::Up, 1, "BrixaHochRechts", 38, 128},      {P::Up, 2, "BrixaHochLinks", 38, 128},
      {P::Duck, 1, "BrixaRunterRechts", 45, 80},   {P::Duck, 2, "BrixaRunterLinks", 45, 80},
      {P::Stand, 0, "BrixaLinks", 38, 141},  // anything but 1 faces left
  };
  // Item 2 is fixed, since only the pose and the side choose the body picture.
  for (const BodyCase& c : cases) {
    Pose(2, c.Pose, c.Facing);
    EXPECT_EQ(Hero().GetPicture().Source, c.Picture);
    EXPECT_EQ(Hero().Width, c.Width) << c.Picture;
    EXPECT_EQ(Hero().Height, c.Height) << c.Picture;
    // The picture's size changes with the pose, but Left and Top stay at the start values.
    // Crouching therefore shrinks her from the top-left corner, and the lower edge moves.
    EXPECT_EQ(Hero().Left, kStartLeft) << c.Picture;
    EXPECT_EQ(Hero().Top, kStartTop) << c.Picture;
  }
}

TEST_F(AppearanceTest, TurningWithTheRifleMovesItToTheOtherSide) {
  form.SelectedItem = game::kRifle;
  // Uses the key path rather than Pose, so turning goes through the same composing as play. The
  // offsets match the rifle rows of the table.
  Keys("+Right");
  EXPECT_TRUE(Spr("GewehrRechts").Visible);
  EXPECT_EQ(Spr("GewehrRechts").Left - Hero().Left, 15);
  EXPECT_EQ(Spr("GewehrRechts").Top - Hero().Top, 9);
  Keys("-Right +Left");
  EXPECT_FALSE(Spr("GewehrRechts").Visible);
  EXPECT_TRUE(Spr("GewehrLinks").Visible);
  EXPECT_EQ(Spr("GewehrLinks").Left - Hero().Left, -67);
  EXPECT_EQ(Spr("GewehrLinks").Top - Hero().Top, 9);
}

TEST_F(AppearanceTest, TheGalleryShowsNoOverlayAndKeepsTheBody) {
  Pose(3, P::Stand, 1);
  // The level is changed only after a pose is shown, so the next compose must hide the rifle
  // overlay from that earlier pose.
  form.CurrentLevel = 9;
  Pose(3, P::Duck, 2);
  EXPECT_TRUE(VisibleOverlays().empty());
  // Although a crouch facing left was asked for, the body keeps the standing right picture from
  // the first Pose.
  EXPECT_EQ(Hero().GetPicture().Source, "BrixaRechts");
}

TEST_F(AppearanceTest, StandingUpShowsTheStandingOverlayAtTheStandingOffset) {
  form.SelectedItem = game::kUzi;
  Keys("+Down");
  EXPECT_TRUE(Spr("UntenArmGUziRechts").Visible);
  Keys("-Down");
  EXPECT_EQ(VisibleOverlays(), std::vector<std::string>{"GUziRechts"});
  EXPECT_EQ(Spr("GUziRechts").Left - Hero().Left, 35);
  EXPECT_EQ(Spr("GUziRechts").Top - Hero().Top, 9);
  // Standing up also returns her corner to the start, so the standing offsets are checked from
  // there.
  EXPECT_EQ(Hero().Top, kStartTop);
}

TEST_F(AppearanceTest, ARetryDropsTheArmOverlaysOnly) {
  // The twelve overlays that the retry path hides: arms, uzi and flamethrower.
  const char* arms[] = {"UntenArmGUziRechts", "UntenArmGUziLinks", "GUziRechts", "GUziLinks",
                        "UntenArmFlammenwerferLinks", "UntenArmFlammenwerferRechts",
                        "FlammenwerferLinks", "FlammenwerferRechts", "SitzArmUntenLinks",
                        "SitzArmUntenRechts", "ArmLinks", "ArmRechts"};
  // All entries, the repeats included, are made visible, so any overlay the retry does not hide
  // stays counted.
  for (const OverlayCase& c : kOverlays) Spr(c.Overlay).Visible = true;
  form.Brixa.HideArmOverlays();
  for (const char* name : arms) EXPECT_FALSE(Spr(name).Visible) << name;
  // Twelve are hidden and the remaining 24 of the 36 distinct overlays stay shown, meaning
  // HideArmOverlays touched nothing else.
  EXPECT_EQ(VisibleOverlays().size(), 36u - 12u);
}

}  // namespace
}  // namespace player_test
