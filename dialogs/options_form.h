#pragma once
// TFormOptions: the end boss of level 10 for the current profile (the alien, the person, or
// a picture of the player's own), the difficulty, the game speed, and the way to the key
// configuration. It changes the save record at once and writes the file when it closes.

#include "dialogs/dialog_context.h"
#include "ui/form.h"

namespace dialogs {

class TFormOptions : public ui::Form {
 public:
  TFormOptions(ui::Platform& platform, DialogContext context);

  void FormActivate();
  void FormClose();
  void RadioButtonAlienClick();
  void RadioButtonDrumovClick();
  void RadioButtonBenutzerClick();
  void CheckBoxTransparentClick();
  void ButtonLadenClick();
  void ButtonTasterturbelegungClick();
  void ButtonOKClick();
  void SetSpeed(int speed);            // ButtonSpeedSlowClick / NormalClick / FastClick
  void SetDifficulty(int difficulty);  // ButtonLeichtClick / NormalClick / HardClick

  ui::GroupBox* GroupBoxEndgegner = nullptr;
  ui::Label* LabelFrage = nullptr;
  ui::RadioButton* RadioButtonAlien = nullptr;
  ui::RadioButton* RadioButtonDrumov = nullptr;
  ui::GroupBox* GroupBoxBenutzer = nullptr;
  ui::RadioButton* RadioButtonBenutzer = nullptr;
  ui::Edit* EditPfad = nullptr;
  ui::Button* ButtonLaden = nullptr;
  ui::CheckBox* CheckBoxTransparent = nullptr;
  ui::GroupBox* GroupBoxSpielgeschwindigkeit = nullptr;
  ui::Label* LabelSpeed = nullptr;
  ui::GroupBox* GroupBoxTastenkonfiguration = nullptr;
  ui::Button* ButtonTasterturbelegung = nullptr;
  ui::GroupBox* GroupBoxSpielschwierigkeit = nullptr;
  ui::Label* LabelSchwierigkeit = nullptr;
  ui::Button* ButtonOK = nullptr;
  ui::Sprite* ImageTest = nullptr;
  ui::Button* ButtonEinstellungen = nullptr;

 private:
  void CentreDifficulty();
  void ChooseBuiltInBoss(int code, ui::RadioButton& other);  // 1 the alien, 2 the person
  void ShowPath(const std::string& path);  // EditPfad: the file name without folder and extension

  DialogContext context_;
};

// "langsam" / "normal" / "schnell" for speed 1..3, "leicht" / "normal" / "schwer" for
// difficulty 1..3; empty for other values.
const char* SpeedWord(int speed);
const char* DifficultyWord(int difficulty);

}  // namespace dialogs
