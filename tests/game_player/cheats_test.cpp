// What the game does after the cheat and options dialogs have closed.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/cheats.h"
#include "player_fixture.h"
#include "support/bitmap_fixture.h"

namespace player_test {
namespace {

using CheatTest = PlayerTest;

// CheatResults entries, in the order the cheat dialog fills them.
enum { kFlameAmmo, kFullEnergy, kStopBoss, kRocketAmmo, kKey, kSkipLevel, kAllAmmo };

// The value every ammunition cheat writes. The all-ammunition entry also gives it to the five
// weapon counts and to the medipacks, as the checks after the ammunition loop show.
constexpr int kMillion = 1000000;

// Difficulty 1, 2 and 3 give 300, 200 and 100 energy, and the energy bar's width follows the
// value. Difficulty 0 is outside that range, so energy and bar keep the 42 set before the call.
TEST_F(CheatTest, FullEnergyFollowsTheDifficulty) {
  struct {
    int Difficulty;
    int Energy;
  } const cases[] = {{1, 300}, {2, 200}, {3, 100}, {0, 42}};  // unknown: energy stays
  for (const auto& c : cases) {
    form.SaveData.Slot(1).Difficulty = static_cast<std::uint8_t>(c.Difficulty);
    form.Energy = 42;
    // The results are cleared on every pass so that only this case's entry is set. Otherwise
    // entries from earlier cases would still apply.
    form.CheatResults = {};
    form.CheatResults[kFullEnergy] = true;
    game::ApplyCheatResults(form);
    EXPECT_EQ(form.Energy, c.Energy) << c.Difficulty;
    EXPECT_EQ(form.BrixaEnergiebalken->Width, c.Energy) << c.Difficulty;
  }
}

// The flame and rocket entries rewrite the SchussAnzahl caption only when their own weapon is
// selected; with any other selection the "7" typed before stays. The all-ammunition entry never
// touches the caption.
TEST_F(CheatTest, AmmunitionCheatsShowTheNewCountOnlyForTheirOwnWeapon) {
  struct {
    int Cheat;
    int Selected;
    const char* Caption;
  } const cases[] = {
      {kFlameAmmo, game::kFlamethrower, "1000000"},
      {kFlameAmmo, game::kRocketLauncher, "7"},
      {kRocketAmmo, game::kRocketLauncher, "1000000"},
      {kRocketAmmo, game::kFlamethrower, "7"},
      {kAllAmmo, game::kPistol, "7"},  // all ammunition leaves the shown count alone
  };
  for (const auto& c : cases) {
    form.CheatResults = {};
    form.CheatResults[c.Cheat] = true;
    form.SelectedItem = static_cast<game::byte>(c.Selected);
    form.SchussAnzahl->SetText("7");
    game::ApplyCheatResults(form);
    EXPECT_EQ(form.SchussAnzahl->Caption, c.Caption) << c.Cheat << "/" << c.Selected;
  }
  // These are checked once, after the loop: the last case set kAllAmmo, so every weapon count and
  // the medipacks must now read a million.
  EXPECT_EQ(form.Weapons.AmmoPistol, kMillion);
  EXPECT_EQ(form.Weapons.AmmoUzi, kMillion);
  EXPECT_EQ(form.Weapons.AmmoRifle, kMillion);
  EXPECT_EQ(form.Weapons.AmmoFlamethrower, kMillion);
  EXPECT_EQ(form.Weapons.AmmoRockets, kMillion);
  EXPECT_EQ(form.Items.MedipackCount, kMillion);
}

// With the entry set, phases 2 and 4 become 6 and 8, while 6 and 0 stay. Closing the dialog
// without the entry turns 6 and 8 back into 2 and 4 and leaves 3 and 9 alone. The level-5 row
// shows that the phase changes outside level 10 as well.
TEST_F(CheatTest, TheStopBossEntryStopsOrRestartsTheBoss) {
  struct {
    int Level;
    bool Entry;
    int Before, After;
  } const cases[] = {
      {10, true, 2, 6},  {10, true, 4, 8},  {10, true, 6, 6},   // stopping a stopped boss
      {10, false, 6, 2}, {10, false, 8, 4}, {10, false, 3, 3},  // closing without: moves again
      {5, true, 7, 3},                                          // outside level 10 too
      {10, true, 0, 0},  {10, false, 9, 9},
  };
  for (const auto& c : cases) {
    form.CurrentLevel = static_cast<game::byte>(c.Level);
    // Phases are cast from plain numbers, so the table can use values that no named phase spells
    // out.
    form.Foes.BossState = static_cast<game::BossPhase>(c.Before);
    form.CheatResults = {};
    form.CheatResults[kStopBoss] = c.Entry;
    game::ApplyCheatResults(form);
    EXPECT_EQ(int(form.Foes.BossState), c.After) << c.Level << " " << c.Entry << " " << c.Before;
  }
}

TEST_F(CheatTest, TheKeyCheatGivesTheKey) {
  form.CheatResults[kKey] = true;
  game::ApplyCheatResults(form);
  EXPECT_TRUE(form.Items.HasKey);
}

// In level 10 the skip entry neither advances the level nor touches the boss phase.
TEST_F(CheatTest, SkippingTheLastLevelIsRefused) {
  form.CurrentLevel = 10;
  form.Foes.BossState = game::BossPhase::AlongTop;
  form.CheatResults[kSkipLevel] = true;
  game::ApplyCheatResults(form);
  EXPECT_EQ(form.CurrentLevel, 10);
  // AlongTop is compared by its number, 1.
  EXPECT_EQ(int(form.Foes.BossState), 1);
}

// Both entries are set. The level goes from 2 to 3, and the rifle and medipack counts still read a
// million, so building the new level did not undo the all-ammunition entry.
TEST_F(CheatTest, AllAmmunitionComesAfterTheSkippedLevelIsBuilt) {
  form.CurrentLevel = 2;
  form.CheatResults[kSkipLevel] = true;
  form.CheatResults[kAllAmmo] = true;
  game::ApplyCheatResults(form);
  EXPECT_EQ(form.CurrentLevel, 3);
  EXPECT_EQ(form.Weapons.AmmoRifle, kMillion);  // a level build empties nothing of it
  EXPECT_EQ(form.Items.MedipackCount, kMillion);
}

TEST_F(CheatTest, TheCheatKeyAppliesTheResultsWithTheTimerStoppedAndRestarted) {
  // The hook runs when the cheat dialog opens and types a code into its CheatFeld edit. The HasKey
  // check below shows that this code sets the key entry.
  platform.Visits["TFormCheatU"].push_back([](ui::Form& dialog) {
    ui::TypeText(*dynamic_cast<ui::Edit*>(dialog.Find("CheatFeld")), "Wyx");
  });
  Keys("C");
  EXPECT_TRUE(form.Items.HasKey);
  // The timer is stopped with interval 0 while the dialog is open and restarted at 100 afterwards.
  EXPECT_EQ(timerIntervals, (std::vector<int>{0, 100}));
}

// Options closed during the boss fight: the boss is dressed anew from the profile.
class BossDressTest : public PlayerTest {
 protected:
  // Every test starts from Reset, and the table test calls it again before each case.
  BossDressTest() { Reset(); }
  // Reset sets level 10, a picture no dressing uses, AutoSize off and Stretch on, which are the
  // opposites of what a dressing sets. It also hides the three companions, so any change seen
  // afterwards comes from DressBossAfterOptions.
  void Reset() {
    form.CurrentLevel = 10;
    Boss().SetPicture(Spr("SimpsonAlien").GetPicture());  // a picture no dressing gives it
    Boss().SetAutoSize(false);
    Boss().Stretch = true;
    for (const char* s : {"ImageDrumov", "ImageFloppyLinks", "ImageFloppyRechts"}) Spr(s).Visible = false;
  }
  // Aliens[1] is the sprite that these tests dress as the boss.
  ui::Sprite& Boss() { return *form.Foes.Aliens[1]; }
  // The names of the visible boss companions, in a fixed order.
  std::string Companions() {
    // Builds the visible names joined by single spaces, or an empty string when no companion is
    // shown.
    std::string out;
    for (const char* s : {"ImageDrumov", "ImageFloppyLinks", "ImageFloppyRechts"})
      if (Spr(s).Visible) out += std::string(out.empty() ? "" : " ") + s;
    return out;
  }
};

// Choices 1 and 2 use the right-facing saucer in states 1 and 4 and the left-facing one in states
// 2 and 3. Choice 1 shows the floppy rider on the same side, while choice 2 always shows
// ImageDrumov. State 5 and choice 0 leave the picture alone.
TEST_F(BossDressTest, SaucerAndRiderFaceTheWayTheBossFlies) {
  struct {
    int Choice;
    int State;
    const char* Picture;
    const char* Shown;
  } const cases[] = {
      {1, 1, "ImageUfoRechts", "ImageFloppyRechts"},
      {1, 4, "ImageUfoRechts", "ImageFloppyRechts"},
      {1, 2, "ImageUfoLinks", "ImageFloppyLinks"},
      {1, 3, "ImageUfoLinks", "ImageFloppyLinks"},
      {1, 5, "SimpsonAlien", ""},  // a standing boss keeps its picture
      {2, 1, "ImageUfoRechts", "ImageDrumov"},
      {2, 3, "ImageUfoLinks", "ImageDrumov"},
      {0, 1, "SimpsonAlien", ""},
  };
  for (const auto& c : cases) {
    Reset();
    form.SaveData.Slot(1).BossChoice = static_cast<std::uint8_t>(c.Choice);
    form.Foes.BossState = static_cast<game::BossPhase>(c.State);
    form.DressBossAfterOptions();
    EXPECT_EQ(Boss().GetPicture().Source, c.Picture) << c.Choice << "/" << c.State;
    EXPECT_EQ(Companions(), c.Shown) << c.Choice << "/" << c.State;
    // Only choices 1 and 2 set these three, and Reset set each of them the other way.
    if (c.Choice == 1 || c.Choice == 2) {
      EXPECT_TRUE(Boss().Visible);
      EXPECT_TRUE(Boss().AutoSize());
      EXPECT_FALSE(Boss().Stretch);
    }
  }
}

// In level 8 the same profile changes nothing.
TEST_F(BossDressTest, OnlyInTheBossLevel) {
  form.CurrentLevel = 8;
  form.SaveData.Slot(1).BossChoice = 1;
  form.Foes.BossState = game::BossPhase::AlongTop;
  form.DressBossAfterOptions();
  EXPECT_EQ(Boss().GetPicture().Source, "SimpsonAlien");
}

// A 3 x 2 pixel 24-bit Windows bitmap.
void WriteBitmap(const std::filesystem::path& path) {
  // The tiny size means the 412 x 211 checks below can only pass if the loaded picture was
  // stretched.
  testsupport::WriteBytes(path, testsupport::BitmapBytes(3, 2));
}

// Choice 3 loads BossPicturePath, whose picture reports the source "file". The boss is sized 412 x
// 211 with AutoSize off and Stretch on. BossTransparent 1 turns Transparent on, and the rider that
// was visible before is hidden.
TEST_F(BossDressTest, TheOwnPictureIsStretchedToTheSaucersSize) {
  const auto path = std::filesystem::temp_directory_path() / "brixa_player_test_boss.bmp";
  WriteBitmap(path);
  Spr("ImageFloppyLinks").Visible = true;
  form.SaveData.Slot(1).BossChoice = 3;
  form.SaveData.Slot(1).BossTransparent = 1;
  form.BossPicturePath = path.string();
  Boss().Transparent = false;
  form.DressBossAfterOptions();
  // The file is removed once the dressing has loaded it; the checks read only the sprite.
  std::filesystem::remove(path);
  EXPECT_EQ(Boss().GetPicture().Source, "file");
  EXPECT_FALSE(Boss().AutoSize());
  EXPECT_EQ(Boss().Width, 412);
  EXPECT_EQ(Boss().Height, 211);
  // Stretched once when it was loaded, the same way as at the level build.
  EXPECT_EQ(Boss().GetPicture().Width, 412);
  EXPECT_EQ(Boss().GetPicture().Height, 211);
  EXPECT_TRUE(Boss().Stretch);
  EXPECT_TRUE(Boss().Transparent);
  EXPECT_EQ(Companions(), "");
}

// O opens the options dialog, and closing it dresses the boss from a path in a directory that does
// not exist. The boss keeps its picture and width, and the timer still goes 0 then 100.
TEST_F(BossDressTest, AnOwnPictureThatCannotBeLoadedKeepsTheBossAndTheGameRunning) {
  form.SaveData.Slot(1).BossChoice = 3;
  form.BossPicturePath = "/nonexistent-brixa-player-test/boss.bmp";
  // AutoSize is on, so any picture change would also show as a change of Width.
  Boss().SetAutoSize(true);
  const int width = Boss().Width;
  Keys("O");
  EXPECT_EQ(Boss().GetPicture().Source, "SimpsonAlien");
  EXPECT_EQ(Boss().Width, width);
  EXPECT_EQ(form.Timer.Interval(), 100);
  EXPECT_EQ(timerIntervals, (std::vector<int>{0, 100}));
}

}  // namespace
}  // namespace player_test
