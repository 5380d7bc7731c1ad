// The pad settings as the settings file keeps them: what is written reads back the same, a
// pad type's own mapping is found by GUID before name, and damaged lines cost only themselves.

#include <gtest/gtest.h>

#include "pad/options.h"

namespace pad {
namespace {

TEST(PadOptions, WhatIsWrittenReadsBackTheSame) {
  PadOptions o;
  o.Rumble = false;
  o.Bind("030000005e0400008e02000014010000", Input::A, Action::Shoot);
  o.Bind("030000005e0400008e02000014010000", Input::X, Action::None);
  o.Bind("Pad = mit / Zeichen", Input::DpadUp, Action::Jump);  // a name with '=' and '/'
  o.Bind("Alter Pad", Input::B, Action::Shoot);               // the default again: no line
  const std::string text = o.ToText();
  EXPECT_EQ(text,
            "rumble = off\n"
            "030000005e0400008e02000014010000/a = shoot\n"
            "030000005e0400008e02000014010000/x = none\n"
            "Pad = mit / Zeichen/dpup = jump\n");
  EXPECT_EQ(PadOptions::FromText(text), o);
  EXPECT_EQ(o.Mappings.count("Alter Pad"), 0u);
}

TEST(PadOptions, APadsOwnMappingIsFoundByGuidThenByNameThenTheDefault) {
  PadOptions o;
  o.Bind("guid-1", Input::A, Action::Pause);
  o.Bind("Testpad", Input::A, Action::Escape);
  EXPECT_EQ(o.MappingFor("guid-1", "Testpad")[Index(Input::A)], Action::Pause);
  EXPECT_EQ(o.MappingFor("guid-2", "Testpad")[Index(Input::A)], Action::Escape);
  EXPECT_EQ(o.MappingFor("guid-2", "Anderer")[Index(Input::A)], Action::Jump);
  EXPECT_EQ(o.MappingFor("", "")[Index(Input::A)], Action::Jump);
  o.Reset("guid-1");
  EXPECT_EQ(o.MappingFor("guid-1", "Testpad")[Index(Input::A)], Action::Escape);
}

TEST(PadOptions, DamagedLinesAreNamedAndTheRestIsRead) {
  std::vector<std::string> problems;
  const PadOptions o = PadOptions::FromText(
      "# pads\n"
      "\n"
      "window = 800x600\n"           // another setting: passed over
      "rumble = vielleicht\n"        // named, rumble stays on
      "p1/a = fly\n"                 // no such action
      "p1/trigger = jump\n"          // no such input
      "/a = jump\n"                  // no pad type
      "  p1/y   =   jump  \r\n",     // blanks and a Windows line end are fine
      &problems);
  EXPECT_TRUE(o.Rumble);
  EXPECT_EQ(problems.size(), 4u);
  ASSERT_EQ(o.Mappings.size(), 1u);
  Mapping expected = DefaultMapping();
  expected[Index(Input::Y)] = Action::Jump;
  EXPECT_EQ(o.Mappings.at("p1"), expected);
}

// The settings window shows the first rumble line of the file, its key in any case, and the
// default where that line cannot be read: the pads must follow the same line.
TEST(PadOptions, RumbleFromTheLineTheSettingsWindowShows) {
  const struct {
    const char* text;
    bool rumble;
  } cases[] = {
      {"Rumble = off\n", false},
      {"RUMBLE=off\n", false},
      {"rumble = off\nrumble = on\n", false},
      {"rumble = ja\nrumble = off\n", true},
      {"# rumble = off\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PadOptions::FromText(c.text).Rumble, c.rumble);
  }
}

// Each line of the text form is told apart as the settings file's writer needs it: only
// binding lines are the pads' to rewrite.
TEST(PadOptions, EachLineIsToldApart) {
  const struct {
    const char* line;
    LineKind kind;
    PadLine read;
  } cases[] = {
      {"rumble = off", LineKind::Rumble, {"", Input::A, Action::None, false}},
      {" rumble=on ", LineKind::Rumble, {"", Input::A, Action::None, true}},
      {"rumble = ja", LineKind::Damaged, {}},
      {"rumble =/b = jump", LineKind::Damaged, {}},  // the settings file reads a rumble too
      {"Pad = mit / Zeichen/leftstickleft = pause", LineKind::Binding, {"Pad = mit / Zeichen", Input::StickLeft, Action::Pause, false}},
      {"p1/b = none", LineKind::Binding, {"p1", Input::B, Action::None, false}},
      {"p1/b = fliegen", LineKind::Damaged, {}},
      {"# p1/b = jump", LineKind::Other, {}},
      {"; p1/b = jump", LineKind::Other, {}},
      {"window = 800x600", LineKind::Other, {}},
      {"", LineKind::Other, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    PadLine read;
    EXPECT_EQ(KindOf(c.line, &read), c.kind);
    if (c.kind == LineKind::Rumble) {
      EXPECT_EQ(read.RumbleOn, c.read.RumbleOn);
    }
    if (c.kind != LineKind::Binding) continue;
    EXPECT_EQ(read.PadType, c.read.PadType);
    EXPECT_EQ(read.In, c.read.In);
    EXPECT_EQ(read.What, c.read.What);
  }
}

}  // namespace
}  // namespace pad
