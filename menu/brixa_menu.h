#pragma once
// TFormBrixaMenu: the start menu. The player types or picks a profile name and a level; the
// menu checks that the profile may play that level, creates the profile if the name is new
// and hands back the choice in CurrentPlayer and the level reference.

#include <cstdint>
#include <filesystem>
#include <string>

#include "dialogs/dialog_context.h"
#include "savefile/save_data.h"
#include "ui/form.h"

namespace menu {

// What the menu works on: the save record and file and the current profile (shared with the
// options and help opened from here), and where an accepted choice goes. Its creator (the
// game's start and its defeat) hands in its own variables.
struct MenuTargets {
  dialogs::DialogContext Dialogs;
  std::uint8_t& CurrentLevel;  // written only when a choice is accepted
  int& MedipackCount;          // cleared when a choice is accepted
};

class TFormBrixaMenu : public ui::Form {
 public:
  TFormBrixaMenu(ui::Platform& platform, MenuTargets targets);

  // Handlers.
  void FormActivate();
  void ComboBoxNameChange();  // ChooseProfile
  void ButtonSpielenClick();  // StartGame
  void ButtonLoschenClick();  // DeleteProfile
  void ButtonOptionsClick();
  void ButtonHilfeClick();
  void ButtonCreditsClick();
  void ButtonEndeClick();
  void ButtonEinstellungenClick();

  // Controls.
  ui::GroupBox* GroupBoxLevel = nullptr;
  ui::Label* LabelName = nullptr;
  ui::ComboBox* ComboBoxName = nullptr;
  ui::Label* LabelLevel = nullptr;
  ui::ComboBox* ComboBoxLevel = nullptr;
  ui::Button* ButtonHilfe = nullptr;
  ui::Button* ButtonCredits = nullptr;
  ui::Button* ButtonLoschen = nullptr;
  ui::Button* ButtonOptions = nullptr;
  ui::Button* ButtonSpielen = nullptr;
  ui::Button* ButtonEnde = nullptr;
  ui::Button* ButtonEinstellungen = nullptr;

 private:
  int FindProfile(const std::string& name) const;  // slot 1..10, 0 when none
  void FillNames();
  void ShowOptions();
  void Info(const std::string& text);

  MenuTargets state_;
};

// Removes every character that is not a digit 0..9, keeping the order of the rest.
std::string KeepDigits(const std::string& text);

}  // namespace menu
