/*
 * Converts between the settings file's [Ton] and [Gamepad] lines and the sound options and rumble
 * switch. Readers keep each default where a value does not parse, and writers clamp or format
 * values so that the file reads back.
 */
#include "settings/sound_settings.h"

#include <charconv>
#include <string>

#include "settings/display_settings.h"

namespace settings {

std::optional<int> ParseVolume(std::string_view text) {
  int volume = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), volume);
  // from_chars takes a leading minus but skips no spaces, and the end check refuses trailing text:
  // "80x" and " 80" fail, and "101" or "-1" fail the range.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || volume < 0 || volume > kMaxVolume)
    return std::nullopt;
  return volume;
}

sound::SoundOptions SoundOptionsOf(const IniFile& ini) {
  sound::SoundOptions options;
  const auto value = [&ini](const char* key) { return ini.Get(kSoundSection, key).value_or(""); };
  if (const std::optional<int> volume = ParseVolume(value(kVolumeKey))) options.Volume = *volume;
  if (const std::optional<bool> mute = ParseSwitch(value(kMuteKey))) options.Mute = *mute;
  return options;
}

void StoreSoundOptions(IniFile& ini, const sound::SoundOptions& options) {
  // A volume from elsewhere than this file may lie outside; the file only ever holds one it reads back.
  const int volume = options.Volume < 0 ? 0 : options.Volume > kMaxVolume ? kMaxVolume : options.Volume;
  ini.Set(kSoundSection, kVolumeKey, std::to_string(volume));
  ini.Set(kSoundSection, kMuteKey, SwitchText(options.Mute));
}

bool RumbleOf(const IniFile& ini) {
  return ParseSwitch(ini.Get(kPadSection, kRumbleKey).value_or("")).value_or(kDefaultRumble);
}

void StoreRumble(IniFile& ini, bool rumble) { ini.Set(kPadSection, kRumbleKey, SwitchText(rumble)); }

}  // namespace settings
