#include "menu/brixa_menu.h"

#include <cstddef>
#include <utility>

#include "dialogs/credits_form.h"
#include "dialogs/help_form.h"
#include "dialogs/options_form.h"
#include "dialogs/settings_form.h"
#include "savefile/cp1252.h"
#include "savefile/save_file.h"
#include "ui/form_kit.h"
#include "ui/platform.h"

namespace menu {

namespace {

constexpr int kClientWidth = 240;
constexpr int kClientHeight = 200;
constexpr int kComboHeight = 21;
constexpr int kButtonWidth = 48;
constexpr int kButtonHeight = 25;
constexpr int kLabelFontHeight = 13;
constexpr int kSettingsButtonWidth = 64;

// The highest level there is; every number above it is refused alike.
constexpr int kLastLevel = 10;

// The level box holds at most this many characters; anything after them is not looked at.
constexpr std::size_t kLevelTextMax = 255;

// The number of a digit string. Since every number above the last level is refused the same
// way, counting stops just above it: a long digit string can neither overflow nor wrap round
// to a small level that would then be allowed ("4294967298", "258").
int LevelNumber(const std::string& digits) {
  int value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kLastLevel) return kLastLevel + 1;
  }
  return value;
}

}  // namespace

std::string KeepDigits(const std::string& text) {
  std::string digits;
  std::size_t characters = 0;
  for (char c : text) {
    // Counting characters, not bytes: a UTF-8 continuation byte belongs to the one before.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > kLevelTextMax) break;
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

TFormBrixaMenu::TFormBrixaMenu(ui::Platform& platform, MenuTargets targets)
    : ui::Form(platform, "TFormBrixaMenu"), state_(std::move(targets)) {
  ui::PlaceDialog(*this, "Menü", kClientWidth, kClientHeight);

  // The group box comes first so that it lies behind everything else.
  GroupBoxLevel = &ui::AddGroupBox(*this, "GroupBoxLevel", nullptr, 0, 0, kClientWidth, kClientHeight, "");

  auto label = [this](const char* name, int left, int top, const char* text) {
    ui::Label& l = ui::AddLabel(*this, name, GroupBoxLevel, left, top, text);
    l.TextFont.Height = kLabelFontHeight;
    l.UpdateSize();
    return &l;
  };
  auto combo = [this](const char* name, int left, int top, int width) {
    return &ui::AddComboBox(*this, name, GroupBoxLevel, left, top, width, kComboHeight);
  };
  auto button = [this](const char* name, int left, int top, const char* text, const char* hint,
                       void (TFormBrixaMenu::*handler)()) {
    ui::Button& b = ui::AddButton(*this, name, GroupBoxLevel, left, top, kButtonWidth, kButtonHeight, text, hint);
    b.OnClick = [this, handler] { (this->*handler)(); };
    return &b;
  };

  LabelName = label("LabelName", 40, 34, "Name:");
  ComboBoxName = combo("ComboBoxName", 88, 32, 121);
  ComboBoxName->OnChange = [this] { ComboBoxNameChange(); };

  LabelLevel = label("LabelLevel", 40, 76, "Level:");
  ComboBoxLevel = combo("ComboBoxLevel", 88, 72, 73);
  // Usable only once a name is typed: the levels on offer depend on the profile.
  ComboBoxLevel->Enabled = false;
  ComboBoxLevel->Items = {"Training", "1"};

  ButtonHilfe = button("ButtonHilfe", 24, 120, "&Hilfe", "Was muss ich machen?", &TFormBrixaMenu::ButtonHilfeClick);
  ButtonCredits = button("ButtonCredits", 96, 120, "&Update", "", &TFormBrixaMenu::ButtonCreditsClick);
  ButtonLoschen = button("ButtonLoschen", 168, 120, "Löschen", "", &TFormBrixaMenu::ButtonLoschenClick);
  ButtonOptions = button("ButtonOptions", 24, 160, "&Optionen", "", &TFormBrixaMenu::ButtonOptionsClick);
  ButtonSpielen = button("ButtonSpielen", 96, 160, "&Spielen", "Gewählte einstellung spielen",
                         &TFormBrixaMenu::ButtonSpielenClick);
  ButtonSpielen->Default = true;
  ButtonEnde = button("ButtonEnde", 168, 160, "&Ende", "Spiel beenden", &TFormBrixaMenu::ButtonEndeClick);
  // Made last, so that the tab order of the buttons above stays as it was; beside the level
  // box, where the layout leaves room, and wider than the others for its longer caption.
  ButtonEinstellungen = button("ButtonEinstellungen", 168, 70, "E&instellungen", "Bildschirm und Darstellung",
                               &TFormBrixaMenu::ButtonEinstellungenClick);
  ButtonEinstellungen->Width = kSettingsButtonWidth;

  OnActivate = [this] { FormActivate(); };
}

int TFormBrixaMenu::FindProfile(const std::string& name) const {
  // A free slot has an empty name but is nobody's profile, so an empty name finds nothing.
  if (name.empty()) return 0;
  for (int i = 1; i <= savefile::kSlotCount; ++i)
    if (state_.Dialogs.SaveData.Slot(i).Name == name) return i;  // byte for byte: case counts
  return 0;
}

void TFormBrixaMenu::FillNames() {
  for (const savefile::TPlayerSlot& slot : state_.Dialogs.SaveData.Slots)
    if (slot.InUse()) ComboBoxName->Items.push_back(slot.Name);
}

void TFormBrixaMenu::Info(const std::string& text) { platform().MessageBox("Info", text, ui::Buttons::Ok); }

void TFormBrixaMenu::FormActivate() {
  platform().Randomize();
  // Runs again after every box or dialog opened from here, which may have changed the
  // profiles: the list is rebuilt and the player picks again. The level box and
  // CurrentPlayer stay as they are.
  ComboBoxName->Caption.clear();
  ComboBoxName->Items.clear();
  FillNames();
}

void TFormBrixaMenu::ComboBoxNameChange() {
  // The name goes into the save file, which stores Windows-1252: a character it cannot hold
  // would be saved as '?' and the profile would not be found by its name again. The box
  // takes no such character.
  if (std::string kept = savefile::KeepCp1252(ComboBoxName->Caption); kept != ComboBoxName->Caption)
    ComboBoxName->Caption = std::move(kept);
  const std::string& name = ComboBoxName->Caption;
  ComboBoxLevel->Enabled = !name.empty();
  const int slot = FindProfile(name);
  state_.Dialogs.CurrentPlayer = static_cast<std::uint8_t>(slot);

  // A known profile may start any level it has reached; a new one training or level 1.
  const int last = slot != 0 ? savefile::ClampedMaxLevel(state_.Dialogs.SaveData.Slot(slot)) : 1;
  ComboBoxLevel->Caption.clear();
  ComboBoxLevel->Items = {"Training"};
  for (int i = 1; i <= last; ++i) ComboBoxLevel->Items.push_back(std::to_string(i));
}

void TFormBrixaMenu::ButtonSpielenClick() {
  const std::string& levelBox = ComboBoxLevel->Caption;
  const std::string levelText = levelBox == "Training" ? "0" : KeepDigits(levelBox);
  const std::string name = ComboBoxName->Caption;

  if (levelText.empty() && name.empty()) return Info("Sie müssen einen Namen und ein Level eingeben.");
  if (levelText.empty()) return Info("Sie müssen ein Level wählen.");
  if (name.empty()) return Info("Sie müssen einen Namen eingeben.");

  const int level = LevelNumber(levelText);
  int slot = FindProfile(name);
  if (slot != 0) {
    if (level > savefile::ClampedMaxLevel(state_.Dialogs.SaveData.Slot(slot))) return Info("Level nicht erlaubt !");
  } else {
    // A new profile starts in training or level 1; the rest must be earned.
    if (level >= 2) return Info("Level nicht erlaubt !");
    for (int i = 1; i <= savefile::kSlotCount && slot == 0; ++i)
      if (!state_.Dialogs.SaveData.Slot(i).InUse()) slot = i;
    if (slot == 0) return Info("Schon 10 Spieler gespeichert.");

    // Only these fields are set: a reused slot keeps the boss picture of its last owner.
    savefile::TPlayerSlot& profile = state_.Dialogs.SaveData.Slot(slot);
    profile.Name = savefile::Utf8Left(name, savefile::kNameMax);
    profile.MaxLevel = level;
    profile.BossChoice = 1;  // the alien
    profile.Difficulty = 2;  // normal
    if (state_.Dialogs.SaveData.Speed == 0) state_.Dialogs.SaveData.Speed = 2;
    // The profile exists in memory either way, so the player may still play.
    if (!savefile::WriteSaveFile(state_.Dialogs.SavePath, state_.Dialogs.SaveData)) Info("Fehler beim Speichern.");
  }

  state_.MedipackCount = 0;
  state_.CurrentLevel = static_cast<std::uint8_t>(level);
  state_.Dialogs.CurrentPlayer = static_cast<std::uint8_t>(slot);
  ModalResult = ui::mrOk;
}

void TFormBrixaMenu::ButtonLoschenClick() {
  const std::string name = ComboBoxName->Caption;
  const int slot = FindProfile(name);
  if (slot == 0) return;
  if (platform().MessageBox("Warnung!", "Sind Sie sicher " + name + " zu löschen?", ui::Buttons::YesNo) !=
      ui::mrYes)
    return;

  // Only the name and the level go; the other bytes of the slot stay until it is reused.
  savefile::TPlayerSlot& profile = state_.Dialogs.SaveData.Slot(slot);
  profile.MaxLevel = 0;
  profile.Name.clear();
  savefile::WriteSaveFile(state_.Dialogs.SavePath, state_.Dialogs.SaveData);  // a failure here is not worth a message

  ComboBoxName->Caption.clear();
  ComboBoxName->Items.clear();
  FillNames();
  ComboBoxLevel->Enabled = false;
  ComboBoxLevel->Caption.clear();
  ComboBoxLevel->Items.clear();
}

void TFormBrixaMenu::ButtonOptionsClick() {
  const int player = state_.Dialogs.CurrentPlayer;
  if (player >= 1 && player <= savefile::kSlotCount) {
    // Opened from the menu, the options always start with the person as end boss.
    state_.Dialogs.SaveData.Slot(player).BossChoice = 2;
    ShowOptions();
    return;
  }
  const int answer = platform().MessageBox(
      "Frage", "Wenn Sie einen Spieler auswählen\rhaben Sie mehr Optionen\rWollen Sie einen auswählen?",
      ui::Buttons::YesNo);
  if (answer == ui::mrNo) ShowOptions();  // without a profile: speed and keys only
  // Yes: nothing, the player picks a name first.
}

void TFormBrixaMenu::ShowOptions() {
  dialogs::TFormOptions options(platform(), state_.Dialogs);
  platform().ShowModal(options);
}

void TFormBrixaMenu::ButtonHilfeClick() {
  dialogs::TFormHilfe help(platform(), state_.Dialogs);
  platform().ShowModal(help);
}

void TFormBrixaMenu::ButtonCreditsClick() {
  dialogs::TFormCredits credits(platform(), state_.Dialogs.SaveData);
  platform().ShowModal(credits);
}

void TFormBrixaMenu::ButtonEinstellungenClick() { dialogs::ShowSettings(platform(), state_.Dialogs.SavePath); }

void TFormBrixaMenu::ButtonEndeClick() { ModalResult = ui::mrCancel; }

}  // namespace menu
