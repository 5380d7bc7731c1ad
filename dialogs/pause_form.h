#pragma once
// TFormPause: a black borderless window with a huge red "Pause". Any key or a click on the
// word closes it.

#include "ui/form.h"

namespace dialogs {

class TFormPause : public ui::Form {
 public:
  explicit TFormPause(ui::Platform& platform);
  ui::Label* LabelPause = nullptr;
};

// The decorative script the word is drawn in: Z003, the free chancery face of the URW base
// fonts that the set-up installs (Debian fonts-urw-base35); the Qt view falls back to a
// serif where it is missing.
inline constexpr const char* kPauseTypeface = "Z003";

}  // namespace dialogs
