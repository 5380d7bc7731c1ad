#pragma once
// The key a pad action stands for: the key the save record binds to it, or one of the
// game's fixed keys (pause, the Esc question).

#include <array>
#include <cstdint>

#include "pad/layout.h"

namespace pad {

// The virtual-key code; 0 for Action::None.
int BoundKey(const std::array<std::uint8_t, 8>& keyBindings, Action action);

}  // namespace pad
