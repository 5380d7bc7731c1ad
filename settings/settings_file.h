#pragma once
// Reading and writing the settings file "Brixa.ini". Nothing in it is needed to play: a file
// that is missing, damaged, unreadable, too large, binary, a folder or a symbolic link reads as
// empty, so every setting takes its default, and the game starts without a word.

#include <cstddef>
#include <filesystem>

#include "settings/ini_file.h"

namespace settings {

// The file's name, wherever it lives.
inline constexpr const char* kFileName = "Brixa.ini";

// Far more than any settings file needs; a larger file is no settings file of ours.
inline constexpr std::size_t kMaxFileSize = 64 * 1024;

enum class FileState {
  Missing,  // nothing there: a save creates it
  Read,     // a text file of ours, read
  Refused,  // something else in its place: read as empty and never replaced
};

struct LoadedFile {
  IniFile Ini;
  FileState State = FileState::Missing;
};

LoadedFile ReadSettingsFile(const std::filesystem::path& path);

// Writes `ini` with the save file's careful replace (a temporary file, flushed, renamed over the
// old one): the file is always the old or the new text. Only a missing file or one that reads
// as a settings file is replaced; a link, a folder, a binary or oversized file stays as it is
// (it may be the player's save file under the wrong name). False when nothing was written.
bool WriteSettingsFile(const std::filesystem::path& path, const IniFile& ini);

}  // namespace settings
