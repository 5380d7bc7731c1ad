// Defeat: the question, and what each answer leaves of the running game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_session.h"

namespace game::testing {
namespace {

// The doubled backslash leaves a backslash followed by r in the string, not a carriage return, and
// the recorded message must match that text.
const std::string kLost = "Leider haben Sie verloren.\\rWollen Sie es neu versuchen?";
const std::string kDynamite =
    "Am Ende dieses Levels ist eine\\rDynamitstange angebracht, sie explodiert nach\\rca 1 min, "
    "wenn sie explodiert ist\\rhaben Sie das Level verloren. Neu anfangen?";

// The four outcomes of a defeat that the table can expect.
enum class After { SameLevelAnew, MenuLevel2, Closed, Unchanged };

// Kind is cast to DefeatKind at the call. Answers are queued for the dialogs, and Reports must
// equal the session's record of messages and dialogs, in order.
struct Case {
  const char* What;
  int Kind;
  std::vector<int> Answers;
  std::vector<std::string> Reports;
  After Result;
};

// Kind 1 expects the lost question and kind 0 the short one. A No answer opens the menu dialog,
// and the queued menu action then decides between playing level 2 and ending. Kind 5 shows nothing
// at all.
const Case kCases[] = {
    {"lost, retry", 1, {ui::mrYes}, {Msg("Info", kLost, "Yes")}, After::SameLevelAnew},
    {"Esc, retry", 0, {ui::mrYes}, {Msg("Info", "Neu anfangen?", "Yes")}, After::SameLevelAnew},
    {"lost, menu, play", 1, {ui::mrNo}, {Msg("Info", kLost, "No"), "DIALOG TFormBrixaMenu"},
     After::MenuLevel2},
    {"Esc, menu, end", 0, {ui::mrNo}, {Msg("Info", "Neu anfangen?", "No"), "DIALOG TFormBrixaMenu"},
     After::Closed},
    {"Esc, cancel", 0, {ui::mrCancel}, {Msg("Info", "Neu anfangen?", "Cancel")}, After::Unchanged},
    {"unknown kind asks nothing", 5, {}, {}, After::Unchanged},
};

TEST(Defeat, EveryAnswer) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.What);
    GameSession s;
    TFormBrixa& f = s.F();
    // Every case starts from level 3, with the state below set to differ from a fresh build.
    s.Build(3);
    // A game in progress.
    f.ImageBrixa->Left = 500;
    f.ImageBrixa->Top = 300;
    f.Weapons.AmmoPistol = f.Weapons.AmmoUzi = f.Weapons.AmmoRifle = f.Weapons.AmmoFlamethrower = f.Weapons.AmmoRockets = 4;
    f.Items.MedipackCount = 2;
    f.SelectedItem = kUzi;
    f.SchussAnzahl->Visible = true;
    f.GewahlteWaffe->SetPicture(s.S("GUzi").GetPicture());
    f.Items.HasKey = f.Items.HasFlashlight = true;
    f.Energy = 12;
    f.BrixaEnergiebalken->Width = 12;
    f.Flammen->Visible = true;
    f.Brixa.ShootHeld = f.Brixa.WalkingRight = f.Brixa.WalkingBackwards = f.Brixa.DuckKeyHeld = true;
    // Answers and menu actions are queued before Defeat, so that the dialogs it opens can consume
    // them.
    for (int a : c.Answers) s.platform.Answers.push_back(a);
    if (c.Result == After::MenuLevel2) s.QueueMenuPlay("2");
    if (c.Result == After::Closed) s.QueueMenuEnd();

    f.Defeat(static_cast<game::DefeatKind>(c.Kind));

    EXPECT_EQ(s.reports, c.Reports);
    // The timer must be stopped while any message or dialog is showing; once the defeat is
    // handled, the interval is back at 100.
    for (int interval : s.timerAtReport) EXPECT_EQ(interval, 0);
    EXPECT_FALSE(f.Flammen->Visible);
    EXPECT_FALSE(f.Brixa.ShootHeld || f.Brixa.WalkingRight || f.Brixa.WalkingBackwards || f.Brixa.DuckKeyHeld);
    // Every answer refills the energy and takes the key and the flashlight.
    EXPECT_EQ(f.Energy, 200);
    EXPECT_EQ(f.BrixaEnergiebalken->Width, 200);
    EXPECT_FALSE(f.Items.HasKey);
    EXPECT_FALSE(f.Items.HasFlashlight);
    EXPECT_EQ(f.Timer.Interval(), 100);

    switch (c.Result) {
      case After::SameLevelAnew:
        // A retry rebuilds level 3: the heroine is at its start (12, 408), the inventory is
        // emptied and BossChoice stays 1.
        EXPECT_EQ(f.CurrentLevel, 3);
        EXPECT_EQ(s.WorldX(*f.ImageBrixa), 12);
        EXPECT_EQ(s.WorldY(*f.ImageBrixa), 408);
        EXPECT_EQ(f.Weapons.AmmoPistol + f.Weapons.AmmoUzi + f.Weapons.AmmoRifle + f.Weapons.AmmoFlamethrower + f.Weapons.AmmoRockets, 0);
        EXPECT_EQ(f.Items.MedipackCount, 0);
        EXPECT_EQ(f.SelectedItem, kNoItem);
        EXPECT_FALSE(f.SchussAnzahl->Visible);
        EXPECT_EQ(f.GewahlteWaffe->GetPicture().Source, "KeineGewahlteWaffe");
        EXPECT_EQ(s.Kim().BossChoice, 1);
        EXPECT_FALSE(f.Closed());
        break;
      case After::MenuLevel2:
        // The menu plays level 2, which has 116 blocks and starts the heroine at x 30; BossChoice
        // becomes 2.
        EXPECT_EQ(f.CurrentLevel, 2);
        EXPECT_EQ(f.BlockCount, 116);
        EXPECT_EQ(s.WorldX(*f.ImageBrixa), 30);
        EXPECT_EQ(f.Weapons.AmmoPistol + f.Weapons.AmmoUzi + f.Weapons.AmmoRifle + f.Weapons.AmmoFlamethrower + f.Weapons.AmmoRockets, 0);
        EXPECT_EQ(f.Items.MedipackCount, 0);  // cleared by the menu's start
        EXPECT_EQ(f.SelectedItem, kNoItem);
        EXPECT_EQ(f.GewahlteWaffe->GetPicture().Source, "KeineGewahlteWaffe");
        EXPECT_EQ(s.Kim().BossChoice, 2);
        EXPECT_FALSE(f.Closed());
        break;
      case After::Closed:
        EXPECT_TRUE(f.Closed());
        EXPECT_EQ(s.Kim().BossChoice, 2);
        break;
      case After::Unchanged:
        // A cancel leaves the position, level, inventory and weapon picture as the game had them.
        EXPECT_EQ(f.CurrentLevel, 3);
        EXPECT_EQ(f.ImageBrixa->Left, 500);
        EXPECT_EQ(f.ImageBrixa->Top, 300);
        EXPECT_EQ(f.Weapons.AmmoUzi, 4);
        EXPECT_EQ(f.Items.MedipackCount, 2);
        EXPECT_EQ(f.SelectedItem, kUzi);
        EXPECT_EQ(f.GewahlteWaffe->GetPicture().Source, "GUzi");
        EXPECT_EQ(s.Kim().BossChoice, 1);
        EXPECT_FALSE(f.Closed());
        break;
    }
  }
}

// After a cancel, difficulty 1 gives 300 and 3 gives 100, while difficulty 0 keeps the old 12.
// Answering Yes rebuilds level 2, which gives 200. The bar's width follows the energy in every
// row.
TEST(Defeat, EnergyAfterwardsFollowsTheDifficulty) {
  struct Row {
    int Difficulty;
    int Answer;
    int Energy;
  } rows[] = {
      {1, ui::mrCancel, 300}, {3, ui::mrCancel, 100},
      {0, ui::mrCancel, 12},  // unknown difficulty: the energy stays as it was
      {0, ui::mrYes, 200},    // the rebuilt level's 200
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("difficulty " + std::to_string(r.Difficulty));
    GameSession s;
    TFormBrixa& f = s.F();
    s.Kim().Difficulty = static_cast<std::uint8_t>(r.Difficulty);
    s.Build(2);
    f.Energy = 12;
    s.platform.Answers.push_back(r.Answer);
    f.Defeat(game::DefeatKind::Asked);
    EXPECT_EQ(f.Energy, r.Energy);
    EXPECT_EQ(f.BrixaEnergiebalken->Width, r.Energy);
  }
}

// In level 4, a fuse 0 or less wide selects the dynamite text, and 5 wide selects the usual text.
// Level 3 always uses the usual text. No answer is queued, yet the first report is expected to
// show Yes.
TEST(Defeat, LosingInLevelFourNamesTheDynamiteOnlyWhenTheFuseIsBurnt) {
  struct Row {
    int Level;
    int FuseWidth;
    std::string Text;
  } rows[] = {
      {4, 0, kDynamite},
      {4, -3, kDynamite},
      {4, 5, kLost},
      {3, 0, kLost},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.Level) + " fuse " + std::to_string(r.FuseWidth));
    GameSession s;
    TFormBrixa& f = s.F();
    s.Build(r.Level);
    s.S("Zundschnur").Width = r.FuseWidth;
    f.Defeat(game::DefeatKind::Lost);
    // The assertion ends this row before reports[0] is read from an empty list.
    ASSERT_FALSE(s.reports.empty());
    EXPECT_EQ(s.reports[0], Msg("Info", r.Text, "Yes"));
  }
}

// The heroine has 4 energy and the touching alien takes 5 per tick, so a single tick ends her.
// Exactly two reports must follow, the question and the menu, and the menu's replay of level 1
// brings the energy back to 200.
TEST(Defeat, RunningOutOfEnergyInATickAsksOnce) {
  GameSession s;
  TFormBrixa& f = s.F();
  s.Build(1);
  f.Energy = 4;
  f.ImageBrixa->Left = 300;
  f.ImageBrixa->Top = 100;
  f.Foes.Aliens[1]->Left = 280;  // touching her: 5 per tick
  f.Foes.Aliens[1]->Top = 90;
  s.platform.Answers.push_back(ui::mrNo);  // back to the menu, which plays level 1 again
  s.QueueMenuPlay("1");
  s.Tick();
  ASSERT_EQ(s.reports.size(), 2u);
  EXPECT_EQ(s.reports[0], Msg("Info", kLost, "No"));
  EXPECT_EQ(f.Energy, 200);
  EXPECT_EQ(f.CurrentLevel, 1);
}

}  // namespace
}  // namespace game::testing
