#pragma once
// Small makers for the controls of a window: each places one control of a form at its
// position (inside a group box when one is given) and sets what every window of the game
// sets. The dialogs, the start menu and the savegame editor build their windows with them.

#include <string>

#include "ui/form.h"

namespace ui {

// A dialog window of fixed client size, centred on the screen.
void PlaceDialog(Form& form, const std::string& caption, int width, int height);

GroupBox& AddGroupBox(Form& form, const char* name, Control* parent, int left, int top,
                      int width, int height, const std::string& caption);
// An auto-sized label, sized to its text.
Label& AddLabel(Form& form, const char* name, Control* parent, int left, int top,
                const std::string& text);
Button& AddButton(Form& form, const char* name, Control* parent, int left, int top,
                  int width, int height, const std::string& caption, const std::string& hint = {});
CheckBox& AddCheckBox(Form& form, const char* name, Control* parent, int left, int top,
                      int width, const std::string& caption);
RadioButton& AddRadioButton(Form& form, const char* name, Control* parent, int left,
                            int top, int width, const std::string& caption);
// A transparent picture of the game's art, sized to it, or stretched to width x height when
// those are given.
Sprite& AddPicture(Form& form, const char* name, Control* parent, int left, int top,
                   const char* art, int width = 0, int height = 0);

// A one-line text box, a combo box, or a box of several lines of text, at its position
// and size.
Edit& AddEdit(Form& form, const char* name, Control* parent, int left, int top, int width, int height);
ComboBox& AddComboBox(Form& form, const char* name, Control* parent, int left, int top, int width,
                      int height);
Memo& AddMemo(Form& form, const char* name, Control* parent, int left, int top, int width, int height,
              const std::string& text);

// The default height of a check box or radio button line.
inline constexpr int kCheckHeight = 17;

}  // namespace ui
