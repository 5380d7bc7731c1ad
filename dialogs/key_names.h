#pragma once
// KeyNames: the German names of the Windows virtual-key codes 0..226, as the key
// configuration shows them and the training level names its keys.

#include <string>

namespace dialogs {

inline constexpr int kHighestKeyCode = 226;

// The name of a key code; the empty name for a code without one, also outside 0..226.
const std::string& KeyNames(int code);

}  // namespace dialogs
