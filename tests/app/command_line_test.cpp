// The game's command line: which words start the game with a choice, which ask for help or
// the version, and which are refused (the program then prints the usage and exits with 2).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace app {
namespace {

using Action = CommandLine::Action;

// Takes the words by value, so a test can pass a braced list of string literals straight in.
CommandLine Parse(std::vector<std::string> words) { return ParseCommandLine(words); }

// An empty line plays without a quick start, which means the start menu opens.
TEST(CommandLine, NoWordsStartWithTheMenu) {
  const CommandLine line = Parse({});
  EXPECT_EQ(line.What, Action::Play);
  EXPECT_FALSE(line.QuickStart());
  EXPECT_FALSE(line.QuitAfterFirstFrame);
}

// The level is kept as its digits, unchecked beyond them: 4294967298 is past 32 bits yet still
// parses, and the menu refuses it later. An empty name after "=" is kept as an empty string, not
// as no name.
TEST(CommandLine, ProfileAndLevelAreTakenAsGiven) {
  const struct {
    std::vector<std::string> words;
    std::optional<std::string> profile, level;
  } cases[] = {
      {{"--profile", "Kim", "--level", "3"}, "Kim", "3"},
      {{"--level", "0", "--profile", "Kim"}, "Kim", "0"},           // the training, any order
      {{"--profile=Kim Lee", "--level=10"}, "Kim Lee", "10"},        // blanks in the name
      {{"--profile", "Jörg"}, "Jörg", std::nullopt},                 // the menu asks for a level
      {{"--level", "1"}, std::nullopt, "1"},                         // ... or a name
      {{"--profile", "A", "--profile", "B"}, "B", std::nullopt},     // the last one counts
      {{"--profile=", "--level", "1"}, "", "1"},                     // an empty name, as typed
      {{"--level", "4294967298"}, std::nullopt, "4294967298"},       // the menu refuses it
      {{"--profile", "-x"}, "-x", std::nullopt},                     // one dash may start a name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    const CommandLine line = Parse(c.words);
    EXPECT_EQ(line.What, Action::Play) << line.Error;
    EXPECT_EQ(line.Profile, c.profile);
    EXPECT_EQ(line.Level, c.level);
    // Either a profile or a level alone is enough for a quick start.
    EXPECT_TRUE(line.QuickStart());
  }
}

// Help wins over version whichever comes first, and either one wins over play or export options on
// either side of it.
TEST(CommandLine, HelpAndVersionWinOverTheRest) {
  const struct {
    std::vector<std::string> words;
    Action what;
  } cases[] = {
      {{"--help"}, Action::Help},
      {{"--version"}, Action::Version},
      {{"--profile", "Kim", "--help"}, Action::Help},
      {{"--version", "--help"}, Action::Help},
      {{"--help", "--version"}, Action::Help},
      {{"--level", "2", "--version"}, Action::Version},
      {{"--export-sounds", "d", "--help"}, Action::Help},
      {{"--version", "--export-sounds", "d"}, Action::Version},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    EXPECT_EQ(Parse(c.words).What, c.what);
  }
}

// The quit flag rides along with a normal quick start; the action stays Play.
TEST(CommandLine, QuitAfterFirstFrame) {
  const CommandLine line = Parse({"--profile", "Kim", "--level", "1", "--quit-after-first-frame"});
  EXPECT_EQ(line.What, Action::Play);
  EXPECT_TRUE(line.QuitAfterFirstFrame);
}

TEST(CommandLine, ExportSoundsNamesItsFolderAndPlaysNoGame) {
  // The value may follow as its own word or after "=". Export also wins over a level given after
  // it, so the action is ExportSounds and not Play.
  for (const std::vector<std::string>& words : {std::vector<std::string>{"--export-sounds", "out/wav"},
                                                std::vector<std::string>{"--export-sounds=out/wav", "--level", "1"}}) {
    const CommandLine line = Parse(words);
    EXPECT_EQ(line.What, Action::ExportSounds) << line.Error;
    EXPECT_EQ(line.ExportSoundsTo, "out/wav");
  }
}

// Each refusal carries its exact German reason. A value that starts with two dashes is taken as
// the next option, so "--profile --level 1" lacks its name, while one dash may start a name. An
// unknown option is reported even when help is asked. An empty "=" value and a missing value give
// different reasons.
TEST(CommandLine, MistakesAreRefusedWithTheirReason) {
  const struct {
    std::vector<std::string> words;
    std::string reason;
  } cases[] = {
      {{"--levle", "1"}, "unbekannte Option \"--levle\""},
      {{"-h"}, "unbekannte Option \"-h\""},
      {{"--profile=Kim", "Lee"}, "unerwartetes Argument \"Lee\""},
      {{"--profile"}, "--profile braucht einen Wert (NAME)"},
      {{"--profile", "--level", "1"}, "--profile braucht einen Wert (NAME)"},
      {{"--level"}, "--level braucht einen Wert (N)"},
      {{"--level", "drei"}, "--level braucht eine Zahl, nicht \"drei\""},
      {{"--level", "-1"}, "--level braucht eine Zahl, nicht \"-1\""},
      {{"--level="}, "--level braucht eine Zahl, nicht \"\""},
      {{"--help=yes"}, "--help nimmt keinen Wert"},
      {{"--help", "--bogus"}, "unbekannte Option \"--bogus\""},  // an error is never ignored
      {{"--record="}, "--record braucht einen Dateinamen"},
      {{"--export-sounds="}, "--export-sounds braucht einen Ordner"},
      {{"--export-sounds"}, "--export-sounds braucht einen Wert (ORDNER)"},
      // a recording must see the menu's choice to replay it
      {{"--record", "bug.sim", "--profile", "Kim"}, "--record beginnt im Startmenü, ohne --profile und --level"},
      {{"--replay", "bug.sim", "--level", "1"}, "--replay spielt nur die Aufnahme ab, ohne --record, --profile und --level"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    const CommandLine line = Parse(c.words);
    EXPECT_EQ(line.What, Action::Error);
    EXPECT_EQ(line.Error, c.reason);
  }
}

// Each case pairs a settings text and words with the merged result. A scale of 0 is auto and a
// size of 0x0 is fullscreen, as the cases show. For example, the file plus --fullscreen keeps
// scale 2 and smooth off and clears only the size.
TEST(CommandLine, DisplayOptionsOverTheSettingsFile) {
  // The file sets all three display parts, so each case shows which single part an option
  // replaces.
  const char* file = "[Bildschirm]\nscale = 2\nwindow = 1280x720\nsmooth = off\n";
  const struct {
    const char* settings;
    std::vector<std::string> words;
    double scale;
    int width, height;
    bool smooth;
  } cases[] = {
      {"", {}, 0, 0, 0, true},                                         // nothing set: the defaults
      {file, {}, 2, 1280, 720, false},                                 // the file alone
      {file, {"--scale", "auto"}, 0, 1280, 720, false},                // each option replaces its part
      {file, {"--scale=1.5"}, 1.5, 1280, 720, false},
      {file, {"--fullscreen"}, 2, 0, 0, false},
      {file, {"--window", "1920x1080"}, 2, 1920, 1080, false},
      {file, {"--smooth", "on"}, 2, 1280, 720, true},
      {"", {"--smooth", "off", "--window=800x600", "--scale", "3"}, 3, 800, 600, false},
      {"", {"--window", "800x600", "--fullscreen"}, 0, 0, 0, true},     // the last one counts
      {"", {"--fullscreen", "--window", "800x600"}, 0, 800, 600, true},
      {"[Bildschirm]\nscale = 99\n", {"--smooth", "off"}, 0, 0, 0, false},  // a bad file value: its default
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.settings) + testing::PrintToString(c.words));
    const CommandLine line = Parse(c.words);
    ASSERT_EQ(line.What, Action::Play) << line.Error;
    // Display options alone never count as a quick start.
    EXPECT_FALSE(line.QuickStart());  // display options start the menu as before
    // The merge happens here, not in the parser: the line's last option for a part replaces the
    // file's value for that part only, and a file value out of range falls back to its default.
    const ui::DisplayOptions options = DisplayOptionsFor(settings::IniFile::Parse(c.settings), line);
    EXPECT_EQ(options.Scale, c.scale);
    EXPECT_EQ(options.WindowWidth, c.width);
    EXPECT_EQ(options.WindowHeight, c.height);
    EXPECT_EQ(options.SmoothMotion, c.smooth);
  }
}

// A scale must be auto or a factor from 1 to 8, and a window must be at least 640x480, written
// with a lowercase x. The refusal quotes the value it rejected.
TEST(CommandLine, DisplayValuesOutOfRangeAreRefused) {
  const struct {
    std::vector<std::string> words;
    std::string reason;
  } cases[] = {
      {{"--scale", "0.5"}, "--scale braucht auto oder einen Faktor von 1 bis 8, nicht \"0.5\""},
      {{"--scale", "9"}, "--scale braucht auto oder einen Faktor von 1 bis 8, nicht \"9\""},
      {{"--scale", "zwei"}, "--scale braucht auto oder einen Faktor von 1 bis 8, nicht \"zwei\""},
      {{"--scale"}, "--scale braucht einen Wert (auto|F)"},
      {{"--window", "fullscreen"}, "--window braucht eine Größe wie 1280x720 (mindestens 640x480), nicht \"fullscreen\""},
      {{"--window", "320x200"}, "--window braucht eine Größe wie 1280x720 (mindestens 640x480), nicht \"320x200\""},
      {{"--window", "1280*720"}, "--window braucht eine Größe wie 1280x720 (mindestens 640x480), nicht \"1280*720\""},
      {{"--window", "--fullscreen"}, "--window braucht einen Wert (BxH)"},
      {{"--fullscreen=yes"}, "--fullscreen nimmt keinen Wert"},
      {{"--smooth", "ja"}, "--smooth braucht on oder off, nicht \"ja\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    const CommandLine line = Parse(c.words);
    EXPECT_EQ(line.What, Action::Error);
    EXPECT_EQ(line.Error, c.reason);
  }
}

// The program name goes into the first line; the loop checks that each option appears with its
// value placeholder.
TEST(CommandLine, UsageNamesEveryOption) {
  const std::string usage = UsageText("Brixa");
  EXPECT_TRUE(usage.starts_with("Aufruf: Brixa [OPTION]...\n"));
  for (const char* option : {"--profile NAME", "--level N", "--record DATEI", "--replay DATEI", "--quit-after-first-frame", "--export-sounds ORDNER",
                             "--help", "--version", "--window BxH", "--fullscreen", "--scale auto|F", "--smooth on|off"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  // The version text is the name, one blank, the version and a newline.
  EXPECT_EQ(VersionText("1.0"), "Brixa 1.0\n");
}

}  // namespace
}  // namespace app
