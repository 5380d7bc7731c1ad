// Typing or picking a name chooses the profile and offers the levels it may start; the
// menu's activation rebuilds the name list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_session.h"

namespace menu::testing {
namespace {

using Items = std::vector<std::string>;

Items Levels(int last) {
  Items items{"Training"};
  for (int i = 1; i <= last; ++i) items.push_back(std::to_string(i));
  return items;
}

TEST(ChooseProfile, TypedNameSelectsProfileAndItsLevels) {
  const struct {
    const char* typed;
    bool levelBoxEnabled;
    int player;
    Items levels;
  } cases[] = {
      {"Kim", true, 2, Levels(4)},
      {"Ada", true, 4, Levels(0)},      // training only
      {"Max", true, 5, Levels(10)},     // every level
      {"Bob", true, 6, Levels(10)},     // a damaged file's 77 counts as 10
      {"Eve", true, 7, Levels(0)},      // and its -5 as 0
      {"Neu", true, 0, Levels(1)},      // a new name may start in training or level 1
      {"kim", true, 0, Levels(1)},      // names are case-sensitive
      {"Kim ", true, 0, Levels(1)},     // and compared whole
      {"", false, 0, Levels(1)},        // nothing typed: no level to pick, no player
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    MenuSession s;
    s.Profile(2, "Kim", 4);
    s.Profile(4, "Ada", 0);
    s.Profile(5, "Max", 10);
    s.Profile(6, "Bob", 77);
    s.Profile(7, "Eve", -5);
    s.state.CurrentPlayer = 9;  // from an earlier visit of the menu
    TFormBrixaMenu& m = s.Menu();
    m.ComboBoxLevel->Enabled = !c.levelBoxEnabled;
    m.ComboBoxLevel->Caption = "3";  // the level typed for the previous name goes

    ui::TypeText(*m.ComboBoxName, c.typed);

    EXPECT_EQ(m.ComboBoxLevel->Enabled, c.levelBoxEnabled);
    EXPECT_EQ(s.state.CurrentPlayer, c.player);
    EXPECT_EQ(m.ComboBoxLevel->Items, c.levels);
    EXPECT_EQ(m.ComboBoxLevel->Caption, "");
    EXPECT_TRUE(s.messages.empty());
  }
}

TEST(ChooseProfile, FirstEqualSlotWins) {
  MenuSession s;
  s.Profile(3, "Kim", 2);
  s.Profile(8, "Kim", 9);
  ui::TypeText(*s.Menu().ComboBoxName, "Kim");
  EXPECT_EQ(s.state.CurrentPlayer, 3);
  EXPECT_EQ(s.Menu().ComboBoxLevel->Items, Levels(2));
}

TEST(ChooseProfile, FreeSlotIsNobodysProfile) {
  // Free slots have empty names; clearing the name box must not pick one of them.
  MenuSession s;
  s.Profile(1, "Kim", 3);
  ui::TypeText(*s.Menu().ComboBoxName, "Kim");
  ui::TypeText(*s.Menu().ComboBoxName, "");
  EXPECT_EQ(s.state.CurrentPlayer, 0);
}

TEST(ChooseProfile, EmptyNameMatchesNoFreeSlotAnywhere) {
  // A free slot's name is empty too, but an empty name box is no player: the level box
  // closes, Löschen has nobody to ask about (never "Sind Sie sicher  zu löschen?"), and
  // Optionen asks for a player instead of dressing a free slot. Free slots before and
  // after the profile.
  for (const int kimSlot : {1, 4, 10}) {
    SCOPED_TRACE("Kim in slot " + std::to_string(kimSlot));
    MenuSession s;
    s.Profile(kimSlot, "Kim", 3);
    const savefile::TSaveData before = s.state.SaveData;
    TFormBrixaMenu& m = s.Menu();
    ui::TypeText(*m.ComboBoxName, "Kim");
    ui::TypeText(*m.ComboBoxName, "");
    EXPECT_EQ(s.state.CurrentPlayer, 0);
    EXPECT_FALSE(m.ComboBoxLevel->Enabled);
    ui::Click(*m.ButtonLoschen);
    EXPECT_TRUE(s.messages.empty());
    s.platform.Answers = {ui::mrYes};
    ui::Click(*m.ButtonOptions);
    ASSERT_EQ(s.messages.size(), 1u);
    EXPECT_EQ(s.messages[0].rfind("MSG Frage|Wenn Sie einen Spieler", 0), 0u);
    EXPECT_TRUE(s.state.SaveData == before);
    EXPECT_FALSE(s.Saved());
  }
}

TEST(MenuActivation, RefillsNameListInSlotOrderAndEmptiesNameBox) {
  MenuSession s;
  s.Profile(2, "Kim", 4);
  s.Profile(5, "Ada", 0);
  s.Profile(9, "Bob", 1);
  s.state.SaveData.Slot(3).BossPicture = "C:\\alt.bmp";  // stale bytes of a deleted profile
  TFormBrixaMenu& m = s.Menu();
  m.ComboBoxName->Caption = "Kim";
  m.ComboBoxName->Items = {"Weg"};
  m.ComboBoxLevel->Enabled = true;
  m.ComboBoxLevel->Caption = "2";
  m.ComboBoxLevel->Items = Levels(4);
  s.state.CurrentPlayer = 2;

  m.FormActivate();

  EXPECT_EQ(m.ComboBoxName->Caption, "");
  EXPECT_EQ(m.ComboBoxName->Items, (Items{"Kim", "Ada", "Bob"}));
  // Emptying the box from code is no change by the user: the choice and the level box stay.
  EXPECT_EQ(s.state.CurrentPlayer, 2);
  EXPECT_TRUE(m.ComboBoxLevel->Enabled);
  EXPECT_EQ(m.ComboBoxLevel->Caption, "2");
  EXPECT_EQ(m.ComboBoxLevel->Items, Levels(4));
}

TEST(MenuActivation, ShowingTheMenuListsTheProfiles) {
  MenuSession s;
  s.Profile(1, "Kim", 1);
  Items seen;
  s.Visit([&](TFormBrixaMenu& m) { seen = m.ComboBoxName->Items; });
  EXPECT_EQ(s.ShowModal(), ui::mrCancel);  // no visit pressed anything that closes it
  EXPECT_EQ(seen, Items{"Kim"});
}

TEST(ChooseProfile, CutLongNameIsFoundOnlyByItsStoredForm) {
  // A 25-character name is stored as 20; typing all 25 again is a new name, picking the
  // stored one from the list finds the profile.
  const std::string typed = "Abcdefghijklmnopqrstuvwxy";
  const std::string stored = typed.substr(0, 20);
  MenuSession s;
  s.Profile(1, stored, 3);
  TFormBrixaMenu& m = s.Menu();
  ui::TypeText(*m.ComboBoxName, typed);
  EXPECT_EQ(s.state.CurrentPlayer, 0);
  ui::TypeText(*m.ComboBoxName, stored);
  EXPECT_EQ(s.state.CurrentPlayer, 1);
  EXPECT_EQ(m.ComboBoxLevel->Items, Levels(3));
}

// The save file holds names in Windows-1252: what it cannot store never enters the box, so a
// profile is saved and found again under exactly the name it shows.
TEST(ChooseProfile, TheNameBoxTakesOnlyWhatTheSaveFileCanHold) {
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"Łeon", "eon"},                     // Polish L with stroke
      {"Jürgen €", "Jürgen €"},            // umlaut and euro sign are in the code page
      {"Kim 😀", "Kim "},                   // outside the code page entirely
      {"Ψυχή", ""},                        // nothing left: no name
      {"Wer?", "Wer?"},                    // a typed question mark stays
      {"a\xff\xfe b", "a b"},              // malformed UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    MenuSession s;
    ui::TypeText(*s.Menu().ComboBoxName, c.typed);
    EXPECT_EQ(s.Menu().ComboBoxName->Caption, c.kept);
    EXPECT_EQ(s.Menu().ComboBoxLevel->Enabled, !std::string(c.kept).empty());
  }

  // Played and saved, the name comes back unchanged after a restart.
  MenuSession s;
  s.Play("Łeon", "1");
  EXPECT_EQ(s.ReadBack().Slot(1).Name, "eon");
  EXPECT_EQ(s.state.CurrentPlayer, 1);
}

}  // namespace
}  // namespace menu::testing
