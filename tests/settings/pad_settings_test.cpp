// The pads' buttons in the settings file: only the pad types that changed are rewritten,
// and every other line of [Gamepad] stays, also lines added since the file was read.

#include <gtest/gtest.h>

#include "settings/pad_settings.h"
#include "settings/sound_settings.h"

namespace settings {
namespace {

TEST(IniFile, LinesAreAddedAfterTheLastEntryAndRemovedByTheirText) {
  IniFile ini = IniFile::Parse("[A]\nk = 1\n# Notiz\n\n[B]\nk = 2\n");
  ini.Add("A", "k", "3");                      // a second line of the same key
  ini.Add("C", "x", "4");                      // a new section at the end
  ini.RemoveLines("A", [](std::string_view line) { return line == "k = 1"; });
  ini.RemoveLines("D", [](std::string_view) { return true; });  // no such section: nothing
  EXPECT_EQ(ini.Text(), "[A]\n# Notiz\nk = 3\n\n[B]\nk = 2\n\n[C]\nx = 4\n");
  ini.RemoveLines("B", [](std::string_view) { return true; });  // the header stays
  EXPECT_EQ(ini.SectionText("B"), "");
  EXPECT_NE(ini.Text().find("[B]\n"), std::string::npos);
}

TEST(PadSettings, OnlyThePadTypesThatChangedAreWritten) {
  const std::string text =
      "[Gamepad]\n"
      "# meine Pads\n"
      "p1/a = shoot\n"
      "p1/b = fliegen\n"  // cannot be read: stays
      "p2/y = jump\n"
      "P1/x = none\n"     // another spelling is another type
      "rumble = on\n";
  const pad::PadOptions before = PadOptionsOf(IniFile::Parse(text));
  pad::PadOptions after = before;
  after.Rumble = false;
  after.Bind("p1", pad::Input::Start, pad::Action::Jump);
  after.Bind("p3", pad::Input::Back, pad::Action::Pause);
  after.Reset("p2");
  // What the file gained since it was read, for a type nobody touched, stays.
  IniFile ini = IniFile::Parse(text + "p4/a = none\n");
  StorePadOptions(ini, before, after);
  EXPECT_EQ(ini.SectionText(kPadSection),
            "# meine Pads\n"
            "p1/b = fliegen\n"
            "P1/x = none\n"
            "rumble = off\n"
            "p4/a = none\n"
            "p1/a = shoot\n"
            "p1/start = jump\n"
            "p3/back = pause\n");
  pad::PadOptions expected = after;
  expected.Bind("p4", pad::Input::A, pad::Action::None);
  EXPECT_EQ(PadOptionsOf(ini), expected);
}

}  // namespace
}  // namespace settings
