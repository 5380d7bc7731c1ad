#include "app/save_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "savefile/save_file.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSaveFileName = "Brixa.dat";
constexpr std::string_view kUserFolderName = "Brixa";
constexpr std::string_view kOption = "--savefile";

// The install puts the game's desktop entry here, relative to the programs' folder; finding
// it is what tells an installed copy from one run where it was built or unpacked.
const fs::path& DesktopEntryFromProgramFolder() {
  static const fs::path entry = fs::path("..") / "share" / "applications" / BRIXA_DESKTOP_ID ".desktop";
  return entry;
}

// The per-user data folder, or nothing when neither $XDG_DATA_HOME nor the home folder gives
// an absolute path (a relative one would depend on where the program was started).
std::optional<fs::path> UserDataFolder(const SavePlaceFacts& facts) {
  const fs::path xdg(facts.XdgDataHome);
  if (xdg.is_absolute()) return xdg;
  const fs::path home(facts.Home);
  if (home.is_absolute()) return home / ".local" / "share";
  return std::nullopt;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    home = found->pw_dir;
  return home;
}

void RemoveArguments(int& argc, char** argv, int at, int count) {
  for (int i = at; i + count <= argc; ++i) argv[i] = argv[i + count];  // argv[argc] is null
  argc -= count;
}

}  // namespace

void MakeFolders(const fs::path& folder) {
  fs::path partial;
  for (const fs::path& part : folder) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

fs::path ChooseSaveFile(const SavePlaceFacts& facts) {
  if (facts.Option) return *facts.Option;
  const fs::path beside = facts.ProgramFolder / kSaveFileName;
  if (facts.ProgramFolderWritable && !facts.Installed) return beside;
  const std::optional<fs::path> data = UserDataFolder(facts);
  // Without any per-user folder the only place left is beside the program; saving there
  // fails where the folder is not writable, which the game already reports.
  return data ? *data / kUserFolderName / kSaveFileName : beside;
}

SavePlaceFacts LookAround(const fs::path& programFolder, std::optional<fs::path> option) {
  SavePlaceFacts facts;
  facts.Option = std::move(option);
  facts.ProgramFolder = programFolder;
  facts.ProgramFolderWritable =
      !programFolder.empty() && ::access(programFolder.c_str(), W_OK | X_OK) == 0;
  std::error_code ec;
  facts.Installed = fs::is_regular_file(programFolder / DesktopEntryFromProgramFolder(), ec);
  facts.XdgDataHome = Env("XDG_DATA_HOME");
  facts.Home = HomeFolder();
  return facts;
}

fs::path RunningProgramFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}

fs::path SaveFileAtStart(const fs::path& programFolder, std::optional<fs::path> option) {
  const SavePlaceFacts facts = LookAround(programFolder, std::move(option));
  const fs::path file = ChooseSaveFile(facts);
  if (!facts.Option && file != programFolder / kSaveFileName) MakeFolders(file.parent_path());
  savefile::RemoveStaleTemporaries(file);  // what a save cut short by a crash left behind
  return file;
}

SaveFileOption TakeSaveFileOption(int& argc, char** argv) {
  SaveFileOption result;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string value;
    int used = 0;
    if (arg == kOption) {
      if (i + 1 < argc) value = argv[i + 1];
      used = i + 1 < argc ? 2 : 1;
    } else if (arg.starts_with(kOption) && arg.size() > kOption.size() && arg[kOption.size()] == '=') {
      value = std::string(arg.substr(kOption.size() + 1));
      used = 1;
    } else {
      continue;
    }
    RemoveArguments(argc, argv, i, used);
    --i;
    if (value.empty()) {
      result.Error = std::string(kOption) + " braucht einen Dateinamen";
      continue;
    }
    std::error_code ec;
    fs::path file = fs::absolute(value, ec);
    result.File = ec ? fs::path(value) : file;
  }
  return result;
}

std::string SaveFileHelp(const fs::path& inUse) {
  return "  --savefile DATEI  DATEI als Spielstand benutzen. Ohne diese Angabe liegt er als\n"
         "                    Brixa.dat neben dem Programm, wenn es nicht installiert und sein\n"
         "                    Ordner beschreibbar ist, sonst in $XDG_DATA_HOME/Brixa\n"
         "                    (~/.local/share/Brixa).\n"
         "                    Jetzt: " +
         inUse.string() + "\n";
}

}  // namespace app
