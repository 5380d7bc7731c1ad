#pragma once
// What Enter and Esc do in a window, for every backend alike: whether the window's controls
// hear the keys at all, and which button a key presses there.

#include "ui/form.h"

namespace ui {

inline constexpr int kEnterKey = 13;
inline constexpr int kEscKey = 27;

// A window without key handlers leaves every key to its controls. One with handlers keeps
// them to itself, so that a key the player presses to bind it neither clicks a button nor
// moves the focus, unless it says it is not capturing just now (see Form::KeysCaptured).
bool ControlsGetKeys(const Form& form);

// The button that a key reaching the controls presses: Enter the default button, Esc the
// cancel button, each only while it is visible and enabled; nullptr for any other key, and
// when there is none (Esc in a window without a cancel button means nothing).
Button* ButtonForKey(const Form& form, int key);

}  // namespace ui
