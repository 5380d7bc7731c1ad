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

// The decorative typeface the word is drawn in (shipped with the game's set-up); the Qt view
// falls back to a bold serif where it is missing.
inline constexpr const char* kPauseTypeface = "URW Chancery L";

}  // namespace dialogs
