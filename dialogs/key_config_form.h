#pragma once
// TFormTastenKonfi: binds each of the eight game actions to any key. An action's button is
// clicked, then the next key event, press or release, binds that key. Bindings in which two
// actions share a key cannot be taken over; "Standard" restores the defaults.

#include <array>
#include <cstdint>

#include "dialogs/dialog_context.h"
#include "ui/form.h"

namespace dialogs {

// The code by which the dialog remembers which action waits for its key. The numbers are
// the dialog's own and do not follow the order of the bindings in the save record.
enum class ActionCode : int {
  None = 0,  // no action waits
  Right = 1,
  Left = 2,
  Up = 3,
  Down = 4,
  Backwards = 5,
  Shoot = 6,
  Jump = 7,
  ChangeWeapon = 8,
};

class TFormTastenKonfi : public ui::Form {
 public:
  TFormTastenKonfi(ui::Platform& platform, DialogContext context);

  void FormActivate();
  void FormClose();
  // Every key-down and key-up of the dialog and its buttons.
  void FormKeyDown(int key);
  void ChooseAction(ActionCode target);  // the eight action buttons
  void ButtonUbernehmenClick();
  void ButtonEndeClick();
  void ButtonAbbrechenClick();
  void ButtonStandartClick();
  void ButtonHilfeClick();
  void EnableKeyButtons(bool on);

  // The bindings being edited, in the save record's order (up, down, left, right, shoot,
  // jump, change weapon, backwards).
  std::array<std::uint8_t, 8> WorkingKeys{};
  ActionCode CaptureTarget = ActionCode::None;  // the action waiting for its key
  bool ConfirmedClose = false;

 private:
  void ShowKeys();
  DialogContext context_;
};

}  // namespace dialogs
