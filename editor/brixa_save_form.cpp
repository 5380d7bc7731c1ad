#include "editor/brixa_save_form.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "dialogs/form_kit.h"
#include "editor/editor_credits.h"
#include "savefile/cp1252.h"
#include "savefile/save_file.h"
#include "ui/platform.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFilter = "Brixa Savegames|*.dat";
constexpr const char* kTraining = "Training";
constexpr int kHighestLevel = 10;
// Message boxes without a caption of their own carry the program's title.
constexpr const char* kTitle = "BrixaSave";

ui::Label& PlaceLabel(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                      const char* text) {
  ui::Label& l = dialogs::AddLabel(form, name, parent, left, top, text);
  l.TextFont.Height = 13;
  l.UpdateSize();
  return l;
}

ui::ComboBox& PlaceCombo(ui::Form& form, const char* name, ui::Control* parent, int left, int top) {
  auto& c = form.Add<ui::ComboBox>(name);
  c.Parent = parent;
  c.Left = left;
  c.Top = top;
  c.Width = 145;
  c.Height = 21;
  return c;
}

ui::ComboBox& Combo(ui::Form& form, const char* name) { return *static_cast<ui::ComboBox*>(form.Find(name)); }

// The size the file has, or -1 when it has none (missing, a folder, unreadable).
std::intmax_t RegularFileSize(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return -1;
  const auto size = fs::file_size(path, ec);
  return ec ? -1 : std::intmax_t(size);
}

}  // namespace

int LevelOfText(const std::string& text) {
  if (text == kTraining) return 0;
  if (text.empty() || text.size() > 2) return -1;
  int level = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    level = level * 10 + (ch - '0');
  }
  return level >= 1 && level <= kHighestLevel ? level : -1;
}

TFormBrixaSave::TFormBrixaSave(ui::Platform& platform, fs::path startFile)
    : ui::Form(platform, "TFormBrixaSave"), startFile_(std::move(startFile)) {
  Caption = "Brixa Savegames";
  SetWidth(225);
  SetHeight(194);
  Left = 203;
  Top = 213;

  auto& set = dialogs::AddGroupBox(*this, "GroupBoxSet", nullptr, 0, 0, 225, 81, "");
  PlaceLabel(*this, "LabelName", &set, 16, 20, "Name:");
  auto& name = PlaceCombo(*this, "ComboBoxName", &set, 72, 20);
  name.OnChange = [this] { ComboBoxNameChange(); };
  name.OnExit = [this] { ComboBoxNameExit(); };
  PlaceLabel(*this, "LabelLevel", &set, 16, 50, "Level:");
  auto& level = PlaceCombo(*this, "ComboBoxLevel", &set, 72, 48);
  level.Enabled = false;
  level.OnChange = [this] { ComboBoxLevelChange(); };
  level.OnExit = [this] { ComboBoxLevelExit(); };

  auto& files = dialogs::AddGroupBox(*this, "GroupBox1", nullptr, 0, 82, 225, 70, "");
  auto& load = dialogs::AddButton(*this, "ButtonLoad", &files, 25, 23, 80, 25, "", "Lade Spielstand");
  load.Glyph = ui::Glyph::Folder;
  load.OnClick = [this] { ButtonLoadClick(); };
  auto& save = dialogs::AddButton(*this, "BitBtn1", &files, 120, 23, 80, 25, "", "Speicher Spielstand");
  save.Glyph = ui::Glyph::Floppy;
  save.OnClick = [this] { BitBtn1Click(); };
  dialogs::AddButton(*this, "ButtonInfo", nullptr, 25, 160, 80, 25, "&Info").OnClick = [this] { ButtonInfoClick(); };
  dialogs::AddButton(*this, "ButtonEnde", nullptr, 120, 160, 80, 25, "&Ende").OnClick = [this] { ButtonEndeClick(); };

  OnActivate = [this] {
    if (!shown_) {
      shown_ = true;
      FormShow();
    }
  };
  OnClose = [this] { FormClose(); };
}

void TFormBrixaSave::FormShow() {
  CreditsOnClose = true;
  // The game's file when it is there. Without it there is nothing to open: the folder it
  // would be in is named, and nothing counts as loaded, so that no save writes a record of
  // zeros (a game without keys) where the game will look for its file.
  std::error_code ec;
  const bool there = !startFile_.empty() && fs::exists(startFile_, ec);
  CurrentFileName = there ? startFile_ : startFile_.parent_path();
  LoadCurrentFile();
  FileLoaded = there;
}

void TFormBrixaSave::LoadCurrentFile() {
  auto& name = Combo(*this, "ComboBoxName");
  name.Caption.clear();
  name.Items.clear();
  const bool read = savefile::ReadSaveFileStrict(CurrentFileName, SaveData);
  if (!read) SaveData = savefile::TSaveData{};
  // A longer file reads as its first 1056 bytes, but writing would cut off the rest: it is
  // no plain save either.
  const std::intmax_t size = RegularFileSize(CurrentFileName);
  FileRefused = size >= 0 && (!read || size != std::intmax_t(savefile::kRecordSize));
  for (const auto& slot : SaveData.Slots)
    if (slot.InUse()) name.Items.push_back(slot.Name);
  FileLoaded = true;
  UnsavedChanges = false;
  ShowOpenFile();
}

void TFormBrixaSave::ShowOpenFile() {
  // The open file's name heads the profiles; the whole path is its hint.
  ui::Control& set = *Find("GroupBoxSet");
  std::error_code ec;
  const bool file = fs::is_regular_file(CurrentFileName, ec);
  set.Caption = file ? CurrentFileName.filename().string() : std::string();
  set.Hint = file ? CurrentFileName.string() : std::string();
}

void TFormBrixaSave::ButtonLoadClick() {
  const auto chosen = platform().FileOpen(kFilter);
  if (!chosen) return;
  CurrentFileName = *chosen;
  LoadCurrentFile();
  SelectedSlot = 0;
  auto& level = Combo(*this, "ComboBoxLevel");
  level.Enabled = false;
  level.Caption.clear();
  level.Items.clear();
}

void TFormBrixaSave::ComboBoxNameChange() {
  const std::string& text = Combo(*this, "ComboBoxName").Caption;
  auto& level = Combo(*this, "ComboBoxLevel");
  level.Caption.clear();
  level.Items.clear();
  if (text.empty()) {
    level.Enabled = false;
    return;
  }
  level.Enabled = true;
  level.Items.push_back(kTraining);
  for (int i = 1; i <= kHighestLevel; ++i) level.Items.push_back(std::to_string(i));
  SelectedSlot = 0;
  for (int i = 1; i <= savefile::kSlotCount && SelectedSlot == 0; ++i)
    if (SaveData.Slot(i).Name == text) SelectedSlot = i;
  if (SelectedSlot != 0) {
    const int max = SaveData.Slot(SelectedSlot).MaxLevel;
    level.Caption = max == 0 ? kTraining : std::to_string(max);
  }
}

void TFormBrixaSave::ComboBoxNameExit() {
  const std::string text = Combo(*this, "ComboBoxName").Caption;
  // An empty text equals the name of a free slot, so leaving an empty box asks nothing.
  for (const auto& slot : SaveData.Slots)
    if (slot.Name == text) return;
  if (platform().MessageBox("Frage?", "Wollen Sie den Spieler " + text + " einfügen?", ui::Buttons::YesNo) !=
      ui::mrYes)
    return;
  Combo(*this, "ComboBoxLevel").Enabled = true;
  int free = 0;
  for (int i = 1; i <= savefile::kSlotCount && free == 0; ++i)
    if (!SaveData.Slot(i).InUse()) free = i;
  if (free == 0) {
    platform().MessageBox("Info", "Schon 10 Spieler gespeichert.", ui::Buttons::Ok);
    return;
  }
  savefile::TPlayerSlot& slot = SaveData.Slot(free);
  slot.Name = savefile::Utf8Left(text, savefile::kNameMax);
  slot.MaxLevel = 0;
  SelectedSlot = free;
  UnsavedChanges = true;
  // Without an open file there is nowhere to write; a refused file the user keeps leaves the
  // profile in memory only.
  if (FileLoaded)
    Save();
  else
    platform().MessageBox("Info", "Fehler beim Speichern.", ui::Buttons::Ok);
}

void TFormBrixaSave::ComboBoxLevelChange() {
  if (SelectedSlot == 0) return;
  const int level = LevelOfText(Combo(*this, "ComboBoxLevel").Caption);
  if (level < 0 || SaveData.Slot(SelectedSlot).MaxLevel == level) return;
  SaveData.Slot(SelectedSlot).MaxLevel = level;
  UnsavedChanges = true;
}

void TFormBrixaSave::ComboBoxLevelExit() {
  if (LevelOfText(Combo(*this, "ComboBoxLevel").Caption) < 0)
    platform().MessageBox(kTitle, "Geben sie einen gültigen Wert ein", ui::Buttons::Ok);
}

bool TFormBrixaSave::Save() {
  if (FileRefused) {
    const std::string question = "Die Datei " + CurrentFileName.string() +
                                 " ist kein Brixa-Spielstand.\rWollen Sie sie trotzdem überschreiben?";
    if (platform().MessageBox("Warnung!", question, ui::Buttons::YesNo) != ui::mrYes) {
      UnsavedChanges = false;  // the user chose to keep the file as it is
      return false;
    }
  }
  if (!savefile::WriteSaveFile(CurrentFileName, SaveData)) {
    platform().MessageBox("Info", "Fehler beim Speichern.", ui::Buttons::Ok);
    return false;
  }
  FileRefused = false;  // the file holds a record of ours now
  UnsavedChanges = false;
  return true;
}

void TFormBrixaSave::BitBtn1Click() {
  if (!FileLoaded) {
    platform().MessageBox(kTitle, "Es ist keine Datei zum Speichern geladen.", ui::Buttons::Ok);
    return;
  }
  Save();
}

void TFormBrixaSave::ButtonEndeClick() {
  // A refused file is left as it is: ending is no moment to destroy it, unless the user's
  // own changes would be lost without a word; then Save asks as the floppy button does.
  if (FileLoaded && (!FileRefused || UnsavedChanges)) Save();
  if (ModalResult == ui::mrNone) ModalResult = ui::mrOk;
}

void TFormBrixaSave::ButtonInfoClick() {
  EditorCredits credits(platform());
  platform().ShowModal(credits);
}

void TFormBrixaSave::FormClose() {
  if (!CreditsOnClose) return;
  CreditsOnClose = false;
  ButtonInfoClick();
}

}  // namespace editor
