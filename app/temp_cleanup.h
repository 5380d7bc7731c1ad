#pragma once
// brixa-sim's temporary folders and the temporary files of its save files, gone also when the
// program is stopped by SIGINT or SIGTERM: a kill in the middle of a run would otherwise
// leave them behind in the system's temporary folder, one set per run.

#include <filesystem>

namespace sim {

// Once at the program's start, before any other thread: from then on SIGINT and SIGTERM
// remove everything remembered below and then end the program as the signal would have.
void CleanUpOnStopSignals();

// A folder of ours, removed with all in it on a stop signal; forgotten once the owner removed it.
void RememberTempFolder(const std::filesystem::path& folder);
void ForgetTempFolder(const std::filesystem::path& folder);
// A save file whose temporary files (a save cut short) are removed on a stop signal.
void RememberSaveFile(const std::filesystem::path& file);
void ForgetSaveFile(const std::filesystem::path& file);

}  // namespace sim
