#pragma once
// The entry every fuzz target defines. libFuzzer calls it with generated inputs; the replay
// program calls it with the seed and kept files, so every target also runs in the test suite.
// A broken property ends the process with abort(), which both report as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// Like assert, but also in release builds.
inline void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

}  // namespace fuzz
