#pragma once
// brixa-sim's script runner: reads commands line by line, drives the game on the headless
// backend and prints what a tester needs to see.

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ui/headless/headless_platform.h"

namespace game {
class TFormBrixa;
}

namespace sim {

// Splits a line into words; a word in double quotes may hold blanks ("" is empty).
// Returns false for an unterminated quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words);

// A key name of the script (Left, Esc, Num0, ...) or a decimal code; -1 when neither.
int KeyCode(const std::string& word);

// One line of a script: its number and its words.
struct ScriptLine {
  int Number = 0;
  std::vector<std::string> Words;
};

class Runner {
 public:
  Runner(std::ostream& out, std::ostream& err);
  ~Runner();

  // Runs a whole script; returns the exit status (0, or 2 after an error).
  int Run(std::istream& script);

 private:
  // Runs one command; returns an error text, empty on success.
  std::string Execute(const std::vector<std::string>& w);
  // One action or query of a window block, on that window.
  std::string ExecuteOnForm(ui::Form& form, const std::vector<std::string>& w);
  // Takes one line of an open `dialog` block; returns an error text, empty on success.
  std::string Collect(const ScriptLine& line);
  // Runs the actions of a block on its window; a failing line stops the whole script.
  void RunBlock(ui::Form& form, const std::vector<ScriptLine>& lines);
  void QueueBlock(const std::string& className, std::vector<ScriptLine> lines);
  std::string Start();
  std::string Print(const ui::Form& form, const std::string& name);
  void QueueMenuVisit(const std::string& name, const std::string& level);
  void QueueMenuEnd();

  std::ostream& out_;
  std::ostream& err_;
  ui::headless::HeadlessPlatform platform_;
  std::unique_ptr<game::TFormBrixa> form_;
  std::filesystem::path savePath_;
  std::filesystem::path tempDir_;  // made when no save file was named; removed at the end
  // The `dialog` block being read: its window class, the line it began on, its lines.
  int line_ = 0;  // the line being run
  std::string blockClass_;
  int blockStart_ = 0;
  std::vector<ScriptLine> blockLines_;
};

}  // namespace sim
