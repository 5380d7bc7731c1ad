#pragma once
// TFormBrixaMenu: the start menu. The player types or picks a profile name and a level; the
// menu checks that the profile may play that level, creates the profile if the name is new
// and hands back the choice in CurrentPlayer and the level reference.

#include <cstdint>
#include <filesystem>
#include <string>

#include "savefile/save_data.h"
#include "ui/form.h"

namespace menu {

// What the menu works on: the save record, and where the choice goes. Its creator (the game's
// start and its defeat) hands in its own variables.
struct MenuTargets {
  savefile::TSaveData& SaveData;
  std::uint8_t& CurrentPlayer;  // slot 1..10 of the chosen profile, 0 = none
  std::uint8_t& CurrentLevel;   // written only when a choice is accepted
  int& MedipackCount;           // cleared when a choice is accepted
};

class TFormBrixaMenu : public ui::Form {
 public:
  TFormBrixaMenu(ui::Platform& platform, MenuTargets targets, std::filesystem::path savePath);

  // Handlers.
  void FormActivate();
  void ComboBoxNameChange();  // ChooseProfile
  void ButtonSpielenClick();  // StartGame
  void ButtonLoschenClick();  // DeleteProfile
  void ButtonOptionsClick();
  void ButtonHilfeClick();
  void ButtonCreditsClick();
  void ButtonEndeClick();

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

 private:
  int FindProfile(const std::string& name) const;  // slot 1..10, 0 when none
  void FillNames();
  void Info(const std::string& text);

  MenuTargets state_;
  std::filesystem::path savePath_;
};

// Removes every character that is not a digit 0..9, keeping the order of the rest.
std::string KeepDigits(const std::string& text);

}  // namespace menu
