#pragma once
// The one place where the display chosen for this run (settings file and command line) is
// handed to the game window. Called once at start, before the game form is made, so that
// the logical screen can follow the scale.

#include "ui/display_options.h"

namespace app {

void ApplyDisplayOptions(const ui::DisplayOptions& options);

}  // namespace app
