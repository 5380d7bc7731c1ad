/*
 * Parses the game's command line by walking its words against one table of options. Each word's
 * name finds a row, and its value comes from after "=" or from the next word. The row's Apply
 * checks the value, stores it into the CommandLine and returns an error text. The first error
 * turns the whole result into a refusal. UsageText builds the help from the same table, and
 * DisplayOptionsFor lays the parsed display fields over the settings file's.
 */
#include "app/command_line.h"

#include <algorithm>
#include <string_view>

namespace app {
namespace {

// One option: its name, the name of its value in the help (empty: it takes none), the help
// line, and what it does to the parsed command line (with the value, if it takes one).
// Returns an error text, or nothing when the value is fine.
struct Option {
  std::string_view Name;
  std::string_view Value;
  std::string_view Help;
  // The captureless lambdas in kOptions convert to this plain function pointer; an empty returned
  // string means the value was accepted.
  std::string (*Apply)(CommandLine& line, const std::string& value);
};

bool AllDigits(const std::string& text) {
  // An empty text counts as no number, so "--level=" is refused; leading zeros and any length
  // pass, e.g. "007".
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const Option kOptions[] = {
    {"--profile", "NAME", "spielt mit dem Profil NAME; ein neuer Name legt es an wie im Startmenü",
     [](CommandLine& line, const std::string& value) {
       line.Profile = value;
       return std::string();
     }},
    {"--level", "N", "beginnt im Level N (0 ist das Training), wenn das Profil es spielen darf",
     [](CommandLine& line, const std::string& value) {
       if (!AllDigits(value)) return "--level braucht eine Zahl, nicht \"" + value + "\"";
       line.Level = value;
       return std::string();
     }},
    {"--savefile", "DATEI", "liest und schreibt die Profile in DATEI statt in Brixa.dat",
     [](CommandLine& line, const std::string& value) {
       line.SaveFile = value;
       return std::string();
     }},
    {"--record", "DATEI", "schreibt das Spiel als brixa-sim-Skript nach DATEI, die Profile daneben (für Fehlerberichte)",
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--record braucht einen Dateinamen");
       line.Record = value;
       return std::string();
     }},
    {"--replay", "DATEI", "spielt die Aufnahme DATEI im Fenster ab, so schnell wie sie gespielt wurde",
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--replay braucht einen Dateinamen");
       line.Replay = value;
       return std::string();
     }},
    {"--quit-after-first-frame", "", "endet, sobald das erste Bild des Levels gezeigt ist (zum Messen)",
     [](CommandLine& line, const std::string&) {
       line.QuitAfterFirstFrame = true;
       return std::string();
     }},
    {"--window", "BxH", "spielt in einem Fenster, dessen Inhalt B x H Pixel groß ist (\"1280x720\")",
     [](CommandLine& line, const std::string& value) {
       const std::optional<settings::WindowSize> size = settings::ParseWindow(value);
       // The empty WindowSize is how full screen is stored (--fullscreen sets it), so a size that
       // parses to it is refused here.
       if (!size || *size == settings::WindowSize{})
         return "--window braucht eine Größe wie 1280x720 (mindestens " + settings::WindowText({settings::kMinWindowWidth, settings::kMinWindowHeight}) + "), nicht \"" + value + "\"";
       line.Window = size;
       return std::string();
     }},
    {"--fullscreen", "", "spielt im Vollbild (ohne Einstellung: so)",
     [](CommandLine& line, const std::string&) {
       // Full screen and --window share one field, so the later of the two on the line wins.
       line.Window = settings::WindowSize{};
       return std::string();
     }},
    {"--scale", "auto|F", "vergrößert das Bild um den Faktor F (1 bis 8, etwa 1.5) oder passt es an (auto)",
     [](CommandLine& line, const std::string& value) {
       const std::optional<double> scale = settings::ParseScale(value);
       if (!scale) return "--scale braucht auto oder einen Faktor von 1 bis 8, nicht \"" + value + "\"";
       line.Scale = scale;
       return std::string();
     }},
    {"--smooth", "on|off", "bewegt die Bilder zwischen den Schritten des Spiels weich (on) oder nicht (off)",
     [](CommandLine& line, const std::string& value) {
       const std::optional<bool> smooth = settings::ParseSwitch(value);
       if (!smooth) return "--smooth braucht on oder off, nicht \"" + value + "\"";
       line.SmoothMotion = smooth;
       return std::string();
     }},
    {"--export-sounds", "ORDNER", "schreibt jeden Ton des Spiels als ORDNER/<Name>.wav und endet",
     [](CommandLine& line, const std::string& value) {
       if (value.empty()) return std::string("--export-sounds braucht einen Ordner");
       line.ExportSoundsTo = value;
       // Only a plain Play becomes ExportSounds, so an earlier --help or --version keeps its
       // action; the folder is stored either way.
       if (line.What == CommandLine::Action::Play) line.What = CommandLine::Action::ExportSounds;
       return std::string();
     }},
    {"--help", "", "zeigt diese Hilfe und endet",
     [](CommandLine& line, const std::string&) {
       // Help is set whatever came before, so it wins over --version and --export-sounds in any
       // order; parsing goes on, so a later error still refuses the line.
       line.What = CommandLine::Action::Help;
       return std::string();
     }},
    {"--version", "", "zeigt die Version und endet",
     [](CommandLine& line, const std::string&) {
       // Version yields only to Help: "--help --version" stays Help.
       if (line.What != CommandLine::Action::Help) line.What = CommandLine::Action::Version;
       return std::string();
     }},
};

const Option* FindOption(std::string_view name) {
  for (const Option& o : kOptions)
    if (o.Name == name) return &o;
  return nullptr;
}

// A fresh CommandLine, so fields set by options before the error are dropped.
CommandLine Refused(std::string why) {
  CommandLine line;
  line.What = CommandLine::Action::Error;
  line.Error = std::move(why);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    const std::size_t equals = word.find('=');
    // Only a word starting with "--" is cut at "=": "--level=3" gives the name "--level". A word
    // like "-x=1" keeps its whole text as the name and is refused as unknown.
    const std::string name = word.substr(0, word.starts_with("--") ? equals : std::string::npos);
    const Option* option = FindOption(name);
    if (!option) {
      if (word.starts_with("-")) return Refused("unbekannte Option \"" + word + "\"");
      return Refused("unerwartetes Argument \"" + word + "\"");
    }

    std::string value;
    if (option->Value.empty()) {
      // A flag written with "=", as "--help=1", is refused even though it would ignore the value.
      if (equals != std::string::npos) return Refused(name + " nimmt keinen Wert");
    } else if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      value = args[++i];
    } else {
      // A following option is not taken as the value: "--profile --level 3" lacks a name.
      return Refused(name + " braucht einen Wert (" + std::string(option->Value) + ")");
    }
    // Apply runs for each occurrence, so a repeated option keeps its last value: "--level 1
    // --level 2" gives "2".
    if (std::string why = option->Apply(line, value); !why.empty()) return Refused(why);
  }
  // A recording starts in the start menu: a choice made past it could not be replayed.
  if (line.What == CommandLine::Action::Play && line.Record && line.QuickStart())
    return Refused("--record beginnt im Startmenü, ohne --profile und --level");
  if (line.What == CommandLine::Action::Play && line.Replay && (line.Record || line.QuickStart()))
    return Refused("--replay spielt nur die Aufnahme ab, ohne --record, --profile und --level");
  return line;
}

std::string UsageText(const std::string& program) {
  std::string text = "Aufruf: " + program + " [OPTION]...\n"
                     "Brixa, das Jump'n'Run. Ohne Optionen beginnt es mit dem Startmenü.\n"
                     "Ein Profil und ein Level, die das Startmenü nicht annimmt, zeigen seine\n"
                     "Meldung und dann das Startmenü.\n\n";
  std::size_t width = 0;
  // The widest left column is the name, a blank and the value name. "--quit-after-first-frame"
  // (24) is wider than "--export-sounds ORDNER" (22), so width is 24. Each left part is padded to
  // 28, so "  --quit-after-first-frame" (26) gets two blanks before its help.
  for (const Option& o : kOptions) width = std::max(width, o.Name.size() + (o.Value.empty() ? 0 : o.Value.size() + 1));
  for (const Option& o : kOptions) {
    std::string left = "  " + std::string(o.Name);
    if (!o.Value.empty()) left += " " + std::string(o.Value);
    left.resize(width + 4, ' ');
    text += left + std::string(o.Help) + "\n";
  }
  text += "\nDie Optionen für den Bildschirm gelten für diesen Start; dauerhaft stellt sie das\n"
          "Fenster \"Einstellungen\" ein (Startmenü oder Optionen), in der Datei Brixa.ini.\n";
  text += "\nBeispiel: " + program + " --profile Kim --level 1\n";
  return text;
}

// Starts from the settings file's options and replaces only the parts the command line gave. A
// --fullscreen run stores the empty size as the window, and a --window run stores its width and
// height.
ui::DisplayOptions DisplayOptionsFor(const settings::IniFile& settings, const CommandLine& line) {
  ui::DisplayOptions options = settings::DisplayOptionsOf(settings);
  if (line.Scale) options.Scale = *line.Scale;
  if (line.Window) {
    options.WindowWidth = line.Window->Width;
    options.WindowHeight = line.Window->Height;
  }
  if (line.SmoothMotion) options.SmoothMotion = *line.SmoothMotion;
  return options;
}

std::string VersionText(const std::string& version) { return "Brixa " + version + "\n"; }

}  // namespace app
