/*
 * Decides whether a form's controls receive keys, and which dialog button Enter or Esc presses.
 */
#include "ui/dialog_keys.h"

namespace ui {

bool ControlsGetKeys(const Form& form) {
  if (!form.OnKeyDown && !form.OnKeyUp) return true;
  // A form with handlers but no KeysCaptured gives its controls no keys.
  return form.KeysCaptured && !form.KeysCaptured();
}

Button* ButtonForKey(const Form& form, int key) {
  if (key != kEnterKey && key != kEscKey) return nullptr;
  for (const auto& control : form.Controls()) {
    if (control->Kind != ControlKind::Button) continue;
    auto* b = static_cast<Button*>(control.get());
    if (!b->Visible || !b->Enabled) continue;
    // The earliest matching button in creation order wins.
    if (key == kEnterKey ? b->Default : b->Cancel) return b;
  }
  return nullptr;
}

}  // namespace ui
