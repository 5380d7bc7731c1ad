#pragma once
// The display's settings in the settings file, section [Bildschirm]:
//
//   scale  = auto | a factor from 1 to 8 ("1.5")
//   window = fullscreen | WIDTHxHEIGHT (the client area, "1280x720")
//   smooth = on | off
//
// A value that is missing or out of range means that key's default (automatic scale, full
// screen, smooth motion on). The same value texts are the command line's.

#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_file.h"
#include "ui/display_options.h"

namespace settings {

inline constexpr const char* kDisplaySection = "Bildschirm";
inline constexpr const char* kScaleKey = "scale";
inline constexpr const char* kWindowKey = "window";
inline constexpr const char* kSmoothKey = "smooth";

// Bounds of what the values may say. Below 640 x 480 a level shows too little to be played.
inline constexpr double kMaxScale = 8;
inline constexpr int kMinWindowWidth = 640;
inline constexpr int kMinWindowHeight = 480;
inline constexpr int kMaxWindowSide = 16384;

struct WindowSize {
  int Width = 0;  // 0 x 0: full screen
  int Height = 0;
  bool operator==(const WindowSize&) const = default;
};

// Each: the value, or nothing when the text is no valid value.
std::optional<double> ParseScale(std::string_view text);       // "auto" gives 0
std::optional<WindowSize> ParseWindow(std::string_view text);  // "fullscreen" gives 0 x 0
std::optional<bool> ParseSwitch(std::string_view text);        // "on" / "off"

std::string ScaleText(double scale);
std::string WindowText(WindowSize size);
std::string SwitchText(bool on);

ui::DisplayOptions DisplayOptionsOf(const IniFile& ini);
void StoreDisplayOptions(IniFile& ini, const ui::DisplayOptions& options);

}  // namespace settings
