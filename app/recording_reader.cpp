#include "app/recording_reader.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/recording_folder.h"

namespace sim {
namespace {

// Files of the kernel's own file systems claim to be regular and empty, then read forever or
// fail: none of them is a recording.
bool OnKernelFileSystem(int fd) {
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return true;
  return fs.f_type == PROC_SUPER_MAGIC || fs.f_type == SYSFS_MAGIC;
}

// The file's bytes, at most kMaxRecordingBytes of them; an error text, empty on success.
std::string ReadBounded(const std::filesystem::path& path, std::string& text) {
  // Without blocking: opening a pipe for reading would wait for a writer. Not through a
  // link: one sent as the recording could name any file, and its lines are echoed in errors.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno == ELOOP) return path.string() + " is a symbolic link, not a recording";
  if (fd < 0) return "cannot read " + path.string() + ": " + std::strerror(errno);
  struct stat st {};
  std::string error;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || OnKernelFileSystem(fd))
    error = path.string() + " is no regular file";
  else if (std::uintmax_t(st.st_size) > kMaxRecordingBytes)
    error = path.string() + " is larger than " + std::to_string(kMaxRecordingBytes) + " bytes";
  char buffer[1 << 16];
  while (error.empty()) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = "cannot read " + path.string() + ": " + std::strerror(errno);
    if (n <= 0) break;
    text.append(buffer, std::size_t(n));
    if (text.size() > kMaxRecordingBytes)  // it grew while it was read
      error = path.string() + " is larger than " + std::to_string(kMaxRecordingBytes) + " bytes";
  }
  ::close(fd);
  return error;
}

}  // namespace

bool ReadRecording(const std::filesystem::path& recording, std::vector<std::string>& lines, std::ostream& err) {
  std::string text;
  if (const std::string error = ReadBounded(recording, text); !error.empty()) {
    err << "ERROR line 0: " << error << '\n';
    return false;
  }
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::size_t length = (end == std::string::npos ? text.size() : end) - at;
    if (length > kMaxLineBytes) {
      err << "ERROR line " << lines.size() + 1 << ": longer than " << kMaxLineBytes << " bytes\n";
      return false;
    }
    if (end == std::string::npos) {
      // The file ends inside this line: the recorder stopped in the middle of it.
      err << "NOTE line " << lines.size() + 1 << ": cut off, left out\n";
      break;
    }
    if (lines.size() == kMaxLines) {
      err << "ERROR line " << lines.size() + 1 << ": more than " << kMaxLines << " lines\n";
      return false;
    }
    lines.push_back(text.substr(at, length));
    at = end + 1;
  }
  return true;
}

}  // namespace sim
