#pragma once
// Where the save file "Brixa.dat" lives, the same for the game and the savegame editor.
//
// A copy run from its build or unpacked folder keeps the file beside the program, as it
// always did. An installed copy cannot: its folder belongs to the system (and when root runs
// it, the folder is writable but no place for one user's profiles). It uses the per-user data
// folder of the desktop instead: $XDG_DATA_HOME/Brixa/Brixa.dat, or
// ~/.local/share/Brixa/Brixa.dat when XDG_DATA_HOME is unset. `--savefile FILE` on the
// command line of either program names another file and wins over both.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// What decides the place. LookAround gathers it from the running system; tests write it.
struct SavePlaceFacts {
  std::optional<std::filesystem::path> Option;  // the --savefile argument, if given
  std::filesystem::path ProgramFolder;          // the folder holding the program
  bool ProgramFolderWritable = false;
  bool Installed = false;   // the game's desktop entry sits in ../share/applications
  std::string XdgDataHome;  // $XDG_DATA_HOME as set (ignored unless absolute)
  std::string Home;         // the user's home folder
};

// The save file for these facts.
std::filesystem::path ChooseSaveFile(const SavePlaceFacts& facts);

// The facts of the running program: its folder, the environment, the password database for a
// missing $HOME.
SavePlaceFacts LookAround(const std::filesystem::path& programFolder,
                          std::optional<std::filesystem::path> option);

// The folder holding the running program (empty when the system does not tell).
std::filesystem::path RunningProgramFolder();

// ChooseSaveFile on the facts of the running program. When the choice is the per-user folder,
// the folders on the way are made (mode 0700, as the desktop's conventions ask), so the first
// save finds its folder; a failure here only means saving will fail, as it reports anyway.
// Temporary files that a save cut short by a crash left beside the file are removed.
std::filesystem::path SaveFileAtStart(const std::filesystem::path& programFolder,
                                      std::optional<std::filesystem::path> option);

// mkdir -p with mode 0700 for the folders it makes (the desktop's conventions ask so for a
// user's folders); folders that exist keep their mode. A failure is left to the first save.
void MakeFolders(const std::filesystem::path& folder);

// The command line's --savefile option, taken out of argv so that what follows sees only the
// other arguments. Both `--savefile FILE` and `--savefile=FILE` are understood; FILE is made
// absolute against the working folder. A missing or empty FILE leaves Error set.
struct SaveFileOption {
  std::optional<std::filesystem::path> File;
  std::string Error;  // empty when the command line was fine
};
SaveFileOption TakeSaveFileOption(int& argc, char** argv);

// The lines of a --help text that explain the option and name the file in use.
std::string SaveFileHelp(const std::filesystem::path& inUse);

}  // namespace app
