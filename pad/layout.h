#pragma once
// What a pad offers the game and what the game does with it: the inputs of the common
// layout (named by position: A is the bottom face button, whatever the pad prints on it),
// the actions a pad input can stand for, their names in the settings text, and the default
// mapping.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pad {

// The left stick counts as four inputs, one per direction, so that it maps like the D-pad.
enum class Input : unsigned char {
  A, B, X, Y, Back, Start, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  StickUp, StickDown, StickLeft, StickRight,
};
inline constexpr std::size_t kInputCount = static_cast<std::size_t>(Input::StickRight) + 1;

// The eight bound actions of the key configuration, then the game's two fixed keys.
enum class Action : unsigned char { None, Up, Down, Left, Right, Shoot, Jump, NextItem, Backwards, Pause, Escape };

// In a window other than the game's, inputs move through its controls as the keyboard does.
enum class WindowKey : unsigned char { FocusPrevious, FocusNext, Press, Cancel };

std::string_view InputName(Input input);
std::optional<Input> InputNamed(std::string_view name);
std::string_view ActionName(Action action);
std::optional<Action> ActionNamed(std::string_view name);

// What an input does in a window; nothing for inputs that do nothing there.
std::optional<WindowKey> WindowKeyOf(Input input);

// Every input's action, by input.
using Mapping = std::array<Action, kInputCount>;
const Mapping& DefaultMapping();

constexpr std::size_t Index(Input input) { return static_cast<std::size_t>(input); }

}  // namespace pad
