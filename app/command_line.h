#pragma once
// The game's command line. Without options the game starts with its start menu; the options
// choose a profile and a level to start in at once, and ask for help or the version. Plain
// C++, so every case is tested without a window.
//
// Options are rows of one table (command_line.cpp): a new option is a row and a field here.
// A value may follow as the next word or after "=" ("--level 3", "--level=3").

#include <optional>
#include <span>
#include <string>

#include "settings/display_settings.h"
#include "settings/ini_file.h"
#include "ui/display_options.h"

namespace app {

struct CommandLine {
  enum class Action {
    Play,     // start the game
    Help,     // print the usage text on standard output, exit 0
    Version,  // print the version on standard output, exit 0
    ExportSounds,  // write every sound as a WAV file into ExportSoundsTo, exit 0 (1 on failure)
    Error,    // print Error and the usage text on standard error, exit 2
  };
  Action What = Action::Play;
  std::string Error;  // why the command line was refused (Action::Error)

  // The start menu's choice made in advance: tried as if typed into the menu.
  std::optional<std::string> Profile;
  std::optional<std::string> Level;
  // The save file named on the command line (the programs take it out before parsing).
  std::optional<std::string> SaveFile;
  // Write the run as a brixa-sim script to this file (with the save file's copy beside it).
  std::optional<std::string> Record;
  // Play this recording back in a window instead of a game.
  std::optional<std::string> Replay;
  // End the program once the first frame of the level is on the screen (for measuring).
  bool QuitAfterFirstFrame = false;
  // The display for this run, over the settings file's; never written back to it.
  std::optional<double> Scale;                   // 0: automatic
  std::optional<settings::WindowSize> Window;    // 0 x 0: full screen
  std::optional<bool> SmoothMotion;
  // The folder --export-sounds writes into.
  std::string ExportSoundsTo;

  // A profile or a level was given: the start menu is tried with them first.
  bool QuickStart() const { return Profile.has_value() || Level.has_value(); }
};

// `args` are the words after the program name. --help and --version win over everything
// else that is well-formed; the first error found is the one reported.
CommandLine ParseCommandLine(std::span<const std::string> args);

// The text --help prints, starting with the "Aufruf:" line.
std::string UsageText(const std::string& program);

// The text --version prints.
std::string VersionText(const std::string& version);

// The display of this run: the settings file's choice, each part the command line names
// replaced by its value.
ui::DisplayOptions DisplayOptionsFor(const settings::IniFile& settings, const CommandLine& line);

// The exit status for a command line that was refused.
inline constexpr int kUsageExitStatus = 2;

}  // namespace app
