// Where the settings file lives: beside the program exactly when the save file is kept there,
// otherwise in the per-user configuration folder; --savefile never moves it.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/settings_location.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Settings go beside the program only when the save file would stay there without the option: a
// writable, not installed copy, or no per-user folder known at all; otherwise an absolute
// XDG_CONFIG_HOME, else HOME/.config, each with a Brixa subfolder. For example, HOME empty but
// XDG_CONFIG_HOME "/konf" gives /konf/Brixa/Brixa.ini.
TEST(SettingsLocation, FollowsTheSaveFile) {
  const fs::path bin = "/opt/spiele/brixa";
  const struct {
    const char* what;
    // The save-place facts come first, then XDG_CONFIG_HOME, where an empty string means not set.
    SettingsPlaceFacts facts;
    fs::path expected;
  } cases[] = {
      {"a copy in a writable folder keeps both files beside itself",
       {{std::nullopt, bin, true, false, "/home/kim/daten", "/home/kim"}, "/home/kim/konf"}, bin / "Brixa.ini"},
      {"--savefile moves the save only",
       {{fs::path("/tmp/anders.dat"), bin, true, false, "", "/home/kim"}, "/home/kim/konf"}, bin / "Brixa.ini"},
      {"a read-only folder: $XDG_CONFIG_HOME",
       {{std::nullopt, bin, false, false, "", "/home/kim"}, "/home/kim/konf"}, "/home/kim/konf/Brixa/Brixa.ini"},
      {"an installed copy without XDG_CONFIG_HOME: ~/.config",
       {{std::nullopt, "/usr/games", true, true, "/home/kim/daten", "/home/kim"}, ""},
       "/home/kim/.config/Brixa/Brixa.ini"},
      {"a relative XDG_CONFIG_HOME is ignored",
       {{std::nullopt, "/usr/games", false, true, "", "/home/kim"}, "konf"}, "/home/kim/.config/Brixa/Brixa.ini"},
      {"the option does not send an installed copy's settings beside the program",
       {{fs::path("/tmp/anders.dat"), "/usr/games", false, true, "", "/root"}, ""}, "/root/.config/Brixa/Brixa.ini"},
      {"no per-user folder at all: beside the program, as the save file",
       {{std::nullopt, bin, false, false, "", ""}, ""}, bin / "Brixa.ini"},
      {"only XDG_CONFIG_HOME known, the save in $XDG_DATA_HOME",
       {{std::nullopt, bin, false, false, "/daten", ""}, "/konf"}, "/konf/Brixa/Brixa.ini"},
  };
  for (const auto& c : cases) {
    // The trace names the failing row, since all rows run in this one body.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChooseSettingsFile(c.facts), c.expected);
  }
}

}  // namespace
}  // namespace app
