#pragma once
// A recording sent with a bug report is written by a stranger, so a replay reads nothing but
// the recording and the files beside it. This is the recording's folder, opened once: a name
// the recording gives is looked up inside it, and the file that was checked is the file that
// is opened, so a link swapped in between cannot lead elsewhere.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace sim {

// The largest recording and the largest file beside it a replay reads.
inline constexpr std::uintmax_t kMaxRecordingBytes = 64u << 20;

class RecordingFolder {
 public:
  // The folder `recording` lies in; nothing and `error` set when it cannot be opened.
  static std::unique_ptr<RecordingFolder> Of(const std::filesystem::path& recording, std::string& error);
  ~RecordingFolder();
  RecordingFolder(const RecordingFolder&) = delete;
  RecordingFolder& operator=(const RecordingFolder&) = delete;

  // Copies the regular file NAME of this folder to `target` (in a folder of our own). NAME
  // must be relative, without "..", and no symbolic link on its way may lead out of the
  // folder. Returns an error text, empty on success.
  std::string CopyOut(const std::string& name, const std::filesystem::path& target) const;

 private:
  RecordingFolder(std::filesystem::path real, int fd) : real_(std::move(real)), fd_(fd) {}
  // Every byte of `in` to `out`, at most kMaxRecordingBytes; an error text, empty on success.
  static std::string Copy(int in, int out, const std::string& name);
  // The checked file opened for reading, or -1 with `error` set.
  int OpenInside(const std::string& name, std::string& error) const;

  std::filesystem::path real_;  // the folder's own path, every link resolved
  int fd_;                      // the folder, opened when the replay began
};

// A name is harmless inside a folder when it is relative and never climbs out with "..".
bool StaysInside(const std::filesystem::path& name);

}  // namespace sim
