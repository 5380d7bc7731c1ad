#pragma once
// brixa-sim's script runner: reads commands line by line, drives the game on the headless
// backend and prints what a tester needs to see.

#include <filesystem>
#include <istream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "ui/headless/headless_platform.h"

namespace game {
class TFormBrixa;
}
namespace editor {
class TFormBrixaSave;
}

namespace sim {

class RecordingFolder;

// Splits a line into words; a word in double quotes may hold blanks ("" is empty).
// Returns false for an unterminated quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words);

// A key name of the script (Left, Esc, Num0, ...) or a decimal code; -1 when neither.
int KeyCode(const std::string& word);

// The count of `tick N`, 0 to 10 million; false for anything else. Both replayers ask this.
bool ParseTickCount(const std::string& word, long long& count);

// The ticks a whole replay of a recording may take.
inline constexpr long long kMaxReplayTicks = 100'000'000;

// One line of a script: its number and its words.
struct ScriptLine {
  int Number = 0;
  std::vector<std::string> Words;
};

// Passes everything on to another stream buffer and keeps the last whole line written.
class LastLineBuf : public std::streambuf {
 public:
  explicit LastLineBuf(std::streambuf* target) : target_(target) {}
  const std::string& LastLine() const { return last_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override { return target_->pubsync(); }

 private:
  std::streambuf* target_;
  std::string current_, last_;
};

class Runner {
 public:
  Runner(std::ostream& out, std::ostream& err);
  // With a platform of the caller's: the same answers and visits, other pictures.
  Runner(std::ostream& out, std::ostream& err, std::unique_ptr<ui::headless::HeadlessPlatform> platform);
  ~Runner();

  // Runs a whole script; returns the exit status: 0, 1 when an `expect` did not match, 2
  // after an error. A last line without its line break (a recording cut off while it was
  // written) is left out, with a note on standard error.
  int Run(std::istream& script);

  // Replay mode, for a recording that may come from anyone: `savefile` is refused, `savefrom`
  // and `pick` take only regular files of the recording's folder, which are copied into a
  // private temporary folder, where every save goes, the current folder while the runner
  // lives, removed at its end. No picture outside it is read, and the whole run takes at most
  // `maxTicks` ticks. Returns an error text, empty on success.
  std::string Confine(const std::filesystem::path& recording, long long maxTicks = kMaxReplayTicks);
  // Runs the lines of a recording (numbered from 1) and returns the exit status, as Run.
  int RunLines(const std::vector<std::string>& lines);

  // The same one line at a time: RunLine returns 0, or 2 after an error (then stop);
  // Finish the exit status once the lines are over.
  int RunLine(int number, const std::string& line);
  int Finish();
  // The game once `start` has run, else nothing; whether a `dialog` block is being read.
  game::TFormBrixa* Game() const { return form_.get(); }
  bool InBlock() const { return !blockClass_.empty(); }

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
  // The savegame editor's program entry: its window opens on the save file.
  std::string StartEditor();
  // Names a save file in a new temporary folder unless the script named one.
  std::string ChooseSavePath();
  std::string MakeTempDir();
  // `savefrom` and `pick` in replay mode: the file beside the recording copied in.
  std::string SaveFromRecordingFolder(const std::string& name);
  std::string PickFromRecordingFolder(const std::string& name);
  std::string Tick(game::TFormBrixa& f, const std::vector<std::string>& w);
  std::string Print(const ui::Form& form, const std::string& name);
  void QueueMenuVisit(const std::string& name, const std::string& level);
  void QueueMenuEnd();
  int Fail(int at, const std::string& error);

  // Checks the last printed line against TEXT; a difference is reported, not an error.
  void Expect(const std::string& text);

  LastLineBuf lastLine_;
  std::ostream out_;  // standard output, through lastLine_
  std::ostream& err_;
  int mismatches_ = 0;
  std::unique_ptr<ui::headless::HeadlessPlatform> ownPlatform_;
  ui::headless::HeadlessPlatform& platform_;
  std::unique_ptr<game::TFormBrixa> form_;
  std::unique_ptr<editor::TFormBrixaSave> editor_;  // while the editor's window is open
  std::filesystem::path savePath_;
  std::filesystem::path startFrom_;  // `savefrom`: the save record copied at start
  // Made when no save file was named, or for a replay; removed at the end.
  std::filesystem::path tempDir_;
  // Replay mode: the recording's folder, the ticks in all and those still allowed (-1: no
  // limit), and the current folder before the runner moved into its own.
  std::unique_ptr<RecordingFolder> confined_;
  long long tickLimit_ = -1, ticksAllowed_ = -1;
  int formerFolder_ = -1;
  // The `dialog` block being read: its window class, the line it began on, its lines.
  int line_ = 0;  // the line being run
  std::string blockClass_;
  int blockStart_ = 0;
  std::vector<ScriptLine> blockLines_;
};

}  // namespace sim
