// The help's cheats page, the credits' caption and colours, the pause screen.

#include <gtest/gtest.h>

#include <set>

#include "dialog_session.h"
#include "dialogs/credits_form.h"
#include "dialogs/help_form.h"
#include "dialogs/pause_form.h"

namespace dialogs::testing {
namespace {

TEST(HelpDialog, CheatsPageReadsTheFileAgain) {
  DialogSession s;
  // The file is written first, and then Speed and the jump binding change in memory only. Opening
  // the cheats page reads the file again, so afterwards they are 2 and 18 as stored, not 3 and 32.
  savefile::WriteSaveFile(s.savePath, s.state.SaveData);
  s.state.SaveData.Speed = 3;  // changed in memory only
  s.state.SaveData.KeyBindings[savefile::kKeyJump] = 32;
  s.Visit("TFormHilfe", [](ui::Form& f) {
    ui::Click(DialogSession::Get<ui::RadioButton>(f, "RadioButtonCheats"));
    EXPECT_TRUE(DialogSession::Get<ui::Memo>(f, "Memo").Caption.starts_with("Die Cheats heissen:"));
  });
  TFormHilfe help(s.platform, s.Context());
  s.platform.ShowModal(help);
  EXPECT_EQ(s.state.SaveData.Speed, 2);
  EXPECT_EQ(s.state.SaveData.KeyBindings[savefile::kKeyJump], 18);
}

TEST(HelpDialog, CheatsPageRefusesBelowLevelTen) {
  // Both players are tried with a highest level of 9. Player 0 gets a message box asking for a
  // player, and the Info page comes back. Player 1 gets the refusal text in the memo.
  for (const int player : {0, 1}) {
    DialogSession s;
    s.state.SaveData.Slot(1).MaxLevel = 9;
    s.state.CurrentPlayer = game::byte(player);
    std::string memo;
    s.Visit("TFormHilfe", [&](ui::Form& f) {
      ui::Click(DialogSession::Get<ui::RadioButton>(f, "RadioButtonCheats"));
      memo = DialogSession::Get<ui::Memo>(f, "Memo").Caption;
    });
    TFormHilfe help(s.platform, s.Context());
    s.platform.ShowModal(help);
    // The report collects every window and box shown, so the expected lines begin with the dialog
    // itself.
    Lines expected{"DIALOG TFormHilfe"};
    if (player == 0) {
      expected.push_back("MSG Brixa|Wählen sie einen Spieler|OK");
      EXPECT_TRUE(memo.starts_with("Brixa ist"));  // the Info page came back with the activation
    } else {
      EXPECT_EQ(memo, "Die Cheats können Sie erst sehen, wenn sie das 10. Level überwunden haben.");
    }
    EXPECT_EQ(s.messages, expected);
  }
}

TEST(Credits, VersionCaption) {
  const struct {
    int Version;
    const char* Caption;
  } cases[] = {{100, "Version 1.00"}, {0, "Version 0."}, {7, "Version 7."}, {123, "Version 1.23"},
               {65535, "Version 6.55"}};
  for (const auto& c : cases) EXPECT_EQ(VersionCaption(c.Version), c.Caption);
}

TEST(Credits, AllFiveSchemesAppearAndYellowHasBlackText) {
  DialogSession s;
  std::set<int> seen;
  // Each of the 60 dialogs may pick its own scheme, and the collected set must end up holding
  // exactly 1 to 5.
  for (int i = 0; i < 60; ++i) {
    s.Visit("TFormCredits", [&](ui::Form& f) {
      auto& credits = static_cast<TFormCredits&>(f);
      seen.insert(credits.Scheme);
      const ui::Control& memo = *f.Find("MemoCredits");
      EXPECT_EQ(memo.Colour, f.Colour);
      if (credits.Scheme == 4) {
        EXPECT_EQ(f.Colour, (ui::Color{255, 255, 0}));
        EXPECT_EQ(memo.TextFont.Colour, ui::kBlack);
      }
      // The click closes the window within the visit, and ShowModal must then return mrOk.
      f.Find("ImageHilfe")->OnMouseDown();  // a click on the title picture closes
    });
    TFormCredits credits(s.platform, s.state.SaveData);
    EXPECT_EQ(s.platform.ShowModal(credits), ui::mrOk);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST(Pause, AnyKeyOrAClickOnTheWordCloses) {
  DialogSession s;
  // One session serves every key, because each visit is queued just before its own ShowModal. Each
  // code must close the pause screen with mrOk.
  for (const int key : {32, 27, 13, 80, 226}) {
    s.Visit("TFormPause", [key](ui::Form& f) { f.OnKeyDown(key); });
    TFormPause pause(s.platform);
    EXPECT_EQ(s.platform.ShowModal(pause), ui::mrOk) << key;
  }
  // A click on the label closes it with mrOk, just as a key does.
  s.Visit("TFormPause", [](ui::Form& f) { f.Find("LabelPause")->OnMouseDown(); });
  TFormPause pause(s.platform);
  EXPECT_EQ(s.platform.ShowModal(pause), ui::mrOk);
}

}  // namespace
}  // namespace dialogs::testing
