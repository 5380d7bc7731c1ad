// Level 10's end boss as the profile chose it, and every way the player's own picture can fail
// to load: the game says so once, fights the alien saucer instead and never crashes.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "game_session.h"
#include "support/bitmap_fixture.h"

namespace game::testing {
namespace {

using testsupport::Bytes;

// These thin wrappers keep the cases short. In the cases below, pixelRows smaller than h, or 0,
// gives a file that ends before its pixel data does.
Bytes Bitmap(std::int32_t w, std::int32_t h, std::int64_t pixelRows) {
  return testsupport::BitmapBytes(w, h, pixelRows);
}
void WriteFile(const fs::path& p, const Bytes& bytes) { testsupport::WriteBytes(p, bytes); }

TEST(EndBoss, DressFollowsTheProfilesChoice) {
  // Transparent feeds the profile's BossTransparent. Width and Height are what both the sprite and
  // its loaded picture must end up with.
  struct Case {
    int Choice;
    int Transparent;
    const char* Picture;  // of AlienAkteX1
    int Width, Height;
    bool AutoSize, Stretch;
    const char* Companion;  // shown beside the saucer, or nullptr
    int CompanionX, CompanionY;
  } cases[] = {
      {1, 0, "ImageUfoRechts", 412, 211, true, false, "ImageFloppyRechts", 274, 21},
      {2, 0, "ImageUfoRechts", 412, 211, true, false, "ImageDrumov", 290, 25},
      {3, 1, "file", 412, 211, false, true, nullptr, 0, 0},
      {3, 0, "file", 412, 211, false, true, nullptr, 0, 0},
      {0, 0, "SimpsonAlien", 256, 349, true, false, nullptr, 0, 0},  // keeps its picture
      {7, 0, "SimpsonAlien", 256, 349, true, false, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("choice " + std::to_string(c.Choice));
    GameSession s;
    TFormBrixa& f = s.F();
    const fs::path own = s.folder / "boss.bmp";
    WriteFile(own, Bitmap(64, 32, 32));
    // The profile is set before Build, which reads BossChoice, BossPicture and BossTransparent
    // when it dresses the boss.
    s.Kim().BossChoice = static_cast<std::uint8_t>(c.Choice);
    s.Kim().BossPicture = own.string();
    s.Kim().BossTransparent = static_cast<std::uint8_t>(c.Transparent);
    ui::Sprite& boss = *f.Foes.Aliens[1];
    // Giving the boss SimpsonAlien's picture and Transparent beforehand shows which choices
    // replace them. Choices 0 and 7 leave the picture as it was.
    boss.SetPicture(s.S("SimpsonAlien").GetPicture());
    boss.Transparent = true;
    s.Build(10);
    EXPECT_EQ(boss.GetPicture().Source, c.Picture);
    EXPECT_EQ(boss.Width, c.Width);
    EXPECT_EQ(boss.Height, c.Height);
    // The own picture is stretched once, when it is loaded: it already has the boss's size.
    EXPECT_EQ(boss.GetPicture().Width, c.Width);
    EXPECT_EQ(boss.GetPicture().Height, c.Height);
    EXPECT_EQ(boss.AutoSize(), c.AutoSize);
    EXPECT_EQ(boss.Stretch, c.Stretch);
    // Transparency is checked only for the own picture, where the profile's flag decides it.
    if (c.Choice == 3) {
      EXPECT_EQ(boss.Transparent, c.Transparent != 0);
    }
    if (c.Companion) {
      EXPECT_TRUE(s.S(c.Companion).Visible);
      EXPECT_EQ(s.S(c.Companion).Left, c.CompanionX);
      EXPECT_EQ(s.S(c.Companion).Top, c.CompanionY);
    }
    EXPECT_TRUE(boss.Visible);
    EXPECT_EQ(int(f.Foes.BossState), 1);
    EXPECT_EQ(f.Foes.AlienEnergy[1], 4500);
    EXPECT_EQ(f.Foes.AlienDirection[1], 0);
    EXPECT_EQ(f.Foes.AlienEnergy[2], 0);
    EXPECT_EQ(f.Foes.AlienDirection[2], 0);
    EXPECT_TRUE(s.reports.empty());
    // A choice that loads without trouble is never rewritten by the build.
    EXPECT_EQ(s.Kim().BossChoice, c.Choice);
  }
}

TEST(EndBoss, AnOwnPictureDoesNotOutliveTheNextBuild) {
  GameSession s;
  TFormBrixa& f = s.F();
  const fs::path own = s.folder / "boss.bmp";
  WriteFile(own, Bitmap(64, 32, 32));
  s.Kim().BossChoice = 3;
  s.Kim().BossPicture = own.string();
  s.Build(10);
  // Switching back to choice 1 must restore AutoSize, drop Stretch and give the saucer's 412 by
  // 211 again.
  s.Kim().BossChoice = 1;
  s.Build(10);
  const ui::Sprite& boss = *f.Foes.Aliens[1];
  EXPECT_EQ(boss.GetPicture().Source, "ImageUfoRechts");
  EXPECT_TRUE(boss.AutoSize());
  EXPECT_FALSE(boss.Stretch);
  EXPECT_EQ(boss.Width, 412);
  EXPECT_EQ(boss.Height, 211);
  // The template the saucer was copied from is untouched by the loaded file.
  EXPECT_EQ(s.S("ImageUfoRechts").GetPicture().Source, "ImageUfoRechts");
}

TEST(EndBoss, AnUnloadableOwnPictureFallsBackToTheAlienSaucer) {
  struct Case {
    const char* What;
    Bytes Content;
    bool Create;
  } cases[] = {
      {"missing", {}, false},
      {"empty", {}, true},
      {"truncated", Bitmap(64, 32, 10), true},
      {"header only", Bitmap(64, 32, 0), true},
      {"garbage", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true},
      {"zero width", Bitmap(0, 32, 32), true},
      {"huge", Bitmap(100000, 100000, 0), true},
      {"negative width", Bitmap(-5, 32, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    GameSession s;
    TFormBrixa& f = s.F();
    const fs::path own = s.folder / "mein boss.bmp";
    // The missing case writes nothing. Every other case writes its bytes, even when there are
    // none.
    if (c.Create) WriteFile(own, c.Content);
    s.Kim().BossChoice = 3;
    s.Kim().BossPicture = own.string();
    s.Build(10);
    ASSERT_EQ(s.reports.size(), 1u);
    EXPECT_EQ(s.reports[0],
              Msg("Brixa", "Das Bild " + own.string() + " kann\\rnicht geladen werden.", "OK"));
    EXPECT_EQ(s.timerAtReport[0], 0);
    EXPECT_EQ(s.Kim().BossChoice, 1);  // in memory only
    // No save file appears in the folder, so the fallback to choice 1 is never saved.
    EXPECT_FALSE(fs::exists(s.folder / "Brixa.dat"));
    const ui::Sprite& boss = *f.Foes.Aliens[1];
    EXPECT_EQ(boss.GetPicture().Source, "ImageUfoRechts");
    EXPECT_EQ(boss.Width, 412);
    EXPECT_EQ(boss.Height, 211);
    EXPECT_EQ(f.Foes.AlienEnergy[1], 4500);
    // The timer was stopped while the box was open and runs again once it closes.
    EXPECT_TRUE(f.Timer.Running());

    // The next build fights the saucer without asking again.
    s.Build(10);
    EXPECT_EQ(s.reports.size(), 1u);
  }
}

}  // namespace
}  // namespace game::testing
