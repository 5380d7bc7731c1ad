// brixa-sim [SCRIPT]: the game on the headless backend, driven by a script (or standard
// input), printing queries and events on standard output.
// brixa-sim --replay FILE: the same for a recording that may come from anyone, confined to
// its folder (see Runner::Confine).

#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/file_size_signal.h"
#include "app/recording_reader.h"
#include "app/sim_script.h"
#include "app/temp_cleanup.h"

namespace {

int Replay(const char* file) {
  std::vector<std::string> lines;
  if (!sim::ReadRecording(file, lines, std::cerr)) return 2;
  sim::Runner runner(std::cout, std::cerr);
  if (const std::string error = runner.Confine(file); !error.empty()) {
    std::cerr << "ERROR line 0: " << error << '\n';
    return 2;
  }
  return runner.RunLines(lines);
}

}  // namespace

int main(int argc, char** argv) {
  app::IgnoreFileSizeSignal();
  sim::CleanUpOnStopSignals();
  const bool replay = argc == 3 && std::string_view(argv[1]) == "--replay";
  if (argc > 2 && !replay) {
    std::cerr << "usage: brixa-sim [SCRIPT]\n       brixa-sim --replay RECORDING\n";
    return 2;
  }
  if (replay) return Replay(argv[2]);
  sim::Runner runner(std::cout, std::cerr);
  if (argc == 2) {
    std::ifstream script(argv[1]);
    if (!script) {
      std::cerr << "ERROR line 0: cannot read " << argv[1] << '\n';
      return 2;
    }
    return runner.Run(script);
  }
  return runner.Run(std::cin);
}
