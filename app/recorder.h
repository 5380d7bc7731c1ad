#pragma once
// Writes a played game as a brixa-sim script while it is played: the set-up, then every
// action of the player in order (key-downs and key-ups, clicks on sprites, timer ticks),
// each preceded by what the windows it opened were told (answers to question boxes, files
// picked, the actions done in modal windows as `dialog` blocks). A replay queues those
// before the action that opens the windows, which is why they are held back until the
// action is over. Every line is flushed once written, so a recording that stops early still
// replays up to its last action. Plain C++: the window side only reports what happened.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/closing_checks.h"

namespace app {

using ScriptWords = std::vector<std::string>;

// One script line from its words: a word with a blank, a quote or nothing in it is written
// in double quotes (a quote inside cannot be written and becomes an apostrophe).
std::string ScriptLineText(const ScriptWords& words);

class Recorder {
 public:
  // `out` must outlive the recorder.
  explicit Recorder(std::ostream& out);

  // The set-up lines. `saveCopy` is the copy of the save record the run starts from, by the
  // name the replay finds it under; empty when there was no save file.
  void Begin(int width, int height, std::uint32_t seed, const std::string& saveCopy);

  // A question box was answered (ui::mrYes, mrNo or mrCancel).
  void Answer(int result);
  // A file-open dialog chose `name` (the name the replay finds the file under) or was
  // cancelled.
  void Pick(const std::optional<std::string>& name);
  // A modal window of class `className` opened; its actions follow until it closes.
  void WindowOpens(const std::string& className);
  void WindowAction(const ScriptWords& words);
  void WindowCloses();
  // A pad a window lists and may hear (by SDL's GUID and its name): declared once, before
  // the action that opened the window, so the replay's window lists it too.
  void PadAttached(const std::string& guid, const std::string& name);

  // An action of the player on the game window is over: {"tick"}, {"down", "37"},
  // {"up", "37"}, {"click", "ImageEi1"}, {"start"}. Ticks are counted and written as one
  // `tick N` before the next line. `checks` follow any other action as `expect` lines, so
  // that a replay going astray is told at the first action where it differs.
  void Action(const ScriptWords& words, const std::vector<sim::ClosingCheck>& checks = {});

  // The end of the run: the queries and the lines they printed, as `expect` lines.
  void Finish(const std::vector<sim::ClosingCheck>& checks);

 private:
  void Write(const std::string& line);
  void WriteTicks();
  void WriteHeld();
  void WriteChecks(const std::vector<sim::ClosingCheck>& checks);

  struct Block {
    std::string ClassName;
    std::vector<ScriptWords> Lines;
  };
  // The start menu's block in its short form (`menu NAME LEVEL`, `menu-end`) when it is
  // only that; nothing otherwise.
  static std::optional<std::string> MenuShortForm(const Block& block);

  std::ostream& out_;
  long long ticks_ = 0;             // ticks not written yet
  std::vector<std::string> held_;   // lines for the replay to queue before the next action
  std::vector<Block> open_;         // the modal windows open now, innermost last
  std::vector<ScriptWords> pads_;   // the pads declared so far
};

}  // namespace app
