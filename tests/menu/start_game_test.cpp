// Spielen: which name and level combinations are refused with which message, which start
// the game, and what a new profile puts into the save record and the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_session.h"
#include "savefile/save_data.h"

namespace menu::testing {
namespace {

using Lines = std::vector<std::string>;

// Every refusal leaves the menu open, the record and the file untouched and the game's
// choice unset.
TEST(StartGame, RefusalsNameTheirReason) {
  const std::string kLevel = "Sie müssen ein Level wählen.";
  const std::string kName = "Sie müssen einen Namen eingeben.";
  const std::string kBoth = "Sie müssen einen Namen und ein Level eingeben.";
  const std::string kNotAllowed = "Level nicht erlaubt !";
  const struct {
    const char* name;
    const char* level;
    std::string message;
  } cases[] = {
      {"Kim", "", kLevel},
      {"Kim", "Level", kLevel},        // no digit in it
      {"Kim", " Training", kLevel},    // only the exact word counts as training
      {"Kim", "training", kLevel},
      {"", "1", kName},
      {"", "Training", kName},
      {"", "", kBoth},
      {"", "abc", kBoth},
      // Kim has reached level 4.
      {"Kim", "5", kNotAllowed},
      {"Kim", "Level 10", kNotAllowed},
      {"Kim", "007", kNotAllowed},
      {"Kim", "-5", kNotAllowed},      // the minus is no digit: this is level 5
      // Numbers too large for any integer, or that would wrap round to an allowed level.
      {"Kim", "4294967298", kNotAllowed},
      {"Kim", "258", kNotAllowed},
      {"Kim", "99999999999999999999999999999999", kNotAllowed},
      // A damaged file's MaxLevel counts as the nearest of 0 and 10.
      {"Bob", "11", kNotAllowed},      // Bob: 77
      {"Eve", "1", kNotAllowed},       // Eve: -5
      // A new name may start only in training or level 1.
      {"Neu", "2", kNotAllowed},
      {"kim", "2", kNotAllowed},       // another letter case is another name
      {"Neu", "Level 10", kNotAllowed},
      {"Neu", "4294967297", kNotAllowed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("name \"") + c.name + "\", level \"" + c.level + "\"");
    MenuSession s;
    s.Profile(1, "Kim", 4);
    s.Profile(2, "Bob", 77);
    s.Profile(3, "Eve", -5);
    s.state.CurrentPlayer = 7;
    const savefile::TSaveData before = s.state.SaveData;

    s.Play(c.name, c.level);

    EXPECT_EQ(s.messages, Lines{InfoLine(c.message)});
    EXPECT_EQ(s.Menu().ModalResult, ui::mrNone);
    EXPECT_TRUE(s.state.SaveData == before);
    EXPECT_FALSE(s.Saved());
    EXPECT_EQ(s.level, 99);
    EXPECT_EQ(s.state.MedipackCount, 5);
  }
}

TEST(StartGame, KnownProfilePlaysAnyLevelItReached) {
  const struct {
    const char* name;
    const char* level;
    int slot;
    int startLevel;
  } cases[] = {
      {"Kim", "4", 2, 4},
      {"Kim", "Level 3", 2, 3},
      {"Kim", "Training", 2, 0},
      {"Kim", "0", 2, 0},
      {"Kim", "00000000000000000000000000003", 2, 3},  // leading zeros are no large number
      {"Ada", "Training", 4, 0},
      {"Bob", "10", 5, 10},                            // 77 in the file counts as 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("name \"") + c.name + "\", level \"" + c.level + "\"");
    MenuSession s;
    s.Profile(2, "Kim", 4);
    s.Profile(4, "Ada", 0);
    s.Profile(5, "Bob", 77);
    const savefile::TSaveData before = s.state.SaveData;

    s.Play(c.name, c.level);

    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.Menu().ModalResult, ui::mrOk);
    EXPECT_EQ(s.level, c.startLevel);
    EXPECT_EQ(s.state.CurrentPlayer, c.slot);
    EXPECT_EQ(s.state.MedipackCount, 0);
    // Playing an existing profile changes nothing worth saving.
    EXPECT_TRUE(s.state.SaveData == before);
    EXPECT_FALSE(s.Saved());
  }
}

TEST(StartGame, NewNameCreatesProfileInLowestFreeSlot) {
  const std::string umlauts25 = "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜä";
  const struct {
    std::string typed;
    const char* level;
    std::string stored;
    int startLevel;
  } cases[] = {
      {"Kim", "1", "Kim", 1},
      {"Kim", "Training", "Kim", 0},
      {"Kim", "Level 1", "Kim", 1},
      {"Abcdefghijklmnopqrstuvwxy", "1", "Abcdefghijklmnopqrst", 1},
      // Cut by characters: twenty umlauts are forty bytes of UTF-8.
      {umlauts25, "1", umlauts25.substr(0, 40), 1},
      {"Anna", "0", "Anna", 0},  // "Anna" exists in slot 1 only as "anna"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("name \"" + c.typed + "\", level \"" + c.level + "\"");
    MenuSession s;
    s.Profile(1, "anna", 5);
    s.Profile(2, "Ben", 2);
    // Slot 3 once belonged to a deleted profile: its other bytes are still there.
    savefile::TPlayerSlot& old = s.state.SaveData.Slot(3);
    old.BossChoice = 3;
    old.BossPicture = "C:\\Bilder\\boss.bmp";
    old.Difficulty = 3;
    old.BossTransparent = 1;
    s.Profile(5, "Cem", 1);

    s.Play(c.typed, c.level);

    EXPECT_TRUE(s.messages.empty());
    EXPECT_EQ(s.Menu().ModalResult, ui::mrOk);
    EXPECT_EQ(s.level, c.startLevel);
    EXPECT_EQ(s.state.CurrentPlayer, 3);
    EXPECT_EQ(s.state.MedipackCount, 0);
    const savefile::TPlayerSlot& made = s.state.SaveData.Slot(3);
    EXPECT_EQ(made.Name, c.stored);
    EXPECT_EQ(made.MaxLevel, c.startLevel);
    EXPECT_EQ(made.BossChoice, 1);
    EXPECT_EQ(made.Difficulty, 2);
    EXPECT_EQ(made.BossPicture, "C:\\Bilder\\boss.bmp");
    EXPECT_EQ(made.BossTransparent, 1);
    EXPECT_EQ(s.state.SaveData.Slot(4), savefile::TPlayerSlot{});
    EXPECT_TRUE(s.ReadBack() == s.state.SaveData);
  }
}

TEST(StartGame, NewProfileGivesAnUnsetSpeedItsDefault) {
  const struct {
    int before, after;
  } cases[] = {{0, 2}, {1, 1}, {3, 3}, {200, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.before));
    MenuSession s;
    s.state.SaveData.Speed = static_cast<std::uint8_t>(c.before);
    s.Play("Kim", "1");
    EXPECT_EQ(s.state.SaveData.Speed, c.after);
    EXPECT_EQ(s.ReadBack().Speed, c.after);
  }
}

TEST(StartGame, FullRecordRefusesNewNameOnlyAfterLevelCheck) {
  const struct {
    const char* name;
    const char* level;
    Lines messages;
    int result;
  } cases[] = {
      {"Neu", "1", {InfoLine("Schon 10 Spieler gespeichert.")}, ui::mrNone},
      {"Neu", "Training", {InfoLine("Schon 10 Spieler gespeichert.")}, ui::mrNone},
      {"Neu", "2", {InfoLine("Level nicht erlaubt !")}, ui::mrNone},
      {"Spieler10", "1", {}, ui::mrOk},  // the existing profiles still play
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("name \"") + c.name + "\", level \"" + c.level + "\"");
    MenuSession s;
    s.FillAllSlots();
    const savefile::TSaveData before = s.state.SaveData;
    s.Play(c.name, c.level);
    EXPECT_EQ(s.messages, c.messages);
    EXPECT_EQ(s.Menu().ModalResult, c.result);
    EXPECT_TRUE(s.state.SaveData == before);
    EXPECT_FALSE(s.Saved());
  }
}

TEST(StartGame, FailedSaveIsReportedAndTheGameStartsAnyway) {
  MenuSession s;
  s.savePath = s.folder / "fehlt" / "Brixa.dat";
  s.Play("Kim", "1");
  EXPECT_EQ(s.messages, Lines{InfoLine("Fehler beim Speichern.")});
  EXPECT_EQ(s.Menu().ModalResult, ui::mrOk);
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.state.CurrentPlayer, 1);
  EXPECT_EQ(s.state.SaveData.Slot(1).Name, "Kim");  // the profile lives on in memory
  EXPECT_FALSE(fs::exists(s.savePath));
}

TEST(StartGame, FirstRunShownAsTheGameShowsIt) {
  // No file yet. Kim types her name, chooses level 1 and plays.
  MenuSession s;
  std::vector<std::string> offered;
  s.Visit([&](TFormBrixaMenu& m) {
    ui::TypeText(*m.ComboBoxName, "Kim");
    EXPECT_TRUE(m.ComboBoxLevel->Enabled);
    offered = m.ComboBoxLevel->Items;
    ui::TypeText(*m.ComboBoxLevel, "1");
    ui::Click(*m.ButtonSpielen);
  });

  EXPECT_EQ(s.ShowModal(), ui::mrOk);

  EXPECT_EQ(offered, (std::vector<std::string>{"Training", "1"}));
  EXPECT_EQ(s.messages, Lines{"DIALOG TFormBrixaMenu"});
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.state.CurrentPlayer, 1);
  EXPECT_EQ(s.state.MedipackCount, 0);
  ASSERT_TRUE(s.Saved());
  EXPECT_EQ(fs::file_size(s.savePath), 1056u);
  const savefile::TSaveData onDisk = s.ReadBack();
  EXPECT_EQ(onDisk.Version, 100);
  EXPECT_EQ(onDisk.Speed, 2);
  EXPECT_EQ(onDisk.KeyBindings, savefile::DefaultKeyBindings);
  EXPECT_EQ(onDisk.Slot(1).Name, "Kim");
  EXPECT_EQ(onDisk.Slot(1).MaxLevel, 1);
  EXPECT_EQ(onDisk.Slot(1).BossChoice, 1);
  EXPECT_EQ(onDisk.Slot(1).Difficulty, 2);
  for (int i = 2; i <= savefile::kSlotCount; ++i) EXPECT_FALSE(onDisk.Slot(i).InUse()) << "slot " << i;
}

TEST(StartGame, AfterAMessageTheNameMustBeChosenAgain) {
  // A closed message box makes the menu active again, which empties the name box: the
  // player who forgot the level is then asked for the name.
  MenuSession s;
  s.Profile(1, "Kim", 2);
  s.Visit([](TFormBrixaMenu& m) { MenuSession::Play(m, "Kim", ""); });
  s.Visit([](TFormBrixaMenu& m) {
    ui::TypeText(*m.ComboBoxLevel, "2");
    ui::Click(*m.ButtonSpielen);
  });
  s.Visit([](TFormBrixaMenu& m) { MenuSession::Play(m, "Kim", "2"); });

  EXPECT_EQ(s.ShowModal(), ui::mrOk);

  EXPECT_EQ(s.messages, (Lines{"DIALOG TFormBrixaMenu", InfoLine("Sie müssen ein Level wählen."),
                               InfoLine("Sie müssen einen Namen eingeben.")}));
  EXPECT_EQ(s.level, 2);
  EXPECT_EQ(s.state.CurrentPlayer, 1);
}

}  // namespace
}  // namespace menu::testing
