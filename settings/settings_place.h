#pragma once
// Where the settings window finds the settings file. The game names the file once at start
// (its place is decided with the save file's, in app/); where nobody named one (brixa-sim, the
// tests) it lies beside the save file in use, so that a script's run never changes the player's
// own settings.

#include <filesystem>

namespace settings {

void UseSettingsFile(std::filesystem::path path);

// The file named by UseSettingsFile, or Brixa.ini in the folder of `savePath`.
std::filesystem::path SettingsFileFor(const std::filesystem::path& savePath);

}  // namespace settings
