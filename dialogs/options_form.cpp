/*
 * Runs the options dialog: the end boss, including a picture of the player's own choosing, game
 * speed, difficulty, and buttons that open the key configuration and the settings. Speed is kept
 * in the save data, while boss and difficulty belong to the chosen profile, and their controls are
 * disabled when there is none. Activation fills the controls from stored values, the handlers
 * store each change at once, and closing writes the boss choice and picture path into the profile,
 * then saves.
 */
#include "dialogs/options_form.h"

#include <string>

#include "dialogs/form_kit.h"
#include "dialogs/key_config_form.h"
#include "dialogs/settings_form.h"
#include "savefile/cp1252.h"
#include "ui/platform.h"

namespace dialogs {
namespace {

constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 26;
constexpr const char* kTransparentHint =
    "Transparent heisst, dass die Farbe, die unten links\rim geladenen Bild ist, überall im Bild "
    "durchsichtig wird";
constexpr const char* kQuestion = "Wen hätten sie gerne im 10. Level\rals Endgegner ?";

// The speed and difficulty buttons: name, left, code. Both rows set a code from 1 to 3.
struct CodeButton {
  const char* Name;
  int Left;
  const char* Caption;
  int Code;
};
// Codes 1 to 3, matching the stored values; SpeedWord finds the caption by code.
constexpr CodeButton kSpeedButtons[] = {
    {"ButtonSpeedSlow", 18, "langsam", 1},
    {"ButtonSpeedNormal", 78, "normal", 2},
    {"ButtonSpeedFast", 133, "schnell", 3},
};
constexpr CodeButton kDifficultyButtons[] = {
    {"ButtonLeicht", 18, "leicht", 1},
    {"ButtonNormal", 76, "normal", 2},
    {"ButtonHard", 133, "schwer", 3},
};

// The file name of a path without its folder and without its last four characters (the
// extension with its point). Both separators count, so a stored Windows path shows too.
std::string FileTitle(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Removes up to four characters and stops early on an empty name: "C:\Bilder\Boss.bmp" becomes
  // "Boss.bmp" and then "Boss".
  for (int i = 0; i < 4 && !name.empty(); ++i) {
    std::size_t start = name.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80) --start;
    name.erase(start);
  }
  return name;
}

}  // namespace

// Returns the caption for the code and an empty string otherwise: 3 gives "schnell" and 0 gives
// "".
const char* SpeedWord(int speed) {
  for (const CodeButton& b : kSpeedButtons)
    if (b.Code == speed) return b.Caption;
  return "";
}

const char* DifficultyWord(int difficulty) {
  for (const CodeButton& b : kDifficultyButtons)
    if (b.Code == difficulty) return b.Caption;
  return "";
}

TFormOptions::TFormOptions(ui::Platform& platform, DialogContext context)
    : ui::Form(platform, "TFormOptions"), context_(std::move(context)) {
  PlaceDialog(*this, "Optionen", 456, 311);

  GroupBoxEndgegner = &AddGroupBox(*this, "GroupBoxEndgegner", nullptr, 0, 0, 250, 256, "Endgegner");
  LabelFrage = &AddLabel(*this, "LabelFrage", GroupBoxEndgegner, 16, 24, "");
  RadioButtonAlien = &AddRadioButton(*this, "RadioButtonAlien", GroupBoxEndgegner, 32, 64, 0, "&Alien");
  RadioButtonDrumov =
      &AddRadioButton(*this, "RadioButtonDrumov", GroupBoxEndgegner, 32, 88, 145, "&Viktor Drumov  ( V&&D )");
  RadioButtonDrumov->SetChecked(true);  // before any handler is set: creation runs none
  GroupBoxBenutzer = &AddGroupBox(*this, "GroupBoxBenutzer", GroupBoxEndgegner, 24, 120, 201, 126, "");
  RadioButtonBenutzer =
      &AddRadioButton(*this, "RadioButtonBenutzer", GroupBoxBenutzer, 16, 24, 0, "&Eigenes Bild");
  EditPfad = &AddEdit(*this, "EditPfad", GroupBoxBenutzer, 32, 52, 121, 21);
  EditPfad->Enabled = false;  // shows the chosen file; typing a path is not offered
  EditPfad->Hint = "Pfad vom gewünschtem Bild eingeben (nur .bmp)";
  ButtonLaden = &AddButton(*this, "ButtonLaden", GroupBoxBenutzer, 20, 85, 75, 25, "");
  ButtonLaden->Glyph = ui::Glyph::Folder;
  CheckBoxTransparent = &AddCheckBox(*this, "CheckBoxTransparent", GroupBoxBenutzer, 105, 90, 0, "Transparent");

  GroupBoxSpielgeschwindigkeit =
      &AddGroupBox(*this, "GroupBoxSpielgeschwindigkeit", nullptr, 255, 0, 201, 96, "Spielgeschwindigkeit");
  for (const CodeButton& b : kSpeedButtons) {
    ui::Button& button =
        AddButton(*this, b.Name, GroupBoxSpielgeschwindigkeit, b.Left, 35, kButtonWidth, kButtonHeight, b.Caption);
    button.OnClick = [this, code = b.Code] { SetSpeed(code); };
  }
  LabelSpeed = &AddLabel(*this, "LabelSpeed", GroupBoxSpielgeschwindigkeit, 85, 70, "");

  GroupBoxTastenkonfiguration =
      &AddGroupBox(*this, "GroupBoxTastenkonfiguration", nullptr, 255, 105, 201, 105, "Tastenkonfiguration");
  ButtonTasterturbelegung = &AddButton(*this, "ButtonTasterturbelegung", GroupBoxTastenkonfiguration, 45, 40,
                                       111, 25, "&Tasten konfigurieren", "Tasterturbelegung ändern");

  GroupBoxSpielschwierigkeit =
      &AddGroupBox(*this, "GroupBoxSpielschwierigkeit", nullptr, 255, 215, 201, 96, "Spielschwierigkeit");
  for (const CodeButton& b : kDifficultyButtons) {
    ui::Button& button =
        AddButton(*this, b.Name, GroupBoxSpielschwierigkeit, b.Left, 35, kButtonWidth, kButtonHeight, b.Caption);
    button.OnClick = [this, code = b.Code] { SetDifficulty(code); };
  }
  LabelSchwierigkeit = &AddLabel(*this, "LabelSchwierigkeit", GroupBoxSpielschwierigkeit, 99, 70, "");

  ButtonOK = &AddButton(*this, "ButtonOK", nullptr, 77, 271, 75, 25, "&OK");
  ButtonOK->Default = true;

  // Made with Add instead of AddPicture, so it shows no art until ButtonLadenClick loads a chosen
  // file into it.
  ImageTest = &Add<ui::Sprite>("ImageTest");
  ImageTest->Left = 185;
  ImageTest->Top = 100;
  ImageTest->Width = ImageTest->Height = 10;
  ImageTest->Visible = false;  // only a load test for the chosen picture

  // Made last, so that the tab order above stays as it was; beside OK, where the layout
  // leaves room.
  ButtonEinstellungen = &AddButton(*this, "ButtonEinstellungen", nullptr, 160, 271, 85, 25, "E&instellungen",
                                   "Bildschirm und Darstellung");

  // Handlers are set only after all controls exist, so the checks made during construction run
  // none; from here on SetChecked runs them, which FormActivate relies on.
  RadioButtonAlien->OnClick = [this] { RadioButtonAlienClick(); };
  RadioButtonDrumov->OnClick = [this] { RadioButtonDrumovClick(); };
  RadioButtonBenutzer->OnClick = [this] { RadioButtonBenutzerClick(); };
  CheckBoxTransparent->OnClick = [this] { CheckBoxTransparentClick(); };
  ButtonLaden->OnClick = [this] { ButtonLadenClick(); };
  ButtonTasterturbelegung->OnClick = [this] { ButtonTasterturbelegungClick(); };
  ButtonOK->OnClick = [this] { ButtonOKClick(); };
  // The settings dialog gets the save path, not this dialog's profile.
  ButtonEinstellungen->OnClick = [this] { ShowSettings(this->platform(), context_.SavePath); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
}

void TFormOptions::CentreDifficulty() {
  // Uses integer halves, so a group 201 wide and a label 60 wide put the label at 100 - 30 = 70.
  LabelSchwierigkeit->Left = GroupBoxSpielschwierigkeit->Width / 2 - LabelSchwierigkeit->Width / 2;
}

void TFormOptions::ShowPath(const std::string& path) { EditPfad->Caption = FileTitle(path); }

void TFormOptions::FormActivate() {
  CheckBoxTransparent->Hint = kTransparentHint;
  if (savefile::TPlayerSlot* profile = context_.Profile()) {
    // Checking a radio button runs its click handler, which stores the choice again: an
    // unset choice (0) becomes the alien (1).
    switch (profile->BossChoice) {
      case 0: RadioButtonAlien->SetChecked(true); break;
      case 1:
      case 2:
        (profile->BossChoice == 1 ? RadioButtonAlien : RadioButtonDrumov)->SetChecked(true);
        ButtonLaden->Enabled = false;
        CheckBoxTransparent->Enabled = false;
        CheckBoxTransparent->Checked = false;
        break;
      case 3:
        // The stored path becomes the working path that ButtonOKClick and FormClose use; the edit
        // shows only its file title.
        context_.BossPicturePath = profile->BossPicture;
        ShowPath(context_.BossPicturePath);
        ButtonLaden->Enabled = true;
        RadioButtonBenutzer->Enabled = true;
        // Runs RadioButtonBenutzerClick, which sets the transparency box from the profile; the
        // next line sets it again.
        RadioButtonBenutzer->SetChecked(true);
        CheckBoxTransparent->Checked = profile->BossTransparent == 1;
        break;
      // Any other stored code leaves the radio buttons as they were, which at first means
      // RadioButtonDrumov is checked.
      default: break;
    }
    // A difficulty outside 1..3 is written back as 2, so the profile holds a valid value even if
    // nothing is changed.
    if (profile->Difficulty < 1 || profile->Difficulty > 3) profile->Difficulty = 2;
    LabelSchwierigkeit->SetText(DifficultyWord(profile->Difficulty));
    CentreDifficulty();
  } else {
    // Without a profile only the speed and the keys can be changed.
    for (const char* name : {"LabelFrage", "RadioButtonAlien", "RadioButtonDrumov", "RadioButtonBenutzer",
                             "ButtonLaden", "ButtonLeicht", "ButtonNormal", "ButtonHard", "LabelSchwierigkeit",
                             "CheckBoxTransparent"})
      Find(name)->Enabled = false;
    LabelSchwierigkeit->SetText("normal");
  }
  // Read from the save data, so speed works without a profile; an unknown code leaves the label
  // empty.
  LabelSpeed->SetText(SpeedWord(context_.SaveData.Speed));
  LabelFrage->SetText(kQuestion);
}

void TFormOptions::RadioButtonAlienClick() { ChooseBuiltInBoss(1, *RadioButtonDrumov); }

void TFormOptions::RadioButtonDrumovClick() { ChooseBuiltInBoss(2, *RadioButtonAlien); }

void TFormOptions::ChooseBuiltInBoss(int code, ui::RadioButton& other) {
  // The alien and the person need no picture.
  if (savefile::TPlayerSlot* profile = context_.Profile()) profile->BossChoice = static_cast<std::uint8_t>(code);
  // Unchecks the other two choices by hand, so only one of the three boss buttons stays checked.
  other.SetChecked(false);
  RadioButtonBenutzer->SetChecked(false);
  ButtonLaden->Enabled = false;
  CheckBoxTransparent->Enabled = false;
}

void TFormOptions::RadioButtonBenutzerClick() {
  EditPfad->Visible = true;
  ButtonLaden->Enabled = true;
  savefile::TPlayerSlot* profile = context_.Profile();
  if (profile) profile->BossChoice = 3;
  RadioButtonAlien->SetChecked(false);
  RadioButtonDrumov->SetChecked(false);
  CheckBoxTransparent->Enabled = true;
  // Shows the stored transparency flag, and stays unchecked when there is no profile.
  CheckBoxTransparent->Checked = profile && profile->BossTransparent == 1;
}

void TFormOptions::CheckBoxTransparentClick() {
  if (savefile::TPlayerSlot* profile = context_.Profile())
    profile->BossTransparent = CheckBoxTransparent->Checked ? 1 : 0;
}

void TFormOptions::ButtonLadenClick() {
  // Cancelling returns nothing and leaves the path and picture as they were.
  const std::optional<std::string> path = platform().FileOpen("Bilder|*.bmp");
  if (!path) return;
  const std::optional<ui::Picture> picture = platform().LoadPicture(*path);
  // A file that cannot be loaded clears the working path and the edit, so OK then asks for a path
  // again.
  if (!picture) {
    platform().MessageBox("Brixa", "Dieses Bild kann nicht geladen werden.", ui::Buttons::Ok);
    context_.BossPicturePath.clear();
    EditPfad->Caption.clear();
    return;
  }
  // The hidden ImageTest takes the picture only as a load test; the full path is kept, and the
  // edit shows its title.
  ImageTest->SetPicture(*picture);
  ShowPath(*path);
  context_.BossPicturePath = *path;
}

void TFormOptions::ButtonTasterturbelegungClick() {
  // Opens the key dialog modally and returns once it is closed.
  TFormTastenKonfi keys(platform(), context_);
  platform().ShowModal(keys);
}

void TFormOptions::ButtonOKClick() {
  // An own picture without a loaded path keeps the dialog open.
  if (RadioButtonBenutzer->Checked() && context_.BossPicturePath.empty()) {
    platform().MessageBox("Brixa", "Geben Sie bitte einen Pfad für\rden Benutzten Alien ein.", ui::Buttons::Ok);
    return;
  }
  ModalResult = ui::mrOk;
}

void TFormOptions::FormClose() {
  if (savefile::TPlayerSlot* profile = context_.Profile()) {
    // The own picture gives 3, the alien 1 and otherwise 2, whatever the handlers stored before.
    profile->BossChoice = RadioButtonBenutzer->Checked() ? 3 : RadioButtonAlien->Checked() ? 1 : 2;
    // The path is cut to kBossPictureMax by Utf8Left, and a built-in boss stores an empty path.
    profile->BossPicture = RadioButtonBenutzer->Checked()
                               ? savefile::Utf8Left(context_.BossPicturePath, savefile::kBossPictureMax)
                               : std::string();
  }
  // Saves even without a profile, so a speed change is still written.
  context_.Save();
}

void TFormOptions::SetSpeed(int speed) {
  LabelSpeed->SetText(SpeedWord(speed));
  // Goes only into the save data in memory; the file is written when the dialog closes.
  context_.SaveData.Speed = static_cast<std::uint8_t>(speed);
}

void TFormOptions::SetDifficulty(int difficulty) {
  LabelSchwierigkeit->SetText(DifficultyWord(difficulty));
  CentreDifficulty();
  // Label and centring always change, but the value is only stored when there is a profile.
  if (savefile::TPlayerSlot* profile = context_.Profile())
    profile->Difficulty = static_cast<std::uint8_t>(difficulty);
}

}  // namespace dialogs
