// The recorder's script: what the player did, in the order a replay must queue it.

#include "app/recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "ui/form.h"

namespace {

using app::Recorder;

// The lines written between the set-up and the closing checks.
std::string Played(const std::function<void(Recorder&)>& play) {
  std::ostringstream out;
  Recorder r(out);
  play(r);
  // Finish without checks still writes the closing comment line. It is cut off below, so each case
  // compares only the played lines; no set-up lines appear because Begin is never called.
  r.Finish({});
  std::string text = out.str();
  const std::string tail = "# the state at the end of the run\n";
  return text.substr(0, text.size() - tail.size());
}

// One scenario: a label shown on failure, the calls made on the recorder, and the exact script
// they must produce.
struct Case {
  const char* What;
  std::function<void(Recorder&)> Play;
  const char* Script;
};

TEST(Recorder, WritesWhatAReplayQueuesBeforeTheActionThatNeedsIt) {
  const Case cases[] = {
      {"ticks in a row are one line; keys and clicks end it",
       [](Recorder& r) {
         // Ticks in a row merge into one "tick N" line. Any other action ends the run, so the tick
         // after "down 39" starts a new count of 1.
         r.Action({"tick"});
         r.Action({"tick"});
         r.Action({"down", "39"});
         r.Action({"tick"});
         r.Action({"click", "ImageEi1"});
         r.Action({"up", "39"});
       },
       "tick 2\ndown 39\ntick 1\nclick ImageEi1\nup 39\n"},
      {"a box a tick opened is answered before that tick, not before the ones before it",
       [](Recorder& r) {
         r.Action({"tick"});
         r.Action({"tick"});
         // The count in progress is written before the answer, so two ticks, the answer and two
         // more ticks read "tick 2", "answer No", "tick 2".
         r.Answer(ui::mrNo);
         r.Action({"tick"});
         r.Action({"tick"});
       },
       "tick 2\nanswer No\ntick 2\n"},
      {"the start menu in its short forms, before start and before the tick that opens it",
       [](Recorder& r) {
         // A menu visit ended by Spielen collapses into one "menu NAME LEVEL" line. Only the last
         // text typed into each box counts, and a name with a blank is quoted.
         r.WindowOpens("TFormBrixaMenu");
         for (const char* typed : {"K", "Ki", "Kim Lee"}) r.WindowAction({"type", "ComboBoxName", typed});
         r.WindowAction({"type", "ComboBoxLevel", "1"});
         r.WindowAction({"click", "ButtonSpielen"});
         r.WindowCloses();
         r.Action({"start"});
         r.Action({"tick"});
         r.Answer(ui::mrNo);
         // A visit ended by ButtonEnde becomes "menu-end", whatever was typed, and is written
         // before the tick that follows its close.
         r.WindowOpens("TFormBrixaMenu");
         r.WindowAction({"type", "ComboBoxName", "x"});
         r.WindowAction({"click", "ButtonEnde"});
         r.WindowCloses();
         r.Action({"tick"});
       },
       "menu \"Kim Lee\" 1\nstart\ntick 1\nanswer No\nmenu-end\ntick 1\n"},
      {"a menu visit the short form cannot say is a whole block: a refused Spielen, the level first",
       [](Recorder& r) {
         // A Spielen with only a level is refused, and the short form cannot express that, so the
         // whole visit is written as a dialog block with each action indented by two blanks.
         r.WindowOpens("TFormBrixaMenu");
         r.WindowAction({"type", "ComboBoxLevel", "3"});
         r.WindowAction({"click", "ButtonSpielen"});
         r.WindowAction({"type", "ComboBoxName", "Kim"});
         r.WindowAction({"type", "ComboBoxLevel", "1"});
         r.WindowAction({"click", "ButtonSpielen"});
         r.WindowCloses();
         r.Action({"start"});
       },
       "dialog TFormBrixaMenu\n  type ComboBoxLevel 3\n  click ButtonSpielen\n  type ComboBoxName Kim\n"
       "  type ComboBoxLevel 1\n  click ButtonSpielen\nend\nstart\n"},
      {"a window opened from a window: its block and the answers stay at the top level",
       [](Recorder& r) {
         // The inner window's block is written when that window closes, ahead of the outer one's.
         // Answers and picks made inside either window go to the top level before the blocks.
         r.WindowOpens("TFormOptions");
         r.WindowAction({"click", "ButtonTasten"});
         r.WindowOpens("TFormTastenKonfi");
         r.WindowAction({"down", "65"});
         r.Answer(ui::mrYes);
         r.WindowCloses();
         r.WindowAction({"type", "EditName", ""});
         // "No file chosen" is written as an empty quoted name.
         r.Pick(std::nullopt);
         r.Pick("bug-pick1.bmp");
         r.WindowCloses();
         r.Action({"down", "79"});
       },
       "answer Yes\ndialog TFormTastenKonfi\n  down 65\nend\npick \"\"\npick bug-pick1.bmp\n"
       "dialog TFormOptions\n  click ButtonTasten\n  type EditName \"\"\nend\ndown 79\n"},
      {"a pad a window lists is declared once, before the action that opened the window",
       [](Recorder& r) {
         // The pad attached twice yields one "pad" line, ahead of both blocks. The outer window
         // had no actions of its own, yet it still gets an empty block.
         r.WindowOpens("TFormEinstellungen");
         r.PadAttached("0300aa", "Test Pad");
         r.WindowOpens("TFormGamepadTasten");
         r.WindowAction({"padinput", "0300aa", "b"});
         r.WindowCloses();
         r.PadAttached("0300aa", "Test Pad");
         r.WindowCloses();
         r.Action({"down", "79"});
       },
       "pad 0300aa \"Test Pad\"\ndialog TFormGamepadTasten\n  padinput 0300aa b\nend\n"
       "dialog TFormEinstellungen\nend\ndown 79\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Played(c.Play), c.Script) << c.What;
}

TEST(Recorder, WordsThatAScriptCannotHoldAsTyped) {
  EXPECT_EQ(app::ScriptLineText({"type", "E", "a \"b\""}), "type E \"a 'b'\"");
  // Double quotes inside a quoted value become single quotes. CR and LF each become one blank, so
  // "two\r\nlines" gets two blanks.
  EXPECT_EQ(app::ScriptLineText({"type", "E", "two\r\nlines"}), "type E \"two  lines\"");
}

// Begin writes the header comment, the screen size, the seed and the start save. A check given
// with an action follows that action as its query line plus an "expect" line holding the answer;
// Finish writes its checks the same way after the closing comment.
TEST(Recorder, SetUpStepChecksAndClosingChecks) {
  std::ostringstream out;
  Recorder r(out);
  r.Begin(1024, 768, 42, "bug-start.dat");
  r.Action({"tick"});
  r.Action({"down", "37"}, {{"print ImageBrixa", "ImageBrixa 1 2 3 4 1 BrixaLinks"}});
  r.Finish({{"get Energy", "Energy 200"}});
  EXPECT_EQ(out.str(),
            "# Brixa recording: replay it with brixa-sim --replay\nscreen 1024 768\nseed 42\n"
            "savefrom bug-start.dat\ntick 1\ndown 37\nprint ImageBrixa\nexpect ImageBrixa 1 2 3 4 1 BrixaLinks\n# the state at the end of the run\nget Energy\nexpect Energy 200\n");
}

}  // namespace
