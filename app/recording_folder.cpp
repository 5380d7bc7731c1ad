#include "app/recording_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace sim {
namespace {

namespace fs = std::filesystem;

// Closes a descriptor when it goes out of scope.
struct FdGuard {
  int Fd;
  ~FdGuard() {
    if (Fd >= 0) ::close(Fd);
  }
};

std::string Why() { return std::strerror(errno); }

// The path with every link resolved, or empty when it does not exist.
fs::path RealPath(const fs::path& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return {};
  fs::path result = real;
  ::free(real);
  return result;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

}  // namespace

bool StaysInside(const fs::path& name) {
  if (name.empty() || name.is_absolute() || name.has_root_name() || name.has_root_directory()) return false;
  for (const fs::path& part : name)
    if (part == "..") return false;
  return true;
}

std::unique_ptr<RecordingFolder> RecordingFolder::Of(const fs::path& recording, std::string& error) {
  const fs::path folder = recording.has_parent_path() ? recording.parent_path() : fs::path(".");
  fs::path real = RealPath(folder);
  const int fd = real.empty() ? -1 : ::open(real.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open the folder " + folder.string() + ": " + Why();
    return nullptr;
  }
  return std::unique_ptr<RecordingFolder>(new RecordingFolder(std::move(real), fd));
}

RecordingFolder::~RecordingFolder() { ::close(fd_); }

int RecordingFolder::OpenInside(const std::string& name, std::string& error) const {
  if (!StaysInside(name)) {
    error = name + " is not a name inside the recording's folder";
    return -1;
  }
  // Links are resolved once here and checked; the walk below then opens exactly the resolved
  // path from the folder opened at the start, refusing any link met on the way, so what is
  // opened is what was checked even if a link is put in place meanwhile.
  const fs::path real = RealPath(real_ / name);
  const fs::path inside = real.empty() ? fs::path() : real.lexically_relative(real_);
  if (real.empty() || !StaysInside(inside) || inside == ".") {
    error = real.empty() ? "cannot read " + name + ": " + Why() : name + " leads out of the recording's folder";
    return -1;
  }
  std::vector<fs::path> parts(inside.begin(), inside.end());
  int at = fd_;
  FdGuard walked{-1};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK : O_DIRECTORY);
    const int next = ::openat(at, parts[i].c_str(), flags);
    if (next < 0) {
      error = "cannot read " + name + ": " + Why();
      return -1;
    }
    if (last) {
      struct stat st {};
      if (::fstat(next, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(next);
        error = name + " is no regular file";
        return -1;
      }
      if (std::uintmax_t(st.st_size) > kMaxRecordingBytes) {
        ::close(next);
        error = name + " is larger than " + std::to_string(kMaxRecordingBytes) + " bytes";
        return -1;
      }
      return next;
    }
    if (walked.Fd >= 0) ::close(walked.Fd);
    walked.Fd = next;
    at = next;
  }
  return -1;
}

std::string RecordingFolder::CopyOut(const std::string& name, const fs::path& target) const {
  std::string error;
  FdGuard in{OpenInside(name, error)};
  if (in.Fd < 0) return error;
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  FdGuard out{::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600)};
  if (out.Fd < 0) return "cannot copy " + name + ": " + Why();
  error = Copy(in.Fd, out.Fd, name);
  if (!error.empty()) fs::remove(target, ec);  // no half copy is ever read
  return error;
}

std::string RecordingFolder::Copy(int in, int out, const std::string& name) {
  std::vector<char> buffer(1 << 16);
  std::uintmax_t total = 0;
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return "cannot read " + name + ": " + Why();
    if (n == 0) return {};
    // A file that grows while it is read still stops at the limit.
    total += std::uintmax_t(n);
    if (total > kMaxRecordingBytes) return name + " is larger than " + std::to_string(kMaxRecordingBytes) + " bytes";
    if (!WriteAll(out, buffer.data(), std::size_t(n))) return "cannot copy " + name + ": " + Why();
  }
}

}  // namespace sim
