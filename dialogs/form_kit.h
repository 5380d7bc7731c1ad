#pragma once
// Small makers for the controls of the dialogs: each places one control of a form at its
// position (inside a group box when one is given) and sets what every dialog sets.

#include <string>

#include "ui/form.h"

namespace dialogs {

// A dialog window of fixed client size, centred on the screen.
void PlaceDialog(ui::Form& form, const std::string& caption, int width, int height);

ui::GroupBox& AddGroupBox(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                          int width, int height, const std::string& caption);
// An auto-sized label, sized to its text.
ui::Label& AddLabel(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                    const std::string& text);
ui::Button& AddButton(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                      int width, int height, const std::string& caption, const std::string& hint = {});
ui::CheckBox& AddCheckBox(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                          int width, const std::string& caption);
ui::RadioButton& AddRadioButton(ui::Form& form, const char* name, ui::Control* parent, int left,
                                int top, int width, const std::string& caption);
// A transparent picture of the game's art, sized to it, or stretched to width x height when
// those are given.
ui::Sprite& AddPicture(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                       const char* art, int width = 0, int height = 0);

// The default height of a check box or radio button line.
inline constexpr int kCheckHeight = 17;

}  // namespace dialogs
