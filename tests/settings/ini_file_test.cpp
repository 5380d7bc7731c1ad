// The settings text: values found as people write them, changed in place, and every line
// nobody asked about kept, so that a rewrite loses nothing a newer game or the player wrote.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/display_settings.h"
#include "settings/ini_file.h"
#include "settings/sound_settings.h"
#include "pad/options.h"

namespace settings {
namespace {

TEST(IniFile, FindsValuesAsPeopleWriteThem) {
  // The lines cover a \r\n ending, a ';' comment, a padded header and key, a tab before '=', a
  // line without '=', an empty key, and a second header that differs from the first only in letter
  // case.
  const IniFile ini = IniFile::Parse(
      "top = 1\r\n"
      "; a comment = not a key\n"
      "  [ Bildschirm ]  \n"
      "  SCALE\t=  2.5  \n"
      "window=1280x720\n"
      "broken line without equals\n"
      "= no key\n"
      "[Pad]\n"
      "scale = 7\n"
      "[bildschirm]\n"
      "smooth = off\n");
  const struct {
    const char* section;
    const char* key;
    // nullopt means Get must report the key as absent.
    std::optional<std::string> value;
  } cases[] = {
      {"", "top", "1"},                          // before any header, the line end \r dropped
      {"Bildschirm", "scale", "2.5"},            // blanks around header, key and value
      {"bildschirm", "Scale", "2.5"},            // names ignore the case of their letters
      {"Bildschirm", "window", "1280x720"},
      {"Pad", "scale", "7"},                     // the same key in another section
      {"Bildschirm", "smooth", std::nullopt},    // only the first section of a name counts
      {"", "; a comment", std::nullopt},
      {"Bildschirm", "", std::nullopt},
      {"Ton", "scale", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(ini.Get(c.section, c.key), c.value);
  }
}

TEST(IniFile, ASectionsTextIsItsLinesWithoutTheHeader) {
  const IniFile ini = IniFile::Parse("top = 1\n[Gamepad]\nrumble = off\n# mine\n[Bildschirm]\nscale = 2\n");
  // Section lookup ignores letter case. The text is every line after the header up to the next
  // header, comments included, without the header line itself.
  EXPECT_EQ(ini.SectionText("gamepad"), "rumble = off\n# mine\n");
  // The empty name gives the lines before the first header.
  EXPECT_EQ(ini.SectionText(""), "top = 1\n");
  // An absent section gives an empty string.
  EXPECT_EQ(ini.SectionText("Ton"), "");
}

TEST(IniFile, RewriteKeepsEveryLineAndChangesOnlyTheValuesSet) {
  using Sets = std::vector<std::pair<const char*, const char*>>;  // key, value in [Bildschirm]
  const struct {
    const char* what;
    const char* text;
    Sets sets;
    const char* expected;
  } cases[] = {
      {"an empty file gains the section", "", {{"scale", "2"}}, "[Bildschirm]\nscale = 2\n"},
      {"a value is changed where it stands; comments and other sections stay",
       "# Brixa\n[Pad]\nA = jump\n\n[Bildschirm]\nScale=1\nsmooth = on # not a comment\n[Ton]\nvolume = 80\n",
       {{"scale", "auto"}},
       "# Brixa\n[Pad]\nA = jump\n\n[Bildschirm]\nScale = auto\nsmooth = on # not a comment\n[Ton]\nvolume = 80\n"},
      {"a new key goes after the section's last entry, before the blank line",
       "[Bildschirm]\nscale = 2\n\n[Ton]\nvolume = 80\n", {{"window", "fullscreen"}},
       "[Bildschirm]\nscale = 2\nwindow = fullscreen\n\n[Ton]\nvolume = 80\n"},
      {"a new section comes last, parted by a blank line", "[Ton]\nvolume = 80\n", {{"smooth", "off"}},
       "[Ton]\nvolume = 80\n\n[Bildschirm]\nsmooth = off\n"},
      {"lines that make no sense and a last line without its break survive",
       "\x01garbage\n[Bildschirm]\nscale\n=2\nwindow = 1x1", {{"window", "fullscreen"}},
       "\x01garbage\n[Bildschirm]\nscale\n=2\nwindow = fullscreen\n"},
      {"an empty section header gets its key", "[Bildschirm]\n", {{"scale", "3"}}, "[Bildschirm]\nscale = 3\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    IniFile ini = IniFile::Parse(c.text);
    // Every set goes to [Bildschirm]. The key keeps its spelling from the file, so "Scale=1"
    // becomes "Scale = auto", with the value replaced and the line written as "key = value".
    for (const auto& [key, value] : c.sets) ini.Set("Bildschirm", key, value);
    EXPECT_EQ(ini.Text(), c.expected);
    // Read back, the text says the same again.
    EXPECT_EQ(IniFile::Parse(ini.Text()).Text(), c.expected);
  }
}

// Compares the four fields these settings read and write, so a whole DisplayOptions can be checked
// with one EXPECT_TRUE.
bool operator==(const ui::DisplayOptions& a, const ui::DisplayOptions& b) {
  return a.Scale == b.Scale && a.WindowWidth == b.WindowWidth && a.WindowHeight == b.WindowHeight &&
         a.SmoothMotion == b.SmoothMotion;
}

TEST(DisplaySettings, EachKeyOutOfRangeFallsBackToItsOwnDefault) {
  const ui::DisplayOptions defaults;
  // Expected values use 0 for Scale, WindowWidth and WindowHeight where the text says auto or
  // fullscreen, which is also what an empty text gives. SmoothMotion defaults to on.
  const struct {
    const char* text;
    double scale;
    int width, height;
    bool smooth;
  } cases[] = {
      {"", 0, 0, 0, true},
      {"scale = 1.5\nwindow = 1280x720\nsmooth = off", 1.5, 1280, 720, false},
      {"scale = auto\nwindow = fullscreen\nsmooth = on", 0, 0, 0, true},
      {"scale = 8\nwindow = 16384x16384", 8, 16384, 16384, true},     // the largest allowed
      {"scale = 1\nwindow = 640x480", 1, 640, 480, true},             // the smallest allowed
      {"scale = 0.5\nwindow = 1280x720", 0, 1280, 720, true},         // only the scale is wrong
      {"scale = 9\nsmooth = off", 0, 0, 0, false},
      {"scale = nan", 0, 0, 0, true},
      {"scale = inf", 0, 0, 0, true},
      {"scale = 2x", 0, 0, 0, true},
      {"scale = 1,5", 0, 0, 0, true},                                 // the file keeps the point
      {"window = 639x480\nscale = 2", 2, 0, 0, true},
      {"window = 1280x479", 0, 0, 0, true},
      {"window = 99999999999x720", 0, 0, 0, true},                    // beyond int
      {"window = -1280x720", 0, 0, 0, true},
      {"window = 1280x", 0, 0, 0, true},
      {"window = 1280 x 720", 0, 0, 0, true},
      {"smooth = yes", 0, 0, 0, true},
      {"smooth = OFF", 0, 0, 0, true},                                // values are exact words
  };
  // The cases bound the accepted values: scale 1 to 8, width 640 to 16384, height 480 to 16384. A
  // bad key falls back on its own, and for a window both sides fall back together.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each text is placed under a [Bildschirm] header, the section DisplayOptionsOf reads.
    const ui::DisplayOptions read = DisplayOptionsOf(IniFile::Parse(std::string("[Bildschirm]\n") + c.text));
    EXPECT_EQ(read.Scale, c.scale);
    EXPECT_EQ(read.WindowWidth, c.width);
    EXPECT_EQ(read.WindowHeight, c.height);
    EXPECT_EQ(read.SmoothMotion, c.smooth);
  }
  // Keys of another section are not the display's.
  EXPECT_TRUE(DisplayOptionsOf(IniFile::Parse("[Pad]\nscale = 2\nsmooth = off\n")) == defaults);
}

TEST(DisplaySettings, StoredOptionsReadBackTheSame) {
  const struct {
    ui::DisplayOptions options;
    const char* text;
  } cases[] = {
      {{}, "[Bildschirm]\nscale = auto\nwindow = fullscreen\nsmooth = on\n"},
      {{1.5, 1920, 1080, false}, "[Bildschirm]\nscale = 1.5\nwindow = 1920x1080\nsmooth = off\n"},
      {{2.8125, 3840, 2160, true}, "[Bildschirm]\nscale = 2.8125\nwindow = 3840x2160\nsmooth = on\n"},
      // One side 0 is full screen, as the window treats it.
      {{3, 1280, 0, true}, "[Bildschirm]\nscale = 3\nwindow = fullscreen\nsmooth = on\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    IniFile ini;
    StoreDisplayOptions(ini, c.options);
    EXPECT_EQ(ini.Text(), c.text);
    const ui::DisplayOptions back = DisplayOptionsOf(IniFile::Parse(ini.Text()));
    // 2.8125 is 45/16 and exact in binary, so it survives the trip through text and compares equal
    // as a double.
    EXPECT_EQ(back.Scale, c.options.Scale);
    // {3, 1280, 0} is stored as fullscreen and reads back as full screen. For that reason
    // FullScreen() is compared, and the width only for a window.
    EXPECT_EQ(back.FullScreen(), c.options.FullScreen());
    if (!back.FullScreen()) {
      EXPECT_EQ(back.WindowWidth, c.options.WindowWidth);
    }
    EXPECT_EQ(back.SmoothMotion, c.options.SmoothMotion);
  }
}

TEST(SoundSettings, EachKeyOutOfRangeFallsBackToItsOwnDefault) {
  // A default SoundOptions stores as volume 80 with mute off, as the next test shows.
  const sound::SoundOptions defaults;
  const struct {
    const char* text;
    int volume;
    bool mute;
  } cases[] = {
      {"", defaults.Volume, defaults.Mute},
      {"volume = 35\nmute = on", 35, true},
      {"volume = 0\nmute = off", 0, false},                   // silent by volume, not muted
      {"volume = 100", 100, false},                           // the loudest allowed
      {"volume = 101\nmute = on", defaults.Volume, true},     // only the volume is wrong
      {"volume = -1", defaults.Volume, false},
      {"volume = 50%", defaults.Volume, false},
      {"volume = 5.5", defaults.Volume, false},
      {"volume = 99999999999", defaults.Volume, false},       // beyond int
      {"volume = \nmute = on", defaults.Volume, true},
      {"mute = yes", defaults.Volume, false},
      {"mute = ON", defaults.Volume, false},                  // values are exact words
  };
  // Volume must be a whole number from 0 to 100. Anything else, even an empty value, leaves the
  // default, while a valid mute in the same text still counts.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Each text is placed under a [Ton] header, the section SoundOptionsOf reads.
    const sound::SoundOptions read = SoundOptionsOf(IniFile::Parse(std::string("[Ton]\n") + c.text));
    EXPECT_EQ(read.Volume, c.volume);
    EXPECT_EQ(read.Mute, c.mute);
  }
  // Keys of another section are not the sound's.
  const sound::SoundOptions other = SoundOptionsOf(IniFile::Parse("[Bildschirm]\nvolume = 10\nmute = on\n"));
  EXPECT_EQ(other.Volume, defaults.Volume);
  EXPECT_EQ(other.Mute, defaults.Mute);
}

TEST(SoundSettings, StoredOptionsReadBackTheSame) {
  const struct {
    sound::SoundOptions options;
    const char* text;
    // What reading the stored text gives, which for 140 and -5 is the clamped 100 and 0.
    int volumeBack;
  } cases[] = {
      {{}, "[Ton]\nvolume = 80\nmute = off\n", 80},
      {{0, true}, "[Ton]\nvolume = 0\nmute = on\n", 0},
      {{100, false}, "[Ton]\nvolume = 100\nmute = off\n", 100},
      // A volume beyond the ends is kept at the nearest end, so that the file reads back.
      {{140, false}, "[Ton]\nvolume = 100\nmute = off\n", 100},
      {{-5, true}, "[Ton]\nvolume = 0\nmute = on\n", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    IniFile ini;
    StoreSoundOptions(ini, c.options);
    EXPECT_EQ(ini.Text(), c.text);
    const sound::SoundOptions back = SoundOptionsOf(IniFile::Parse(ini.Text()));
    EXPECT_EQ(back.Volume, c.volumeBack);
    EXPECT_EQ(back.Mute, c.options.Mute);
  }
}

TEST(PadSettings, TheRumbleSwitchIsWhatThePadsReadAndTheirButtonsStay) {
  const struct {
    const char* what;
    const char* text;
    bool rumble;
  } cases[] = {
      {"no section", "", true},
      {"no key", "[Gamepad]\nWireless Controller/dpup = jump\n", true},
      {"off", "[Gamepad]\nrumble = off\n", false},
      {"on", "[Gamepad]\nrumble = on\n", true},
      {"a word that is no switch", "[Gamepad]\nrumble = nein\n", true},
      {"in another section", "[Ton]\nrumble = off\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const IniFile ini = IniFile::Parse(c.text);
    // RumbleOf and the pad's own parser read the same kPadSection text and must agree: "off" turns
    // rumble off, while "on", "nein" or no key leave it on.
    EXPECT_EQ(RumbleOf(ini), c.rumble);
    EXPECT_EQ(pad::PadOptions::FromText(ini.SectionText(kPadSection)).Rumble, c.rumble);
  }

  // A pad section with a comment, button lines, rumble placed between them, and a blank line
  // before [Ton].
  const IniFile before = IniFile::Parse(
      "[Gamepad]\n# meine Pads\nWireless Controller/dpup = jump\nrumble = on\n030000005e0400008e02000014010000/a = "
      "shoot\n\n[Ton]\nvolume = 30\n");
  for (bool rumble : {false, true}) {
    SCOPED_TRACE(rumble);
    // A fresh copy on each pass, so both values start from the same text.
    IniFile ini = before;
    StoreRumble(ini, rumble);
    EXPECT_EQ(RumbleOf(IniFile::Parse(ini.Text())), rumble);
    // The pad parser must see the same buttons, with only Rumble changed.
    pad::PadOptions expected = pad::PadOptions::FromText(before.SectionText(kPadSection));
    expected.Rumble = rumble;
    EXPECT_EQ(pad::PadOptions::FromText(ini.SectionText(kPadSection)), expected);
    // The rumble line keeps its place between the button lines, and the blank line before [Ton]
    // stays part of the section's text.
    EXPECT_EQ(ini.SectionText(kPadSection),
              std::string("# meine Pads\nWireless Controller/dpup = jump\nrumble = ") + (rumble ? "on" : "off") +
                  "\n030000005e0400008e02000014010000/a = shoot\n\n");
  }
}

}  // namespace
}  // namespace settings
