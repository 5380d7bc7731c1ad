#pragma once
// The sound's and the pads' switches in the settings file:
//
//   [Ton]      volume = a whole number from 0 to 100, mute = on | off
//   [Gamepad]  rumble = on | off
//
// A value that is missing or out of range means that key's default (the sound's and the pads'
// own). [Gamepad] holds the pads' buttons as well: those lines are the pads' to read, and a
// change of the rumble leaves them as they are.

#include <optional>
#include <string_view>

#include "settings/ini_file.h"
#include "sound/options.h"

namespace settings {

inline constexpr const char* kSoundSection = "Ton";
inline constexpr const char* kVolumeKey = "volume";
inline constexpr const char* kMuteKey = "mute";
inline constexpr const char* kPadSection = "Gamepad";
inline constexpr const char* kRumbleKey = "rumble";

inline constexpr int kMaxVolume = 100;
// Pads rumble unless the player turned it off.
inline constexpr bool kDefaultRumble = true;

// The volume, or nothing when the text is no whole number from 0 to kMaxVolume.
std::optional<int> ParseVolume(std::string_view text);

sound::SoundOptions SoundOptionsOf(const IniFile& ini);
void StoreSoundOptions(IniFile& ini, const sound::SoundOptions& options);

bool RumbleOf(const IniFile& ini);
void StoreRumble(IniFile& ini, bool rumble);

}  // namespace settings
