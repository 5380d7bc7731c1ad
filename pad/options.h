#pragma once
// The player's pad settings: rumble on or off, and the mappings changed from the default,
// each kept for one type of pad (SDL's GUID of the pad model, or its name). As text they are
// `key = value` lines the settings file carries:
//
//     rumble = on
//     030000005e0400008e02000014010000/a = shoot
//     Wireless Controller/dpup = jump
//
// A pad type's lines change only the inputs they name; the others keep the default.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pad/layout.h"

namespace pad {

// What a line of the text form says: a binding of an input of a pad type, or the rumble.
struct PadLine {
  std::string PadType;
  Input In{};
  Action What = Action::None;
  bool RumbleOn = false;
  bool RumbleKey = false;  // the line names the rumble, readable or not
};
enum class LineKind : unsigned char { Other, Rumble, Binding, Damaged };
// What one line of the text form is: another setting (or a comment), the rumble switch, a
// binding, or a pad line that cannot be read.
LineKind KindOf(std::string_view line, PadLine* read = nullptr);

// The key of the line that binds `input` on pads of `padType`: "TYPE/INPUT".
std::string BindingKey(const std::string& padType, Input input);

struct PadOptions {
  bool Rumble = true;
  // By pad type: a GUID string or a pad's name.
  std::map<std::string, Mapping> Mappings;

  // The mapping for a pad: its GUID's if one is kept, else its name's, else the default.
  const Mapping& MappingFor(const std::string& guid, const std::string& name) const;
  // `input` does `action` on pads of `padType` from now on (the input's old action goes).
  void Bind(const std::string& padType, Input input, Action action);
  // Pads of `padType` play with the default mapping again.
  void Reset(const std::string& padType);

  std::string ToText() const;
  // Lines that are not pad settings (empty ones, comments, other keys) are passed over; a
  // pad line that cannot be read is named in `problems` and left out.
  static PadOptions FromText(const std::string& text, std::vector<std::string>* problems = nullptr);

  friend bool operator==(const PadOptions&, const PadOptions&) = default;
};

}  // namespace pad
