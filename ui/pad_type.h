#pragma once
// A type of gamepad as the platform names it: SDL's GUID of the model and the name the pad
// gives itself. The pads' settings are kept per type, under one of the two.

#include <string>

namespace ui {

struct PadType {
  std::string Guid;  // may be empty where the platform knows no GUID
  std::string Name;
  friend bool operator==(const PadType&, const PadType&) = default;
};

}  // namespace ui
