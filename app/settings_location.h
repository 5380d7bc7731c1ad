#pragma once
// Where the settings file "Brixa.ini" lives. It follows the save file: a copy that keeps its
// save beside the program keeps its settings there too (the whole game in one folder, as on
// a stick). Otherwise it is the desktop's per-user configuration folder,
// $XDG_CONFIG_HOME/Brixa/Brixa.ini, or ~/.config/Brixa/Brixa.ini when XDG_CONFIG_HOME is unset
// or not absolute. --savefile names only the save file and does not move the settings.

#include <filesystem>
#include <string>

#include "app/save_location.h"

namespace app {

struct SettingsPlaceFacts {
  SavePlaceFacts Save;        // its Option is not looked at
  std::string XdgConfigHome;  // $XDG_CONFIG_HOME as set (ignored unless absolute)
};

std::filesystem::path ChooseSettingsFile(const SettingsPlaceFacts& facts);

// ChooseSettingsFile on the facts of the running program. The per-user folders on the way are
// made (mode 0700), so that the first save from the settings window finds its folder, and the
// temporary files of a save cut short by a crash are removed.
std::filesystem::path SettingsFileAtStart(const std::filesystem::path& programFolder);

}  // namespace app
