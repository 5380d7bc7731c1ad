// Löschen, Optionen and Ende.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_session.h"

namespace menu::testing {
namespace {

using Lines = std::vector<std::string>;
using Items = std::vector<std::string>;

// Kim in slot 2 between two other profiles, with settings of her own.
void AddKimBetweenOthers(MenuSession& s) {
  // Ada in slot 1, Kim in slot 2 and Bob in slot 3, so deleting Kim leaves profiles on both sides
  // of her slot.
  s.Profile(1, "Ada", 1);
  // Profile returns a reference to the slot, so Kim's extra settings are written straight into the
  // save data.
  savefile::TPlayerSlot& kim = s.Profile(2, "Kim", 4);
  kim.BossChoice = 3;
  kim.BossPicture = "C:\\boss.bmp";
  kim.Difficulty = 3;
  kim.BossTransparent = 1;
  s.Profile(3, "Bob", 2);
}

TEST(DeleteProfile, AsksAndDeletesOnlyOnYes) {
  const struct {
    int answer;
    bool deleted;
  } cases[] = {{ui::mrYes, true}, {ui::mrNo, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deleted ? "Yes" : "No");
    MenuSession s;
    AddKimBetweenOthers(s);
    // A copy of Kim's slot, compared whole with the slot after the answer No.
    const savefile::TPlayerSlot kimBefore = s.state.SaveData.Slot(2);
    TFormBrixaMenu& m = s.Menu();
    // Activation fills the name list in slot order; typing "Kim" then chooses slot 2.
    m.FormActivate();
    ui::TypeText(*m.ComboBoxName, "Kim");
    // The platform gives the queued answer to the question that the click asks.
    s.platform.Answers = {c.answer};

    ui::Click(*m.ButtonLoschen);

    // Each message line is the title, the text and the answer, joined by '|'.
    EXPECT_EQ(s.messages,
              Lines{std::string("MSG Warnung!|Sind Sie sicher Kim zu löschen?|") + (c.deleted ? "Yes" : "No")});
    EXPECT_EQ(s.state.CurrentPlayer, 2);  // left for the next Spielen or Optionen to decide
    const savefile::TPlayerSlot& kim = s.state.SaveData.Slot(2);
    if (c.deleted) {
      // Deleting only takes the slot out of use and sets MaxLevel to 0.
      EXPECT_FALSE(kim.InUse());
      EXPECT_EQ(kim.MaxLevel, 0);
      // The rest of the slot stays until a new profile reuses it.
      EXPECT_EQ(kim.BossChoice, 3);
      EXPECT_EQ(kim.BossPicture, "C:\\boss.bmp");
      EXPECT_EQ(kim.Difficulty, 3);
      EXPECT_EQ(kim.BossTransparent, 1);
      // The file read back equals the data in memory, so the deletion was saved.
      EXPECT_TRUE(s.ReadBack() == s.state.SaveData);
      EXPECT_EQ(m.ComboBoxName->Caption, "");
      // The name list is rebuilt without Kim, the other profiles still in slot order.
      EXPECT_EQ(m.ComboBoxName->Items, (Items{"Ada", "Bob"}));
      EXPECT_FALSE(m.ComboBoxLevel->Enabled);
      EXPECT_EQ(m.ComboBoxLevel->Caption, "");
      EXPECT_TRUE(m.ComboBoxLevel->Items.empty());
    } else {
      EXPECT_EQ(kim, kimBefore);
      EXPECT_FALSE(s.Saved());
      EXPECT_EQ(m.ComboBoxName->Caption, "Kim");
      EXPECT_TRUE(m.ComboBoxLevel->Enabled);
    }
  }
}

TEST(DeleteProfile, NameThatIsNoProfileDeletesNothingAndAsksNothing) {
  // A name in the wrong case, an unknown name and an empty name all match no profile.
  for (const char* typed : {"kim", "Neu", ""}) {
    SCOPED_TRACE(std::string("typed \"") + typed + "\"");
    MenuSession s;
    AddKimBetweenOthers(s);
    const savefile::TSaveData before = s.state.SaveData;
    ui::TypeText(*s.Menu().ComboBoxName, typed);
    ui::Click(*s.Menu().ButtonLoschen);
    EXPECT_TRUE(s.messages.empty());
    EXPECT_TRUE(s.state.SaveData == before);
    EXPECT_FALSE(s.Saved());
  }
}

TEST(DeleteProfile, FailedSaveIsSilent) {
  MenuSession s;
  AddKimBetweenOthers(s);
  // With no answer queued, the question below is answered Yes; the test expects no further
  // message, and the slot is still cleared in memory.
  s.savePath = s.folder / "fehlt" / "Brixa.dat";
  ui::TypeText(*s.Menu().ComboBoxName, "Kim");
  ui::Click(*s.Menu().ButtonLoschen);
  EXPECT_EQ(s.messages, Lines{"MSG Warnung!|Sind Sie sicher Kim zu löschen?|Yes"});
  EXPECT_FALSE(s.state.SaveData.Slot(2).InUse());
}

TEST(DeleteProfile, SpielenAfterwardsAsksForAName) {
  const struct {
    const char* levelTyped;
    std::string message;
  } cases[] = {
      {"", "Sie müssen einen Namen und ein Level eingeben."},
      {"1", "Sie müssen einen Namen eingeben."},
  };
  // With no level typed the message asks for a name and a level; with "1" it asks only for the
  // name.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("level \"") + c.levelTyped + "\"");
    MenuSession s;
    AddKimBetweenOthers(s);
    s.Visit([&](TFormBrixaMenu& m) {
      ui::TypeText(*m.ComboBoxName, "Kim");
      ui::Click(*m.ButtonLoschen);
      ui::TypeText(*m.ComboBoxLevel, c.levelTyped);
      ui::Click(*m.ButtonSpielen);
    });
    // No click in the visit closes the menu, so ShowModal returns mrCancel and the level stays at
    // 99.
    EXPECT_EQ(s.ShowModal(), ui::mrCancel);
    EXPECT_EQ(s.messages, (Lines{"DIALOG TFormBrixaMenu", "MSG Warnung!|Sind Sie sicher Kim zu löschen?|Yes",
                                 InfoLine(c.message)}));
    EXPECT_EQ(s.level, 99);
  }
}

TEST(ButtonOptions, ProfileGetsThePersonAsBossWithoutQuestion) {
  // The profile is the one chosen now, or the one of an earlier visit of the menu: the name
  // box is empty again after every activation, but the choice stays.
  for (const bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "typed now" : "chosen earlier");
    MenuSession s;
    AddKimBetweenOthers(s);
    s.Menu().FormActivate();
    if (typed)
      ui::TypeText(*s.Menu().ComboBoxName, "Kim");
    else
      s.state.CurrentPlayer = 2;
    ui::Click(*s.Menu().ButtonOptions);
    EXPECT_EQ(s.messages, Lines{"DIALOG TFormOptions"});
    // Kim's BossChoice goes from 3 to 2 without a question; Ada's slot keeps 0.
    EXPECT_EQ(s.state.SaveData.Slot(2).BossChoice, 2);
    EXPECT_EQ(s.state.SaveData.Slot(1).BossChoice, 0);
    EXPECT_TRUE(s.Saved());  // the options dialog stores its settings when it closes
  }
}

TEST(ButtonOptions, WithoutProfileAsksWhetherToChooseOne) {
  const std::string question =
      "MSG Frage|Wenn Sie einen Spieler auswählen\\rhaben Sie mehr Optionen\\rWollen Sie einen auswählen?|";
  const struct {
    const char* typed;
    int answer;
    const char* answerName;
  } cases[] = {
      {"Neu", ui::mrYes, "Yes"},
      {"Neu", ui::mrNo, "No"},
      {"", ui::mrNo, "No"},
      {"kim", ui::mrYes, "Yes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\", answer " + c.answerName);
    MenuSession s;
    AddKimBetweenOthers(s);
    s.state.CurrentPlayer = 2;
    const savefile::TSaveData before = s.state.SaveData;
    ui::TypeText(*s.Menu().ComboBoxName, c.typed);
    s.platform.Answers = {c.answer};
    ui::Click(*s.Menu().ButtonOptions);
    // No: the options open without a profile, which changes nothing of the profiles.
    Lines expected{question + c.answerName};
    // Only the answer No opens the options dialog.
    if (c.answer == ui::mrNo) expected.push_back("DIALOG TFormOptions");
    EXPECT_EQ(s.messages, expected);
    EXPECT_TRUE(s.state.SaveData == before);
    // Typing a name that is no profile clears the choice of 2 made before, whatever the answer.
    EXPECT_EQ(s.state.CurrentPlayer, 0);
  }
}

TEST(ButtonEnde, ClosesWithCancelAndChoosesNothing) {
  MenuSession s;
  AddKimBetweenOthers(s);
  s.state.CurrentPlayer = 3;
  s.Visit([](TFormBrixaMenu& m) {
    ui::TypeText(*m.ComboBoxName, "Kim");
    ui::TypeText(*m.ComboBoxLevel, "2");
    ui::Click(*m.ButtonEnde);
  });
  const savefile::TSaveData before = s.state.SaveData;
  // Ende closes the menu with mrCancel: no level is set, MedipackCount stays at 5, and nothing is
  // changed or saved.
  EXPECT_EQ(s.ShowModal(), ui::mrCancel);
  EXPECT_EQ(s.level, 99);
  EXPECT_EQ(s.state.MedipackCount, 5);
  EXPECT_TRUE(s.state.SaveData == before);
  EXPECT_FALSE(s.Saved());
}

}  // namespace
}  // namespace menu::testing
