// The bounds of a replay that the end-to-end tests cannot reach in reasonable time: the ticks
// in all, and the length and end of the recording's lines.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/recording_reader.h"
#include "app/sim_script.h"
#include "support/temp_folder.h"

namespace {

TEST(ReplayLimits, TicksInAllAreCountedOverEveryLine) {
  testsupport::TempFolder folder;
  const auto recording = folder.path() / "bug.sim";
  std::ofstream(recording) << "";
  std::ostringstream out, err;
  sim::Runner runner(out, err);
  ASSERT_EQ(runner.Confine(recording, 10), "");
  EXPECT_EQ(runner.RunLines({"menu Kim 1", "start", "tick 6", "tick 4", "tick"}), 2);
  EXPECT_EQ(err.str(), "ERROR line 5: a replay takes at most 10 ticks in all\n");
}

TEST(ReplayLimits, PlainScriptsHaveNoLimitInAll) {
  // The very lines a replay bounded to 10 ticks refuses run to their end in a plain script.
  std::ostringstream out, err;
  sim::Runner runner(out, err);
  EXPECT_EQ(runner.RunLines({"menu Kim 1", "start", "tick 6", "tick 4", "tick"}), 0) << err.str();
  EXPECT_EQ(err.str(), "");
}

// Text is written to the file byte for byte. Read says whether ReadRecording succeeds, Lines holds
// the lines it returns, and Err holds its exact error output.
struct LinesCase {
  const char* Name;
  std::string Text;
  bool Read;
  std::vector<std::string> Lines;
  std::string Err;
};

class RecordingLines : public testing::TestWithParam<LinesCase> {};

TEST_P(RecordingLines, AreSplitAndBounded) {
  testsupport::TempFolder folder;
  const auto recording = folder.path() / "bug.sim";
  std::ofstream(recording, std::ios::binary) << GetParam().Text;
  std::vector<std::string> lines;
  std::ostringstream err;
  EXPECT_EQ(sim::ReadRecording(recording, lines, err), GetParam().Read);
  // The lines are compared only when the read succeeds; on failure only the error text is checked.
  if (GetParam().Read) {
    EXPECT_EQ(lines, GetParam().Lines);
  }
  EXPECT_EQ(err.str(), GetParam().Err);
}

// A last line without a newline is dropped with a note, yet the read still succeeds. A line of
// exactly kMaxLineBytes is accepted, while one byte more fails the whole read, even when that line
// is also the cut-off last one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingLines,
    testing::Values(
        LinesCase{"whole", "start\ntick 3\n", true, {"start", "tick 3"}, ""},
        LinesCase{"cutOff", "start\ntick 3", true, {"start"}, "NOTE line 2: cut off, left out\n"},
        LinesCase{"longestLine", std::string(sim::kMaxLineBytes, '#') + "\n", true,
                  {std::string(sim::kMaxLineBytes, '#')}, ""},
        LinesCase{"tooLong", "start\n" + std::string(sim::kMaxLineBytes + 1, '#') + "\n", false, {},
                  "ERROR line 2: longer than 65536 bytes\n"},
        LinesCase{"tooLongAndCutOff", std::string(sim::kMaxLineBytes + 1, '#'), false, {},
                  "ERROR line 1: longer than 65536 bytes\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
