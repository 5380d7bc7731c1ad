#pragma once
// A write beyond the file-size limit (`ulimit -f`) raises SIGXFSZ, whose default ends the
// program in the middle of a save. Ignored, the write fails instead, and the save reports
// its failure like any other ("Fehler beim Speichern."). Each program calls this first.

#include <csignal>

namespace app {

inline void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace app
