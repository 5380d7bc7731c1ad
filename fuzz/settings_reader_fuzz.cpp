// The settings file's reader on any text: it never crashes, keeps every line it read (only a
// line end's "\r" goes), and what the game takes from it (display, sound, rumble, the pads'
// buttons) is a valid value that survives being written back; the settings window and the
// pads read the same rumble, and a rewrite of the switches leaves the pads' buttons alone.

#include <string>
#include <string_view>

#include "fuzz_target.h"
#include "pad/options.h"
#include "settings/display_settings.h"
#include "settings/ini_file.h"
#include "settings/sound_settings.h"

namespace {

// The text as the reader keeps it: "\n" after every line, a "\r" before it dropped.
std::string Normalised(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.append(line).push_back('\n');
  }
  return out;
}

bool SameDisplay(const ui::DisplayOptions& a, const ui::DisplayOptions& b) {
  return a.Scale == b.Scale && a.WindowWidth == b.WindowWidth && a.WindowHeight == b.WindowHeight &&
         a.SmoothMotion == b.SmoothMotion;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const settings::IniFile ini = settings::IniFile::Parse(text);
  const std::string kept = ini.Text();
  fuzz::Require(kept == Normalised(text), "every line read is kept as it was");

  const ui::DisplayOptions display = settings::DisplayOptionsOf(ini);
  fuzz::Require(display.Scale == 0 || (display.Scale >= 1 && display.Scale <= settings::kMaxScale),
                "a scale in range");
  fuzz::Require(display.FullScreen() || (display.WindowWidth >= settings::kMinWindowWidth &&
                                         display.WindowHeight >= settings::kMinWindowHeight &&
                                         display.WindowWidth <= settings::kMaxWindowSide &&
                                         display.WindowHeight <= settings::kMaxWindowSide),
                "a window size in range");
  const sound::SoundOptions sound = settings::SoundOptionsOf(ini);
  fuzz::Require(sound.Volume >= 0 && sound.Volume <= settings::kMaxVolume, "a volume in range");
  const bool rumble = settings::RumbleOf(ini);

  // Written back and read again: the same values, and the pads' own lines untouched.
  settings::IniFile rewritten = ini;
  settings::StoreDisplayOptions(rewritten, display);
  settings::StoreSoundOptions(rewritten, sound);
  settings::StoreRumble(rewritten, rumble);
  const settings::IniFile reread = settings::IniFile::Parse(rewritten.Text());
  fuzz::Require(SameDisplay(settings::DisplayOptionsOf(reread), display), "the display survives a rewrite");
  const sound::SoundOptions soundAgain = settings::SoundOptionsOf(reread);
  fuzz::Require(soundAgain.Volume == sound.Volume && soundAgain.Mute == sound.Mute, "the sound survives a rewrite");
  fuzz::Require(settings::RumbleOf(reread) == rumble, "the rumble survives a rewrite");

  const pad::PadOptions pads = pad::PadOptions::FromText(ini.SectionText(settings::kPadSection));
  fuzz::Require(pad::PadOptions::FromText(pads.ToText()) == pads,
                "the pads' buttons survive being written");
  fuzz::Require(pads.Rumble == rumble, "the pads and the settings read the same rumble");
  fuzz::Require(pad::PadOptions::FromText(reread.SectionText(settings::kPadSection)).Mappings == pads.Mappings,
                "a rewrite of the switches leaves the pads' buttons");
  return 0;
}
