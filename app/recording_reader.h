#pragma once
// Reads a recording to be replayed, which may come from anyone: only a regular file of at
// most kMaxRecordingBytes, opened without blocking (a pipe, a device, a folder, a symbolic
// link or a file of /proc and /sys is refused at once), with lines of bounded length and
// number.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace sim {

inline constexpr std::size_t kMaxLineBytes = 64u << 10;
inline constexpr std::size_t kMaxLines = 10'000'000;

// The whole lines of the recording. A last line without its line break (the recorder stopped
// in the middle of it) is left out with a NOTE on `err`. False after an `ERROR line N: ...`
// on `err`.
bool ReadRecording(const std::filesystem::path& recording, std::vector<std::string>& lines, std::ostream& err);

}  // namespace sim
