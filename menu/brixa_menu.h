#pragma once
// TFormBrixaMenu: the start menu. The player types or picks a profile name and a level; the
// menu checks that the profile may play that level, creates the profile if the name is new
// and hands back the choice in CurrentPlayer and the level reference.

#include <filesystem>
#include <string>

#include "game/state.h"
#include "ui/form.h"

namespace menu {

class TFormBrixaMenu : public ui::Form {
 public:
  // `level` is where the chosen level number is stored on success (the game's CurrentLevel).
  TFormBrixaMenu(ui::Platform& platform, game::GameState& state, std::filesystem::path savePath,
                 game::byte& level);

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
  void ShowOptions();
  void Info(const std::string& text);

  game::GameState& state_;
  std::filesystem::path savePath_;
  game::byte& level_;
};

// Removes every character that is not a digit 0..9, keeping the order of the rest.
std::string KeepDigits(const std::string& text);

}  // namespace menu
