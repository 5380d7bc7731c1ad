/*
 * Picks the settings file's path from the same facts that place the save file, then prepares it at
 * start: ChooseSettingsFile decides, and SettingsFileAtStart feeds it the environment, makes the
 * folders and clears leftover temporaries.
 */
#include "app/settings_location.h"

#include <cstdlib>
#include <optional>

#include "savefile/save_file.h"
#include "settings/settings_file.h"

namespace app {

namespace fs = std::filesystem;

fs::path ChooseSettingsFile(const SettingsPlaceFacts& facts) {
  SavePlaceFacts save = facts.Save;
  // Dropping the option means a --savefile path never pulls the settings along; only the default
  // save place counts.
  save.Option.reset();
  const fs::path besideProgram = save.ProgramFolder / settings::kFileName;
  if (ChooseSaveFile(save).parent_path() == save.ProgramFolder) return besideProgram;
  const fs::path xdg(facts.XdgConfigHome);
  if (xdg.is_absolute()) return xdg / "Brixa" / settings::kFileName;
  const fs::path home(save.Home);
  if (home.is_absolute()) return home / ".config" / "Brixa" / settings::kFileName;
  return besideProgram;  // no folder of the user's is known: as for the save file
}

fs::path SettingsFileAtStart(const fs::path& programFolder) {
  SettingsPlaceFacts facts{LookAround(programFolder, std::nullopt), {}};
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) facts.XdgConfigHome = xdg;
  const fs::path file = ChooseSettingsFile(facts);
  // The program's folder is left as it is; only per-user folders are made.
  if (file.parent_path() != programFolder) MakeFolders(file.parent_path());
  savefile::RemoveStaleTemporaries(file);
  return file;
}

}  // namespace app
