// The savegame editor driven as a user drives it: profiles listed, the level box, inserting
// profiles, saving, loading, the credits on the way out, and files it must not destroy.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/editor_credits.h"
#include "editor_session.h"

namespace editor::testing {
namespace {

// The report of the credits window, which the editor shows on every way out.
constexpr const char* kCredits = "DIALOG TFormCredits";

// Kim (highest level 4), Ben (training), a free slot 3 left by a deleted profile, Eva (10).
savefile::TSaveData KimAndBen() {
  savefile::TSaveData d = savefile::DefaultSaveData();
  d.Version = 100;
  d.Slot(1).Name = "Kim";
  d.Slot(1).MaxLevel = 4;
  d.Slot(1).BossChoice = 2;
  d.Slot(1).Difficulty = 3;
  d.Slot(2).Name = "Ben";
  d.Slot(2).BossChoice = 1;
  d.Slot(2).Difficulty = 2;
  // Slot 3 has no name, so it counts as free although its boss fields are set.
  d.Slot(3).BossPicture = "/home/kim/alt.bmp";  // stale bytes of a deleted profile
  d.Slot(3).BossChoice = 3;
  d.Slot(3).Difficulty = 1;
  d.Slot(3).BossTransparent = 1;
  d.Slot(4).Name = "Eva";
  d.Slot(4).MaxLevel = 10;
  return d;
}

// Names every free slot P<i>, so all kSlotCount slots are in use and an insertion finds no place.
savefile::TSaveData TenProfiles() {
  savefile::TSaveData d = KimAndBen();
  for (int i = 1; i <= savefile::kSlotCount; ++i)
    if (!d.Slot(i).InUse()) d.Slot(i).Name = "P" + std::to_string(i);
  return d;
}

bool Shown(const Lines& reports, const std::string& line) {
  return std::find(reports.begin(), reports.end(), line) != reports.end();
}

TEST(EditorProfiles, TheGamesFileIsOpenAtStartWithItsProfilesListed) {
  EditorSession s;
  s.WriteRecord(KimAndBen());
  s.Run([&](TFormBrixaSave& f) {
    EXPECT_EQ(f.CurrentFileName, s.savePath);
    EXPECT_EQ(f.Find("GroupBoxSet")->Caption, "Brixa.dat");
    EXPECT_EQ(f.Find("GroupBoxSet")->Hint, s.savePath.string());
    // Only named slots are listed, in slot order; the free slot 3 is skipped.
    EXPECT_EQ(Box(f, "ComboBoxName").Items, (Lines{"Kim", "Ben", "Eva"}));
    // The level box stays disabled until a name is typed.
    EXPECT_FALSE(Box(f, "ComboBoxLevel").Enabled);
  });
}

TEST(EditorProfiles, ChoosingAProfileShowsItsHighestLevel) {
  // name typed -> level box text, selected slot
  const struct {
    const char* Name;
    const char* Level;
    int Slot;
  } rows[] = {
      {"Kim", "4", 1},
      {"Ben", "Training", 2},
      {"Eva", "10", 4},
      {"kim", "", 0},  // names are matched case-sensitively
      {"Ki", "", 0},
  };
  EditorSession s;
  s.WriteRecord(KimAndBen());
  s.Run([&](TFormBrixaSave& f) {
    // The rows run in one window one after another, so each typed name replaces the last; an
    // unknown name selects slot 0 and clears the level text.
    for (const auto& row : rows) {
      Type(f, "ComboBoxName", row.Name);
      EXPECT_EQ(Box(f, "ComboBoxLevel").Caption, row.Level) << row.Name;
      EXPECT_EQ(f.SelectedSlot, row.Slot) << row.Name;
      // The level box is enabled for any non-empty name, with its 11 entries: Training and 1 to
      // 10.
      EXPECT_TRUE(Box(f, "ComboBoxLevel").Enabled) << row.Name;
      EXPECT_EQ(Box(f, "ComboBoxLevel").Items.size(), 11u) << row.Name;
    }
    Type(f, "ComboBoxName", "");
    EXPECT_FALSE(Box(f, "ComboBoxLevel").Enabled);
    EXPECT_TRUE(Box(f, "ComboBoxLevel").Items.empty());
  });
}

TEST(EditorLevel, OnlyTrainingAndLevelsOneToTenAreStoredAndOthersAreRefusedOnLeaving) {
  // text typed into the level box for Kim (4) -> MaxLevel afterwards, message on leaving
  const struct {
    const char* Text;
    int MaxLevel;
    bool Refused;
  } rows[] = {
      {"Training", 0, false}, {"1", 1, false},   {"10", 10, false},  {"11", 4, true},
      {"0", 4, true},         {"", 4, true},     {"-1", 4, true},    {"abc", 4, true},
      {"training", 4, true},  {" 5", 4, true},   {"100", 4, true},
  };
  // Each row runs in a fresh session with Kim's level 4 on file.
  for (const auto& row : rows) {
    EditorSession s;
    s.WriteRecord(KimAndBen());
    s.Run([&](TFormBrixaSave& f) {
      Type(f, "ComboBoxName", "Kim");
      Type(f, "ComboBoxLevel", row.Text);
      // A valid text is taken into memory as it is typed; anything else leaves 4, including
      // lower-case "training" and " 5" with its space.
      EXPECT_EQ(f.SaveData.Slot(1).MaxLevel, row.MaxLevel) << row.Text;
      // The refusal box comes only when the level box is left.
      Leave(f, "ComboBoxLevel");
    });
    EXPECT_EQ(Shown(s.reports, "MSG BrixaSave|Geben sie einen gültigen Wert ein|OK"), row.Refused) << row.Text;
    EXPECT_EQ(s.Stored().Slot(1).MaxLevel, 4) << "the close box does not save: " << row.Text;
  }
}

TEST(EditorLevel, ALevelTypedWithoutAChosenProfileChangesNothing) {
  EditorSession s;
  s.WriteRecord(KimAndBen());
  s.Run([&](TFormBrixaSave& f) {
    Type(f, "ComboBoxName", "Niemand");
    Type(f, "ComboBoxLevel", "7");
    // The typed name matches no profile, so no slot is selected and the level lands nowhere.
    EXPECT_EQ(f.SaveData, KimAndBen());
  });
}

TEST(EditorSaving, TheFloppyAndEndeWriteTheLevelAndNothingElseChanges) {
  // Both buttons must leave the same file.
  for (const char* button : {"BitBtn1", "ButtonEnde"}) {
    EditorSession s;
    s.WriteRecord(KimAndBen());
    const Bytes before = s.FileBytes();
    s.Run([&](TFormBrixaSave& f) {
      Type(f, "ComboBoxName", "Kim");
      ASSERT_TRUE(ui::Select(Box(f, "ComboBoxLevel"), "10"));
      Press(f, button);
    });
    Bytes want = before;
    want[28] = 10;  // Kim's MaxLevel, slot 1
    // Only that one byte may differ from the file as it was before.
    EXPECT_EQ(s.FileBytes(), want) << button;
  }
}

TEST(EditorInsert, ANewNameGoesIntoTheLowestFreeSlotAndIsWrittenAtOnce) {
  EditorSession s;
  s.WriteRecord(KimAndBen());
  s.Run([&](TFormBrixaSave& f) {
    // "kim" matches no name because matching is case-sensitive, so leaving the box offers to
    // insert it.
    Type(f, "ComboBoxName", "kim");
    Leave(f, "ComboBoxName");
    EXPECT_EQ(f.SelectedSlot, 3);
    EXPECT_TRUE(Box(f, "ComboBoxLevel").Enabled);
    // Written before the window closes; the list shows the new name only after a load.
    EXPECT_EQ(s.Stored().Slot(3).Name, "kim");
    EXPECT_EQ(Box(f, "ComboBoxName").Items, (Lines{"Kim", "Ben", "Eva"}));
  });
  // No answer was queued, and the report shows the question answered Yes.
  EXPECT_TRUE(Shown(s.reports, "MSG Frage?|Wollen Sie den Spieler kim einfügen?|Yes"));
  savefile::TSaveData want = KimAndBen();
  want.Slot(3).Name = "kim";  // the stale boss bytes of the slot stay
  EXPECT_EQ(s.Stored(), want);
}

TEST(EditorInsert, NamesAreCutToTwentyCharactersAndKeepTheirUmlauts) {
  const struct {
    const char* Typed;
    const char* Stored;
  } rows[] = {
      {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOPQRST"},  // 21 characters
      {"ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüX", "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöü"},  // 21 characters, 42 bytes of UTF-8
      {"Jürgen", "Jürgen"},
  };
  for (const auto& row : rows) {
    EditorSession s;
    s.WriteRecord(KimAndBen());
    s.Run([&](TFormBrixaSave& f) {
      Type(f, "ComboBoxName", row.Typed);
      Leave(f, "ComboBoxName");
    });
    EXPECT_EQ(s.Stored().Slot(3).Name, row.Stored) << row.Typed;
    // The byte expected is 6 for Jürgen, its count of characters rather than its 7 bytes of UTF-8,
    // and 20 for both cut names.
    EXPECT_EQ(s.FileBytes()[4 + 2 * 104], std::string(row.Stored) == "Jürgen" ? 6 : 20) << row.Typed;
  }
}

TEST(EditorInsert, NoAnswerAKnownNameOrAFullFileStoreNothing) {
  struct Row {
    const char* Case;
    savefile::TSaveData Data;
    const char* Name;
    int Answer;
    const char* Message;  // the last box shown, or nothing
  };
  // A known or empty name asks nothing; ten profiles end in an info box instead of a question.
  const Row rows[] = {
      {"answered No", KimAndBen(), "Neu", ui::mrNo, "MSG Frage?|Wollen Sie den Spieler Neu einfügen?|No"},
      {"a known name", KimAndBen(), "Ben", ui::mrYes, nullptr},
      {"an empty name", KimAndBen(), "", ui::mrYes, nullptr},
      {"ten profiles", TenProfiles(), "Neu", ui::mrYes, "MSG Info|Schon 10 Spieler gespeichert.|OK"},
  };
  for (const Row& row : rows) {
    EditorSession s;
    s.WriteRecord(row.Data);
    const Bytes before = s.FileBytes();
    s.platform.Answers.push_back(row.Answer);
    s.Run([&](TFormBrixaSave& f) {
      Type(f, "ComboBoxName", row.Name);
      Leave(f, "ComboBoxName");
      // Memory stays unchanged as well as the file.
      EXPECT_EQ(f.SaveData, row.Data) << row.Case;
    });
    EXPECT_EQ(s.FileBytes(), before) << row.Case;
    const Lines boxes(s.reports.begin(), s.reports.end() - 1);  // the credits come last
    if (row.Message)
      EXPECT_EQ(boxes.back(), row.Message) << row.Case;
    else
      EXPECT_TRUE(boxes.empty()) << row.Case;
  }
}

// Files the editor's reader cannot take as a save: nothing listed or only what a longer file
// starts with, and never written over without the user's word.
struct RefusedFile {
  const char* Case;
  // File length in bytes: the first two are shorter than the record, the last two start with the
  // whole KimAndBen record.
  std::size_t Size;
  // Whether the editor still lists Kim, Ben and Eva from the record such a file starts with.
  bool ListsKim;
};
const RefusedFile kRefused[] = {
    {"zero-length", 0, false},
    {"one byte short", 1055, false},
    {"one byte long", 1057, true},
    {"another program's data", 2000, true},
};

Bytes RefusedBytes(const RefusedFile& file) {
  const auto record = savefile::Encode(KimAndBen());
  Bytes bytes(record.begin(), record.end());
  // Cuts the record to Size, or pads it with 0x5a bytes up to Size.
  bytes.resize(file.Size, 0x5a);
  return bytes;
}

// "&Ende" never writes over a refused file unasked. Without changes it leaves the file
// byte for byte; a level changed there would be lost without a word, so it asks the floppy
// button's question: No closes without writing, Yes writes a plain save with the level.
TEST(EditorRefusedFile, EndeLeavesItUnlessAChangeWouldBeLostAndTheUserAgrees) {
  const std::string question = "MSG Warnung!|Die Datei %s ist kein Brixa-Spielstand.\\rWollen Sie sie trotzdem überschreiben?|";
  const struct {
    const char* Case;
    const char* Level;  // typed into the level box; nullptr: nothing changed
    int Answer;
  } rows[] = {
      {"unchanged", nullptr, ui::mrNone},
      {"the same level again", "4", ui::mrNone},
      {"a new level, No", "9", ui::mrNo},
      {"a new level, Yes", "9", ui::mrYes},
  };
  // Every refused file meets every row, each in a fresh session.
  for (const auto& file : kRefused)
    for (const auto& row : rows) {
      const std::string what = std::string(file.Case) + ", " + row.Case;
      EditorSession s;
      s.WriteFile(RefusedBytes(file));
      // An answer is queued only for rows that may be asked; the others must show no question.
      if (row.Answer != ui::mrNone) s.platform.Answers = {row.Answer};
      s.Run([&](TFormBrixaSave& f) {
        EXPECT_TRUE(f.FileRefused) << what;
        EXPECT_EQ(Box(f, "ComboBoxName").Items.size(), file.ListsKim ? 3u : 0u) << what;
        Type(f, "ComboBoxName", "Kim");
        if (row.Level) Type(f, "ComboBoxLevel", row.Level);
        Press(f, "ButtonEnde");
      });
      // A cut-off file lists no Kim, so her level changes nothing there; she has 4 already.
      const bool asked = file.ListsKim && row.Level && std::string(row.Level) != "4";
      Lines want;
      if (asked) {
        std::string asked = question;
        // The file's path replaces %s in the expected question.
        asked.replace(asked.find("%s"), 2, s.savePath.string());
        want.push_back(asked + (row.Answer == ui::mrYes ? "Yes" : "No"));
      }
      want.push_back(kCredits);
      EXPECT_EQ(s.reports, want) << what;
      if (asked && row.Answer == ui::mrYes) {
        // Yes writes a full record of kRecordSize bytes in place of the refused file.
        EXPECT_EQ(s.FileBytes().size(), savefile::kRecordSize) << what;
        EXPECT_EQ(s.Stored().Slot(1).MaxLevel, 9) << what;
      } else {
        EXPECT_EQ(s.FileBytes(), RefusedBytes(file)) << what;
      }
    }
}

// Each refused file is saved or inserted into, with the overwrite question answered No or Yes.
TEST(EditorRefusedFile, SavingOrInsertingAsksFirstNamingTheFile) {
  const std::string question = "MSG Warnung!|Die Datei %s ist kein Brixa-Spielstand.\\rWollen Sie sie trotzdem überschreiben?|";
  for (const auto& file : kRefused)
    for (const bool insert : {false, true})
      for (const int answer : {ui::mrNo, ui::mrYes}) {
        EditorSession s;
        s.WriteFile(RefusedBytes(file));
        s.platform.Answers = {ui::mrYes, answer};  // an insertion's own question comes first
        s.Run([&](TFormBrixaSave& f) {
          if (insert) {
            Type(f, "ComboBoxName", "Neu");
            Leave(f, "ComboBoxName");
          } else {
            // Saving asks no insertion question, so its queued Yes is dropped and the overwrite
            // answer comes first.
            s.platform.Answers.pop_front();
            Press(f, "BitBtn1");
          }
          // After No the file stays refused; after Yes it is taken as a save.
          EXPECT_EQ(f.FileRefused, answer == ui::mrNo);
        });
        std::string want = question;
        want.replace(want.find("%s"), 2, s.savePath.string());
        want += answer == ui::mrYes ? "Yes" : "No";
        const std::string what = std::string(file.Case) + (insert ? ", inserting" : ", saving");
        EXPECT_TRUE(Shown(s.reports, want)) << what;
        if (answer == ui::mrNo) {
          EXPECT_EQ(s.FileBytes(), RefusedBytes(file)) << what;
        } else {
          EXPECT_EQ(s.FileBytes().size(), savefile::kRecordSize) << what;
          // With Kim listed, slot 1 keeps her; otherwise an insertion puts Neu in the free slot 1
          // and a plain save leaves slot 1 without a name.
          EXPECT_EQ(s.Stored().Slot(1).Name, file.ListsKim ? "Kim" : (insert ? "Neu" : "")) << what;
        }
      }
}

TEST(EditorRefusedFile, OnceWrittenWithConsentItIsAPlainSave) {
  EditorSession s;
  // 1055 zero bytes, one short of a record, are refused.
  s.WriteFile(Bytes(1055, 0));
  s.Run([&](TFormBrixaSave& f) {
    Press(f, "BitBtn1");  // asked, Yes
    Type(f, "ComboBoxName", "Neu");
    Leave(f, "ComboBoxName");  // asked to insert only
    Press(f, "ButtonEnde");
  });
  // Only the floppy button asks; after its Yes the insertion and Ende write without a second
  // warning.
  EXPECT_EQ(std::count_if(s.reports.begin(), s.reports.end(),
                          [](const std::string& l) { return l.starts_with("MSG Warnung!"); }),
            1);
  EXPECT_EQ(s.Stored().Slot(1).Name, "Neu");
}

TEST(EditorNoFile, WithoutTheGamesFileNothingIsWrittenAndSavingSaysSo) {
  EditorSession s;  // no Brixa.dat in the folder
  s.Run([&](TFormBrixaSave& f) {
    EXPECT_TRUE(Box(f, "ComboBoxName").Items.empty());
    EXPECT_EQ(f.Find("GroupBoxSet")->Caption, "");
    Press(f, "BitBtn1");
    Type(f, "ComboBoxName", "Kim");
    Leave(f, "ComboBoxName");
    // The insertion stays in memory, and its write fails with the info box listed below.
    EXPECT_EQ(f.SaveData.Slot(1).Name, "Kim");  // kept in memory
    Press(f, "ButtonEnde");
  });
  EXPECT_FALSE(fs::exists(s.savePath));
  // Saving without a file says so, the insertion is asked and fails to write, and Ende writes
  // nothing and shows only the credits.
  EXPECT_EQ(s.reports, (Lines{"MSG BrixaSave|Es ist keine Datei zum Speichern geladen.|OK",
                              "MSG Frage?|Wollen Sie den Spieler Kim einfügen?|Yes",
                              "MSG Info|Fehler beim Speichern.|OK", kCredits}));
}

TEST(EditorLoad, TheOpenDialogAsksForSaveFilesAndACancelChangesNothing) {
  EditorSession s;
  s.WriteRecord(KimAndBen());
  const fs::path other = s.folder.path() / "andere.dat";
  savefile::TSaveData ten = TenProfiles();
  ten.Slot(1).Name = "Zehn";
  // A second save file in the folder with ten profiles, the first renamed Zehn.
  s.WriteFile(other, [&] {
    const auto r = savefile::Encode(ten);
    return Bytes(r.begin(), r.end());
  }());
  s.Run([&](TFormBrixaSave& f) {
    Type(f, "ComboBoxName", "Kim");
    // No pick is queued, so the open dialog is cancelled and file and selection stay.
    Press(f, "ButtonLoad");  // cancelled
    EXPECT_EQ(f.SelectedSlot, 1);
    EXPECT_EQ(f.CurrentFileName, s.savePath);
    s.platform.Picks.push_back(other.string());
    Press(f, "ButtonLoad");
    EXPECT_EQ(f.CurrentFileName, other);
    // Loading clears the selection and the name box and lists the new file's ten names.
    EXPECT_EQ(f.SelectedSlot, 0);
    EXPECT_EQ(Box(f, "ComboBoxName").Caption, "");
    EXPECT_EQ(Box(f, "ComboBoxName").Items.front(), "Zehn");
    EXPECT_EQ(Box(f, "ComboBoxName").Items.size(), 10u);
    EXPECT_FALSE(Box(f, "ComboBoxLevel").Enabled);
    EXPECT_EQ(f.Find("GroupBoxSet")->Caption, "andere.dat");
  });
  // Each press shows the open dialog with the same one filter for save files.
  EXPECT_EQ(s.platform.Filters, (Lines{"Brixa Savegames|*.dat", "Brixa Savegames|*.dat"}));
}

TEST(EditorClose, TheCreditsShowOnceOnTheWayOutAndTheCloseBoxDoesNotSave) {
  EditorSession s;
  s.WriteRecord(KimAndBen());
  const Bytes before = s.FileBytes();
  s.Run([&](TFormBrixaSave& f) {
    // Info shows the credits once; the close box shows them again on the way out and saves nothing
    // despite the level typed.
    Press(f, "ButtonInfo");
    Type(f, "ComboBoxName", "Kim");
    Type(f, "ComboBoxLevel", "Training");
  });
  EXPECT_EQ(s.reports, (Lines{kCredits, kCredits}));
  EXPECT_EQ(s.FileBytes(), before);
}

TEST(EditorCredits, CaptionColoursListAndTheLabelsThatClose) {
  ui::headless::HeadlessPlatform platform;
  EditorCredits credits(platform);
  EXPECT_EQ(credits.Find("Label1")->Colour, (ui::Color{192, 192, 192}));
  const std::string& list = credits.Find("MemoCredits")->Caption;
  // Cuts the credits text from "Grafik" up to the next blank line to check that block alone.
  const std::size_t grafik = list.find("Grafik\r\n");
  ASSERT_NE(grafik, std::string::npos);
  EXPECT_EQ(list.substr(grafik, list.find("\r\n\r\n", grafik) - grafik),
            "Grafik\r\n  Brixa-Team\r\n  Lena Kranich");
  for (const char* label : {"Label1", "LabelText"}) {
    // For each label a visit is queued that clicks it; its mouse-down must close the window with
    // mrOk.
    platform.Visits["TFormCredits"].push_back(ui::headless::HeadlessPlatform::Visit([&](ui::Form& f) {
      EXPECT_EQ(f.Caption, "Version 1.00");
      f.Find(label)->OnMouseDown();
      EXPECT_EQ(f.ModalResult, ui::mrOk) << label;
    }));
    // The same credits object is shown once per label.
    EXPECT_EQ(platform.ShowModal(credits), ui::mrOk) << label;
  }
}

}  // namespace
}  // namespace editor::testing
