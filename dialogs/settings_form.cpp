/*
 * Builds the settings window from three groups, display, sound and pad, filled once from the
 * settings file by the constructor and stored back by OK. The combo boxes show German text
 * ("Automatisch", "Vollbild", decimal commas, "70 %"), which the Chosen methods turn back into the
 * file's forms before parsing. The pads' buttons are edited in a window of their own against
 * ChosenPads, while rumble stays on this form and is merged in on OK. ButtonOKClick reads the file
 * again, lays the chosen values over it, writes it and closes the window only if writing
 * succeeded.
 */
#include "dialogs/settings_form.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/form_kit.h"
#include "dialogs/pad_buttons_form.h"
#include "settings/display_settings.h"
#include "settings/pad_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_place.h"
#include "settings/sound_settings.h"
#include "ui/platform.h"

namespace dialogs {
namespace {

constexpr int kLabelLeft = 16;
constexpr int kBoxLeft = 112;
constexpr int kBoxWidth = 137;
constexpr int kBoxHeight = 21;

constexpr const char* kAutomatic = "Automatisch";
constexpr const char* kFullScreen = "Vollbild";
// The volume list runs 0 %, 10 %, and so on up to the largest multiple of ten not above
// kMaxVolume.
constexpr int kVolumeStep = 10;
// The factors and window sizes on offer; a value the file holds besides these is added.
constexpr const char* kScales[] = {"1", "1.5", "2", "2.5", "3", "4"};
constexpr settings::WindowSize kWindows[] = {
    {1024, 768}, {1280, 720}, {1280, 1024}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160},
};

// German writes the decimal comma; the file keeps the point.
std::string Swap(std::string text, char from, char to) {
  // Replaces every occurrence, so "2.5" becomes "2,5" for the list and back again for parsing.
  std::replace(text.begin(), text.end(), from, to);
  return text;
}

// Turns an entry like "1280 x 720" into "1280x720" before ParseWindow sees it.
std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

// Scale 0 stands for automatic; if ScaleText gives "1.5", the entry reads "1,5".
std::string ScaleEntry(double scale) { return scale == 0 ? kAutomatic : Swap(settings::ScaleText(scale), '.', ','); }

std::string WindowEntry(settings::WindowSize size) {
  // A default-built size stands for full screen, both here and in Show.
  if (size == settings::WindowSize{}) return kFullScreen;
  return std::to_string(size.Width) + " x " + std::to_string(size.Height);
}

std::string VolumeEntry(int volume) { return std::to_string(volume) + " %"; }

// Strips the suffix VolumeEntry adds: "70 %" gives "70".
std::string WithoutPercent(std::string text) {
  if (text.ends_with(" %")) text.resize(text.size() - 2);
  return text;
}

// A value from the file that the list does not offer is appended, so it shows as it is and comes
// back unchanged on OK unless another entry is picked.
void Choose(ui::ComboBox& box, const std::string& entry) {
  if (std::find(box.Items.begin(), box.Items.end(), entry) == box.Items.end()) box.Items.push_back(entry);
  box.Caption = entry;
}

// Not editable, so the user picks only listed entries, in the forms the Chosen methods parse.
ui::ComboBox& AddList(ui::Form& form, const char* name, ui::Control* parent, int top) {
  ui::ComboBox& box = AddComboBox(form, name, parent, kBoxLeft, top, kBoxWidth, kBoxHeight);
  box.Editable = false;
  return box;
}

}  // namespace

TFormEinstellungen::TFormEinstellungen(ui::Platform& platform, std::filesystem::path settingsFile)
    : ui::Form(platform, "TFormEinstellungen"), file_(std::move(settingsFile)) {
  PlaceDialog(*this, "Einstellungen", 273, 348);

  GroupBoxBildschirm = &AddGroupBox(*this, "GroupBoxBildschirm", nullptr, 0, 0, 273, 122, "Bildschirm");
  LabelSkalierung = &AddLabel(*this, "LabelSkalierung", GroupBoxBildschirm, kLabelLeft, 28, "Skalierung:");
  ComboBoxSkalierung = &AddList(*this, "ComboBoxSkalierung", GroupBoxBildschirm, 24);
  ComboBoxSkalierung->Items.push_back(kAutomatic);
  for (const char* scale : kScales) ComboBoxSkalierung->Items.push_back(Swap(scale, '.', ','));
  LabelFenster = &AddLabel(*this, "LabelFenster", GroupBoxBildschirm, kLabelLeft, 60, "Fenster:");
  ComboBoxFenster = &AddList(*this, "ComboBoxFenster", GroupBoxBildschirm, 56);
  ComboBoxFenster->Items.push_back(kFullScreen);
  for (const settings::WindowSize& size : kWindows) ComboBoxFenster->Items.push_back(WindowEntry(size));
  CheckBoxFluessig = &AddCheckBox(*this, "CheckBoxFluessig", GroupBoxBildschirm, kLabelLeft, 94, 0, "&Flüssige Bewegung");
  CheckBoxFluessig->Hint = "Bewegt die Bilder zwischen den Schritten des Spiels weich weiter";

  GroupBoxTon = &AddGroupBox(*this, "GroupBoxTon", nullptr, 0, 130, 273, 90, "Ton");
  LabelLautstaerke = &AddLabel(*this, "LabelLautstaerke", GroupBoxTon, kLabelLeft, 28, "Lautstärke:");
  ComboBoxLautstaerke = &AddList(*this, "ComboBoxLautstaerke", GroupBoxTon, 24);
  for (int volume = 0; volume <= settings::kMaxVolume; volume += kVolumeStep)
    ComboBoxLautstaerke->Items.push_back(VolumeEntry(volume));
  CheckBoxTonAus = &AddCheckBox(*this, "CheckBoxTonAus", GroupBoxTon, kLabelLeft, 60, 0, "&Ton aus");
  CheckBoxTonAus->Hint = "Das Spiel bleibt still, die gewählte Lautstärke bleibt erhalten";

  GroupBoxGamepad = &AddGroupBox(*this, "GroupBoxGamepad", nullptr, 0, 228, 273, 52, "Gamepad");
  CheckBoxRuetteln = &AddCheckBox(*this, "CheckBoxRuetteln", GroupBoxGamepad, kLabelLeft, 24, 0, "&Rütteln");
  CheckBoxRuetteln->Hint = "Das Gamepad rüttelt kurz, wenn die Heldin Energie verliert";
  ButtonTasten = &AddButton(*this, "ButtonTasten", GroupBoxGamepad, 158, 20, 99, 25, "Ta&sten ...",
                            "Welche Taste am Gamepad was tut");
  ButtonTasten->OnClick = [this] { ButtonTastenClick(); };

  // The game's logical screen is fixed while it runs: a level is built for it. The sound
  // takes its settings once at start as well; the pads take theirs at once.
  LabelNaechsterStart = &AddLabel(*this, "LabelNaechsterStart", nullptr, kLabelLeft, 288,
                                  "Bild und Ton: ab dem nächsten Start.");

  ButtonOK = &AddButton(*this, "ButtonOK", nullptr, 50, 312, 75, 25, "&OK");
  ButtonOK->Default = true;
  ButtonOK->OnClick = [this] { ButtonOKClick(); };
  ButtonAbbrechen = &AddButton(*this, "ButtonAbbrechen", nullptr, 148, 312, 75, 25, "&Abbrechen");
  ButtonAbbrechen->Cancel = true;
  ButtonAbbrechen->ModalResult = ui::mrCancel;

  // Read once here: activation runs again whenever a message box over the window closes.
  const settings::IniFile ini = settings::ReadSettingsFile(file_).Ini;
  Show(settings::DisplayOptionsOf(ini));
  Show(settings::SoundOptionsOf(ini), settings::RumbleOf(ini));
  // padsRead_ stays as the file held it, as the baseline for writing; ChosenPads is the copy the
  // buttons window edits.
  padsRead_ = settings::PadOptionsOf(ini);
  ChosenPads = padsRead_;
}

void TFormEinstellungen::ButtonTastenClick() {
  // ChosenPads goes in by reference: its OK overwrites the mappings, its Abbrechen leaves them
  // alone, and nothing reaches the file until this window's OK.
  TFormGamepadTasten form(platform(), ChosenPads);
  platform().ShowModal(form);
}

void TFormEinstellungen::Show(const sound::SoundOptions& options, bool rumble) {
  Choose(*ComboBoxLautstaerke, VolumeEntry(options.Volume));
  CheckBoxTonAus->Checked = options.Mute;
  CheckBoxRuetteln->Checked = rumble;
}

void TFormEinstellungen::Show(const ui::DisplayOptions& options) {
  Choose(*ComboBoxSkalierung, ScaleEntry(options.Scale));
  Choose(*ComboBoxFenster, WindowEntry(options.FullScreen() ? settings::WindowSize{}
                                                            : settings::WindowSize{options.WindowWidth,
                                                                                   options.WindowHeight}));
  CheckBoxFluessig->Checked = options.SmoothMotion;
}

ui::DisplayOptions TFormEinstellungen::ChosenOptions() const {
  ui::DisplayOptions options;
  const std::string scale = ComboBoxSkalierung->Caption;
  // "Automatisch" becomes "auto" and the comma a point; a caption that does not parse gives 0, the
  // automatic scale.
  options.Scale = settings::ParseScale(scale == kAutomatic ? "auto" : Swap(scale, ',', '.')).value_or(0);
  const std::string window = ComboBoxFenster->Caption;
  const std::optional<settings::WindowSize> size =
      settings::ParseWindow(window == kFullScreen ? "fullscreen" : WithoutBlanks(window));
  // With no parsed size both sides are 0.
  options.WindowWidth = size ? size->Width : 0;
  options.WindowHeight = size ? size->Height : 0;
  options.SmoothMotion = CheckBoxFluessig->Checked;
  return options;
}

sound::SoundOptions TFormEinstellungen::ChosenSound() const {
  sound::SoundOptions options;
  // An unparsable caption keeps the volume a default SoundOptions holds.
  options.Volume = settings::ParseVolume(WithoutPercent(ComboBoxLautstaerke->Caption)).value_or(options.Volume);
  options.Mute = CheckBoxTonAus->Checked;
  return options;
}

bool TFormEinstellungen::ChosenRumble() const { return CheckBoxRuetteln->Checked; }

void TFormEinstellungen::ButtonOKClick() {
  // Read again just before writing: what the file gained meanwhile (other sections, a newer
  // game's keys) stays.
  settings::IniFile ini = settings::ReadSettingsFile(file_).Ini;
  settings::StoreDisplayOptions(ini, ChosenOptions());
  settings::StoreSoundOptions(ini, ChosenSound());
  // A copy, so rumble is set for writing without changing ChosenPads.
  pad::PadOptions pads = ChosenPads;
  pads.Rumble = ChosenRumble();
  // The baseline goes along so that only what changed against the file is written.
  settings::StorePadOptions(ini, padsRead_, pads);
  if (!settings::WriteSettingsFile(file_, ini)) {
    platform().MessageBox("Brixa", "Die Einstellungen konnten nicht gespeichert werden:\r" + file_.string(),
                          ui::Buttons::Ok);
    // No result is set, so the window stays open with the choices still there for another try.
    return;
  }
  ModalResult = ui::mrOk;
  // Called only once the file is written, and only when a handler is set.
  if (platform().OnSettingsWritten) platform().OnSettingsWritten();
}

void ShowSettings(ui::Platform& platform, const std::filesystem::path& savePath) {
  // The settings file comes from the save path, so each save has its own settings file.
  TFormEinstellungen form(platform, settings::SettingsFileFor(savePath));
  platform.ShowModal(form);
}

}  // namespace dialogs
