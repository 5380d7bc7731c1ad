#include "app/display_hookup.h"

namespace app {

// The game window shows the screen as it always did until its scaling is connected here.
void ApplyDisplayOptions(const ui::DisplayOptions&) {}

}  // namespace app
