/*
 * Converts the three display values between their texts and numbers, and between the settings file
 * and ui::DisplayOptions. Each Parse function accepts only a whole, in-range text and gives
 * nothing otherwise. So when a key is missing or unreadable, DisplayOptionsOf leaves that field as
 * ui::DisplayOptions starts it. The Text functions write the spellings the parsers accept, with
 * scale 0 as "auto" and a 0 x 0 window as "fullscreen".
 */
#include "settings/display_settings.h"

#include <charconv>

namespace settings {
namespace {

constexpr std::string_view kAuto = "auto";
constexpr std::string_view kFullScreen = "fullscreen";
constexpr std::string_view kOn = "on";
constexpr std::string_view kOff = "off";

template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number value{};
  // The whole text must be the number: "12px", " 12" and the empty text fail, as does a value
  // outside Number's range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ParseScale(std::string_view text) {
  // Numbers below 1 are refused further down, so 0 can only come from "auto".
  if (text == kAuto) return 0.0;
  const std::optional<double> scale = WholeNumber<double>(text);
  // Written so that "nan" fails too.
  if (!scale || !(*scale >= 1 && *scale <= kMaxScale)) return std::nullopt;
  return scale;
}

std::optional<WindowSize> ParseWindow(std::string_view text) {
  if (text == kFullScreen) return WindowSize{};
  // Splits at the first 'x': "1280x720" gives 1280 and 720, while "x720" or "1280x" leave one side
  // empty and fail.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = WholeNumber<int>(text.substr(0, x));
  const std::optional<int> height = WholeNumber<int>(text.substr(x + 1));
  if (!width || !height || *width < kMinWindowWidth || *height < kMinWindowHeight || *width > kMaxWindowSide ||
      *height > kMaxWindowSide)
    return std::nullopt;
  return WindowSize{*width, *height};
}

std::optional<bool> ParseSwitch(std::string_view text) {
  if (text == kOn) return true;
  if (text == kOff) return false;
  return std::nullopt;
}

std::string ScaleText(double scale) {
  if (scale == 0) return std::string(kAuto);
  char buffer[32];
  // to_chars gives the shortest text that reads back as the same double, so 1.5 becomes "1.5".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, scale);
  return error == std::errc() ? std::string(buffer, end) : std::string(kAuto);
}

std::string WindowText(WindowSize size) {
  if (size == WindowSize{}) return std::string(kFullScreen);
  return std::to_string(size.Width) + "x" + std::to_string(size.Height);
}

std::string SwitchText(bool on) { return std::string(on ? kOn : kOff); }

ui::DisplayOptions DisplayOptionsOf(const IniFile& ini) {
  ui::DisplayOptions options;
  const auto value = [&ini](const char* key) { return ini.Get(kDisplaySection, key).value_or(""); };
  // A missing key yields the empty text, which every parser refuses, so the default stays.
  if (const std::optional<double> scale = ParseScale(value(kScaleKey))) options.Scale = *scale;
  if (const std::optional<WindowSize> window = ParseWindow(value(kWindowKey))) {
    options.WindowWidth = window->Width;
    options.WindowHeight = window->Height;
  }
  if (const std::optional<bool> smooth = ParseSwitch(value(kSmoothKey))) options.SmoothMotion = *smooth;
  return options;
}

void StoreDisplayOptions(IniFile& ini, const ui::DisplayOptions& options) {
  ini.Set(kDisplaySection, kScaleKey, ScaleText(options.Scale));
  const WindowSize window =
      options.FullScreen() ? WindowSize{} : WindowSize{options.WindowWidth, options.WindowHeight};
  ini.Set(kDisplaySection, kWindowKey, WindowText(window));
  ini.Set(kDisplaySection, kSmoothKey, SwitchText(options.SmoothMotion));
}

}  // namespace settings
