// brixa-sim's script runner in replay mode on any recording, as a stranger could send one.
// The recording lies in a folder beside copies of the end-to-end scripts' data files, so
// `savefrom` and `pick` find real saves and pictures. Whatever the lines, the run ends with
// status 0, 1 or 2, goes back to the folder it started in, and leaves the recording's folder
// as it was: every save went into the runner's own temporary folder.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/recording_reader.h"
#include "app/sim_script.h"
#include "fuzz_target.h"
#include "save_file_scratch.h"

namespace {

namespace fs = std::filesystem;

// Few ticks in all, so that an input runs in milliseconds; the limit itself is the same code.
constexpr long long kTicksPerInput = 2000;

// Each file of the folder with its size and the time it was last written.
using Snapshot = std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>;

Snapshot Take(const fs::path& folder) {
  Snapshot s;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
    s[entry.path().string()] = {entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
  return s;
}

// The recording's folder, made at the first input and removed when the program ends.
struct Folder {
  fs::path Path;
  Folder() : Path(fuzz::ScratchFolder() / ("brixa-fuzz-replay-" + std::to_string(::getpid()))) {
    fs::remove_all(Path);
    fs::create_directories(Path);
    fs::copy(BRIXA_E2E_DATA, Path, fs::copy_options::recursive);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(Path, ec);
  }
};

const fs::path& RecordingFolder() {
  static const Folder folder;
  return folder.Path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = RecordingFolder();
  const fs::path recording = folder / "bug.sim";
  std::ofstream(recording, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  static const Snapshot before = Take(folder);
  const fs::path here = fs::current_path();

  std::ostringstream out, err;
  int status = 2;
  std::vector<std::string> lines;
  if (sim::ReadRecording(recording, lines, err)) {
    sim::Runner runner(out, err);
    fuzz::Require(runner.Confine(recording, kTicksPerInput).empty(), "replay mode can be entered");
    status = runner.RunLines(lines);
  }
  fuzz::Require(status == 0 || status == 1 || status == 2, "the status is 0, 1 or 2");
  fuzz::Require(fs::current_path() == here, "the runner goes back to the folder it started in");
  Snapshot after = Take(folder);
  after[recording.string()] = before.at(recording.string());  // the one file rewritten per input
  fuzz::Require(after == before, "nothing in the recording's folder is written");
  return 0;
}
