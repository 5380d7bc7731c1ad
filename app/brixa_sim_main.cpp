// brixa-sim [SCRIPT]: the game on the headless backend, driven by a script (or standard
// input), printing queries and events on standard output.

#include <fstream>
#include <iostream>

#include "app/sim_script.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: brixa-sim [SCRIPT]\n";
    return 2;
  }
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
