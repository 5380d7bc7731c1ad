#pragma once
// TFormTastenKonfi: binds each of the eight game actions to any key. An action's button is
// clicked, then the next key event, press or release, binds that key. Bindings in which two
// actions share a key cannot be taken over; "Standard" restores the defaults.

#include <array>
#include <cstdint>

#include "dialogs/dialog_context.h"
#include "ui/form.h"

namespace dialogs {

class TFormTastenKonfi : public ui::Form {
 public:
  TFormTastenKonfi(ui::Platform& platform, DialogContext context);

  void FormActivate();
  void FormClose();
  // Every key-down and key-up of the dialog and its buttons.
  void FormKeyDown(int key);
  void ChooseAction(int target);  // the eight action buttons
  void ButtonUbernehmenClick();
  void ButtonEndeClick();
  void ButtonAbbrechenClick();
  void ButtonStandartClick();
  void ButtonHilfeClick();
  void EnableKeyButtons(bool on);

  // The bindings being edited, in the save record's order (up, down, left, right, shoot,
  // jump, change weapon, backwards).
  std::array<std::uint8_t, 8> WorkingKeys{};
  int CaptureTarget = 0;  // the action waiting for its key (1..8), 0 when none waits
  bool ConfirmedClose = false;

 private:
  void ShowKeys();
  DialogContext context_;
};

}  // namespace dialogs
