/*
 * Keeps one process-wide settings path: SettingsFileFor returns it once named, else Brixa.ini in
 * the save file's folder.
 */
#include "settings/settings_place.h"

#include <utility>

#include "settings/settings_file.h"

namespace settings {
namespace {

std::filesystem::path& Named() {
  static std::filesystem::path path;
  return path;
}

}  // namespace

void UseSettingsFile(std::filesystem::path path) { Named() = std::move(path); }

std::filesystem::path SettingsFileFor(const std::filesystem::path& savePath) {
  // An empty path passed to UseSettingsFile counts as none named.
  if (!Named().empty()) return Named();
  return savePath.parent_path() / kFileName;
}

}  // namespace settings
