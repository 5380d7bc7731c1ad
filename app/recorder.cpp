/*
 * Turns what the game window reports into script lines while the game is played. Answers, picks,
 * pad declarations and closed modal windows gather in held_, and each open modal window collects
 * its actions in open_ until it closes. Timer ticks only raise a counter. Any other action first
 * writes the pending tick count, then the held lines, then itself and its checks, so a replay has
 * the windows' input queued before the action that opens them.
 */
#include "app/recorder.h"

#include <algorithm>

#include "ui/form.h"

namespace app {

std::string ScriptLineText(const ScriptWords& words) {
  std::string line;
  for (const std::string& w : words) {
    if (!line.empty()) line += ' ';
    // A word is quoted when it is empty or has a blank, tab, line break or quote. Quotes become
    // apostrophes and line breaks become blanks, so {"type", "ComboBoxName", "a b"} gives: type
    // ComboBoxName "a b".
    const bool quoted = w.empty() || w.find_first_of(" \t\r\n\"") != std::string::npos;
    std::string word = w;
    for (char& c : word)
      if (c == '"') c = '\'';
      else if (c == '\r' || c == '\n') c = ' ';
    line += quoted ? '"' + word + '"' : word;
  }
  return line;
}

Recorder::Recorder(std::ostream& out) : out_(out) {}

void Recorder::Write(const std::string& line) {
  out_ << line << '\n';
  out_.flush();
}

void Recorder::Begin(int width, int height, std::uint32_t seed, const std::string& saveCopy) {
  Write("# Brixa recording: replay it with brixa-sim --replay");
  Write("screen " + std::to_string(width) + ' ' + std::to_string(height));
  Write("seed " + std::to_string(seed));
  if (!saveCopy.empty()) Write(ScriptLineText({"savefrom", saveCopy}));
}

void Recorder::Answer(int result) {
  // Any result other than mrYes or mrNo is written as Cancel.
  const char* word = result == ui::mrYes ? "Yes" : result == ui::mrNo ? "No" : "Cancel";
  held_.push_back(std::string("answer ") + word);
}

void Recorder::Pick(const std::optional<std::string>& name) {
  held_.push_back(ScriptLineText({"pick", name.value_or("")}));
}

void Recorder::WindowOpens(const std::string& className) { open_.push_back({className, {}}); }

void Recorder::WindowAction(const ScriptWords& words) {
  // An action with no modal window open, or with no words, is dropped.
  if (!open_.empty() && !words.empty()) open_.back().Lines.push_back(words);
}

void Recorder::WindowCloses() {
  if (open_.empty()) return;
  // The closed window's block goes to held_, not into the lines of a window still open around it.
  const Block block = std::move(open_.back());
  open_.pop_back();
  if (const auto shortForm = MenuShortForm(block)) {
    held_.push_back(*shortForm);
    return;
  }
  held_.push_back("dialog " + block.ClassName);
  for (const ScriptWords& words : block.Lines) held_.push_back("  " + ScriptLineText(words));
  held_.push_back("end");
}

void Recorder::PadAttached(const std::string& guid, const std::string& name) {
  ScriptWords line{"pad", guid, name};
  // A pad already declared with the same GUID and name is not written again.
  if (std::find(pads_.begin(), pads_.end(), line) != pads_.end()) return;
  held_.push_back(ScriptLineText(line));
  pads_.push_back(std::move(line));
}

std::optional<std::string> Recorder::MenuShortForm(const Block& block) {
  if (block.ClassName != "TFormBrixaMenu" || block.Lines.empty()) return std::nullopt;
  const ScriptWords& last = block.Lines.back();
  if (last == ScriptWords{"click", "ButtonEnde"}) {
    // Text typed before "&Ende" changes nothing that lasts.
    for (std::size_t i = 0; i + 1 < block.Lines.size(); ++i)
      if (block.Lines[i].size() != 3 || block.Lines[i][0] != "type") return std::nullopt;
    return "menu-end";
  }
  if (last != ScriptWords{"click", "ButtonSpielen"}) return std::nullopt;
  // The short form types the name once and then the level: the name's change handler
  // empties the level box, so the level must have been typed after the last name.
  std::optional<std::string> name, level;
  for (std::size_t i = 0; i + 1 < block.Lines.size(); ++i) {
    const ScriptWords& w = block.Lines[i];
    if (w.size() != 3 || w[0] != "type") return std::nullopt;
    // For example, typing name A, then level 1, then clicking ButtonSpielen gives "menu A 1".
    // Typing a name, a level and then a name again falls back to the full dialog block.
    if (w[1] == "ComboBoxName" && !level) name = w[2];
    else if (w[1] == "ComboBoxLevel" && name) level = w[2];
    else return std::nullopt;
  }
  if (!name || !level) return std::nullopt;
  return ScriptLineText({"menu", *name, *level});
}

void Recorder::WriteTicks() {
  if (ticks_ > 0) Write("tick " + std::to_string(ticks_));
  ticks_ = 0;
}

void Recorder::WriteHeld() {
  for (const std::string& line : held_) Write(line);
  held_.clear();
}

void Recorder::Action(const ScriptWords& words, const std::vector<sim::ClosingCheck>& checks) {
  // A tick arriving while lines are held first writes the earlier ticks and then those lines, so
  // the lines keep their place. For example, tick, tick, answer, tick gives "tick 2", the answer,
  // then one tick still counted.
  if (words == ScriptWords{"tick"}) {
    if (!held_.empty()) {
      WriteTicks();
      WriteHeld();
    }
    ++ticks_;  // written with the ticks after it
    return;
  }
  WriteTicks();
  WriteHeld();
  Write(ScriptLineText(words));
  WriteChecks(checks);
}

void Recorder::WriteChecks(const std::vector<sim::ClosingCheck>& checks) {
  for (const sim::ClosingCheck& c : checks) {
    Write(c.Query);
    Write("expect " + c.Printed);
  }
}

void Recorder::Finish(const std::vector<sim::ClosingCheck>& checks) {
  WriteTicks();
  WriteHeld();
  Write("# the state at the end of the run");
  WriteChecks(checks);
}

}  // namespace app
