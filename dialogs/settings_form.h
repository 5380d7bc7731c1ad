#pragma once
// TFormEinstellungen: the settings beyond the save file (how the picture fits the screen, a
// window or full screen, smooth motion), shown from the settings file and written back to it
// by OK. Keys of the file the window does not show are kept as they are.

#include <filesystem>
#include <string>

#include "ui/display_options.h"
#include "ui/form.h"

namespace dialogs {

class TFormEinstellungen : public ui::Form {
 public:
  TFormEinstellungen(ui::Platform& platform, std::filesystem::path settingsFile);

  void ButtonOKClick();

  // What the controls say now.
  ui::DisplayOptions ChosenOptions() const;

  ui::GroupBox* GroupBoxBildschirm = nullptr;
  ui::Label* LabelSkalierung = nullptr;
  ui::ComboBox* ComboBoxSkalierung = nullptr;
  ui::Label* LabelFenster = nullptr;
  ui::Label* LabelNaechsterStart = nullptr;
  ui::ComboBox* ComboBoxFenster = nullptr;
  ui::CheckBox* CheckBoxFluessig = nullptr;
  ui::Button* ButtonOK = nullptr;
  ui::Button* ButtonAbbrechen = nullptr;

 private:
  void Show(const ui::DisplayOptions& options);

  std::filesystem::path file_;
};

// The settings window for the save file in use (the menu and the options open it).
void ShowSettings(ui::Platform& platform, const std::filesystem::path& savePath);

}  // namespace dialogs
