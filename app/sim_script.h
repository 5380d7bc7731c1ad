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

class Runner {
 public:
  Runner(std::ostream& out, std::ostream& err);
  ~Runner();

  // Runs a whole script; returns the exit status (0, or 2 after an error).
  int Run(std::istream& script);

 private:
  // Runs one command; returns an error text, empty on success.
  std::string Execute(const std::vector<std::string>& w);
  std::string Start();
  std::string Print(const std::string& name);
  void QueueMenuVisit(const std::string& name, const std::string& level);
  void QueueMenuEnd();
  void QueueCheatVisit(std::vector<std::string> texts);

  std::ostream& out_;
  std::ostream& err_;
  ui::headless::HeadlessPlatform platform_;
  std::unique_ptr<game::TFormBrixa> form_;
  std::filesystem::path savePath_;
  std::filesystem::path tempDir_;  // made when no save file was named; removed at the end
};

}  // namespace sim
