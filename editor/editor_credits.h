#pragma once
// The credits window as the savegame editor shows it: the game's credits window, but its
// caption always reads "Version 1.00", clicks on the address labels close it too, the list
// names one more artist, and before the first activation it wears the system's colours.

#include "dialogs/credits_form.h"

namespace editor {

class EditorCredits : public dialogs::TFormCredits {
 public:
  explicit EditorCredits(ui::Platform& platform);
};

}  // namespace editor
