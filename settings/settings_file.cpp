#include "settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>
#include <string>

#include "savefile/save_file.h"

namespace settings {
namespace {

// Text of a settings file: anything but control characters other than tab and line ends.
bool LooksLikeText(const std::string& bytes) {
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7F) return false;
  }
  return true;
}

// Reads at most one byte more than allowed, so that an oversized file is told from one that is
// exactly at the limit without reading all of it.
bool ReadLimited(int fd, std::string& bytes) {
  char buffer[4096];
  while (bytes.size() <= kMaxFileSize) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return false;
}

}  // namespace

LoadedFile ReadSettingsFile(const std::filesystem::path& path) {
  // O_NOFOLLOW: a link in the file's place is refused, never followed to what it names. A pipe
  // or a device would block the open or the read: O_NONBLOCK, and then only a regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    struct stat st {};
    return {IniFile{}, errno == ENOENT && ::lstat(path.c_str(), &st) != 0 ? FileState::Missing : FileState::Refused};
  }
  struct stat st {};
  std::string bytes;
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                  static_cast<std::uintmax_t>(st.st_size) <= kMaxFileSize && ReadLimited(fd, bytes) &&
                  LooksLikeText(bytes);
  ::close(fd);
  if (!ok) return {IniFile{}, FileState::Refused};
  return {IniFile::Parse(bytes), FileState::Read};
}

bool WriteSettingsFile(const std::filesystem::path& path, const IniFile& ini) {
  if (ReadSettingsFile(path).State == FileState::Refused) return false;
  const std::string text = ini.Text();
  if (text.size() > kMaxFileSize) return false;  // it could not be read back
  return savefile::ReplaceFileContents(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace settings
