/*
 * Edits the eight key bindings in a dialog. Clicking an action's button disables the binding
 * buttons and stores that action in CaptureTarget. The next key event within range writes the key
 * into WorkingKeys, shows its name and copies all bindings into the save data held in memory.
 * Übernehmen, Ende and Standard write the file, and other ways of closing ask whether to save.
 */
#include "dialogs/key_config_form.h"

#include "dialogs/form_kit.h"
#include "dialogs/key_names.h"
#include "ui/platform.h"

namespace dialogs {
namespace {

// The eight actions: their button and label, the binding they change and the code by which
// the dialog remembers which of them waits for a key.
struct Action {
  const char* Button;
  int Left, Top;
  const char* Caption;
  const char* Label;
  int LabelLeft, LabelTop;
  // Index into WorkingKeys and into the save record's bindings.
  savefile::KeyAction Binding;
  // Stored in CaptureTarget while this action waits; FormKeyDown finds the row by it.
  ActionCode Target;
};
// Two columns of four buttons at left 20 and 228, each with a label 105 to the right that shows
// the key name.
constexpr Action kActions[] = {
    {"ButtonLinks", 20, 33, "Links", "LabelLinks", 125, 39, savefile::kKeyLeft, ActionCode::Left},
    {"ButtonRechts", 20, 90, "Rechts", "LabelRechts", 125, 96, savefile::kKeyRight, ActionCode::Right},
    {"ButtonOben", 20, 146, "Oben", "LabelOben", 125, 152, savefile::kKeyUp, ActionCode::Up},
    {"ButtonUnten", 20, 203, "Unten", "LabelUnten", 125, 209, savefile::kKeyDown, ActionCode::Down},
    {"ButtonSchiessen", 228, 33, "Schiessen", "LabelSchiessen", 333, 36, savefile::kKeyShoot, ActionCode::Shoot},
    {"ButtonRuckwarts", 228, 90, "Rückwärts", "LabelRuckwarts", 333, 94, savefile::kKeyBackwards, ActionCode::Backwards},
    {"ButtonSpringen", 228, 146, "Springen", "LabelSpringen", 333, 153, savefile::kKeyJump, ActionCode::Jump},
    {"ButtonWaffeWechseln", 228, 203, "Waffe wechseln", "LabelWaffenWechseln", 333, 211, savefile::kKeyChange, ActionCode::ChangeWeapon},
};

// The row of buttons at the bottom.
struct RowButton {
  const char* Name;
  int Left;
  const char* Caption;
  const char* Hint;
  void (TFormTastenKonfi::*Handler)();
};
constexpr RowButton kRow[] = {
    {"ButtonAbbrechen", 19, "&Abbrechen", "ohne Speichern Beenden", &TFormTastenKonfi::ButtonAbbrechenClick},
    {"ButtonHilfe", 105, "Hilfe", "", &TFormTastenKonfi::ButtonHilfeClick},
    {"ButtonStandart", 191, "Standard", "Tasten konfiguration auf den Standard zurück setzten",
     &TFormTastenKonfi::ButtonStandartClick},
    {"ButtonUbernehmen", 277, "&Übernehmen", "Tastenkonfiguration Speichern ",
     &TFormTastenKonfi::ButtonUbernehmenClick},
    {"ButtonEnde", 363, "&Ende", "Speichern + Ende", &TFormTastenKonfi::ButtonEndeClick},
};

// Compares each pair once, 28 comparisons for eight keys; if Left and Shoot both hold 17, it
// returns false.
bool AllDifferent(const std::array<std::uint8_t, 8>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j)
      if (keys[i] == keys[j]) return false;
  return true;
}

}  // namespace

TFormTastenKonfi::TFormTastenKonfi(ui::Platform& platform, DialogContext context)
    : ui::Form(platform, "TFormTastenKonfi"), context_(std::move(context)) {
  PlaceDialog(*this, "Tasten konfiguration", 456, 312);
  ui::GroupBox& group = AddGroupBox(*this, "GroupBoxTasten", nullptr, 0, 0, 456, 260, "Tasten Konfiguration");
  for (const Action& a : kActions) {
    ui::Button& b = AddButton(*this, a.Button, &group, a.Left, a.Top, 85, 25, a.Caption);
    // Each button captures its own action code.
    b.OnClick = [this, target = a.Target] { ChooseAction(target); };
    AddLabel(*this, a.Label, &group, a.LabelLeft, a.LabelTop, "");
  }
  for (const RowButton& r : kRow) {
    ui::Button& b = AddButton(*this, r.Name, nullptr, r.Left, 275, 75, 25, r.Caption, r.Hint);
    b.OnClick = [this, handler = r.Handler] { (this->*handler)(); };
  }
  static_cast<ui::Button*>(Find("ButtonUbernehmen"))->Default = true;

  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
  OnKeyDown = [this](int key) { FormKeyDown(key); };
  OnKeyUp = [this](int key) { FormKeyDown(key); };
  // While an action waits, every key is the key to bind: none may click, move the focus or
  // close the dialog.
  KeysCaptured = [this] { return CaptureTarget != ActionCode::None; };
}

// A code without a name shows as an empty label.
void TFormTastenKonfi::ShowKeys() {
  for (const Action& a : kActions)
    static_cast<ui::Label*>(Find(a.Label))->SetText(KeyNames(WorkingKeys[a.Binding]));
}

// Each activation starts again from the bindings in the save data and clears ConfirmedClose, so an
// earlier Ende or Abbrechen does not skip the question this time.
void TFormTastenKonfi::FormActivate() {
  ConfirmedClose = false;
  WorkingKeys = context_.SaveData.KeyBindings;
  ShowKeys();
}

// Abbrechen and Hilfe are in neither list, so they stay usable while an action waits.
void TFormTastenKonfi::EnableKeyButtons(bool on) {
  for (const Action& a : kActions) Find(a.Button)->Enabled = on;
  for (const char* name : {"ButtonStandart", "ButtonUbernehmen", "ButtonEnde"}) Find(name)->Enabled = on;
}

void TFormTastenKonfi::ChooseAction(ActionCode target) {
  EnableKeyButtons(false);
  CaptureTarget = target;
  // Emptying the waiting action's label shows that it expects a key.
  for (const Action& a : kActions)
    if (a.Target == target) static_cast<ui::Label*>(Find(a.Label))->SetText("");
}

void TFormTastenKonfi::FormKeyDown(int key) {
  if (key < 0 || key > kHighestKeyCode) return;  // no name, no binding: a waiting action waits on
  // With CaptureTarget None no row matches, so no binding changes, but every step below still
  // runs.
  for (const Action& a : kActions)
    if (a.Target == CaptureTarget) {
      WorkingKeys[a.Binding] = static_cast<std::uint8_t>(key);
      static_cast<ui::Label*>(Find(a.Label))->SetText(KeyNames(key));
    }
  // Every key event puts the bindings in force at once, also without a waiting action; the
  // file is written only by Übernehmen, Ende, Standard or a later save.
  context_.SaveData.KeyBindings = WorkingKeys;
  EnableKeyButtons(true);
  // Übernehmen and Ende stay disabled while two actions share a key; the action buttons and
  // Standard are enabled either way.
  const bool free = AllDifferent(WorkingKeys);
  Find("ButtonUbernehmen")->Enabled = free;
  Find("ButtonEnde")->Enabled = free;
  CaptureTarget = ActionCode::None;
}

void TFormTastenKonfi::ButtonUbernehmenClick() {
  // Writes the file but leaves the dialog open; ConfirmedClose stays false, so a later close still
  // asks.
  context_.SaveData.KeyBindings = WorkingKeys;
  context_.Save();
}

void TFormTastenKonfi::ButtonEndeClick() {
  ConfirmedClose = true;
  context_.SaveData.KeyBindings = WorkingKeys;
  context_.Save();
  ModalResult = ui::mrOk;
}

void TFormTastenKonfi::ButtonAbbrechenClick() {
  // Writes no file, but the bindings that key events already copied into the save data stay there
  // in memory.
  ConfirmedClose = true;
  ModalResult = ui::mrCancel;
}

void TFormTastenKonfi::ButtonStandartClick() {
  // Can only be clicked while no action waits, because ChooseAction disables it.
  context_.SaveData.KeyBindings = savefile::DefaultKeyBindings;
  WorkingKeys = savefile::DefaultKeyBindings;
  ShowKeys();
  EnableKeyButtons(true);
  context_.Save();
}

void TFormTastenKonfi::ButtonHilfeClick() {
  platform().MessageBox("Brixa",
                        "Auf den Knöpfen klicken sie auf die zu ändernde Funktion.\rDann drücken sie die "
                        "gewünschte Taste.",
                        ui::Buttons::Ok);
}

void TFormTastenKonfi::FormClose() {
  // Ende and Abbrechen set ConfirmedClose, so only other ways of closing ask the question.
  if (ConfirmedClose) return;
  if (platform().MessageBox("Frage", "Wollen Sie die Tastenkonfiguration speichern?", ui::Buttons::YesNo) ==
      ui::mrYes)
    context_.Save();
}

}  // namespace dialogs
