#pragma once
// TFormEinstellungen: the settings beyond the save file (how the picture fits the screen, a
// window or full screen, smooth motion; the sound's volume and mute; the pads' rumble and
// buttons), shown from the settings file and written back to it by OK. Keys of the file the
// window does not show are kept as they are.

#include <filesystem>
#include <string>

#include "pad/options.h"
#include "sound/options.h"
#include "ui/display_options.h"
#include "ui/form.h"

namespace dialogs {

class TFormEinstellungen : public ui::Form {
 public:
  TFormEinstellungen(ui::Platform& platform, std::filesystem::path settingsFile);

  void ButtonOKClick();
  void ButtonTastenClick();  // the pads' buttons, in a window of their own

  // What the controls say now.
  ui::DisplayOptions ChosenOptions() const;
  sound::SoundOptions ChosenSound() const;
  bool ChosenRumble() const;
  // The pads' buttons as chosen in the window "Gamepad-Tasten" (the rumble aside).
  pad::PadOptions ChosenPads;

  ui::GroupBox* GroupBoxBildschirm = nullptr;
  ui::Label* LabelSkalierung = nullptr;
  ui::ComboBox* ComboBoxSkalierung = nullptr;
  ui::Label* LabelFenster = nullptr;
  ui::Label* LabelNaechsterStart = nullptr;
  ui::ComboBox* ComboBoxFenster = nullptr;
  ui::CheckBox* CheckBoxFluessig = nullptr;
  ui::GroupBox* GroupBoxTon = nullptr;
  ui::Label* LabelLautstaerke = nullptr;
  ui::ComboBox* ComboBoxLautstaerke = nullptr;
  ui::CheckBox* CheckBoxTonAus = nullptr;
  ui::GroupBox* GroupBoxGamepad = nullptr;
  ui::CheckBox* CheckBoxRuetteln = nullptr;
  ui::Button* ButtonTasten = nullptr;
  ui::Button* ButtonOK = nullptr;
  ui::Button* ButtonAbbrechen = nullptr;

 private:
  void Show(const ui::DisplayOptions& options);
  void Show(const sound::SoundOptions& options, bool rumble);

  std::filesystem::path file_;
  pad::PadOptions padsRead_;  // as the file held them: only what changed is written
};

// The settings window for the save file in use (the menu and the options open it).
void ShowSettings(ui::Platform& platform, const std::filesystem::path& savePath);

}  // namespace dialogs
