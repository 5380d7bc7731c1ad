#include "savefile/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "savefile/cp1252.h"

namespace savefile {
namespace {

// Record offsets.
constexpr std::size_t kVersionAt = 0;
constexpr std::size_t kFirstSlotAt = 4;
constexpr std::size_t kSpeedAt = 1044;
constexpr std::size_t kKeyBindingsAt = 1045;

// Offsets inside a slot.
constexpr std::size_t kNameAt = 0;
constexpr std::size_t kMaxLevelAt = 24;
constexpr std::size_t kBossChoiceAt = 28;
constexpr std::size_t kBossPictureAt = 29;
constexpr std::size_t kDifficultyAt = 100;
constexpr std::size_t kBossTransparentAt = 101;

static_assert(kFirstSlotAt + kSlotCount * kSlotSize == kSpeedAt);
static_assert(kKeyBindingsAt + DefaultKeyBindings.size() + 3 == kRecordSize);

constexpr std::size_t SlotAt(std::size_t index) { return kFirstSlotAt + index * kSlotSize; }

// ---- encoding -----------------------------------------------------------------------------

void PutU16(RecordBytes& out, std::size_t at, std::uint16_t v) {
  out[at] = static_cast<std::uint8_t>(v & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void PutI32(RecordBytes& out, std::size_t at, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// A short string: length byte, then the characters. Converting before cutting keeps the cut
// at characters, since every Windows-1252 character is one byte.
void PutText(RecordBytes& out, std::size_t at, std::size_t max, std::string_view utf8) {
  std::string bytes = Utf8ToCp1252(utf8);
  if (bytes.size() > max) bytes.resize(max);
  out[at] = static_cast<std::uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

// ---- decoding -----------------------------------------------------------------------------

std::uint16_t GetU16(const RecordBytes& in, std::size_t at) {
  return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

std::int32_t GetI32(const RecordBytes& in, std::size_t at) {
  std::uint32_t u = 0;
  for (std::size_t i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
  return static_cast<std::int32_t>(u);
}

// A damaged length byte must not reach into the fields behind the string.
std::string GetText(const RecordBytes& in, std::size_t at, std::size_t max) {
  const std::size_t length = std::min<std::size_t>(in[at], max);
  const auto* first = reinterpret_cast<const char*>(in.data() + at + 1);
  return Cp1252ToUtf8(std::string_view(first, length));
}

// ---- file access --------------------------------------------------------------------------

// Closes the descriptor on every path out of a function.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd& operator=(Fd&&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now, so a failing close can be reported (it may carry a delayed write error).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// Only a regular file holds a record. A folder opens like a file on POSIX systems, and a named
// pipe or a device would block the open or the read until someone else acts: the open does not
// wait (O_NONBLOCK) and fstat then tells what was opened.
Fd OpenForReading(const std::filesystem::path& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (fd.ok() && (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))) return Fd(-1);
  return fd;
}

struct ReadResult {
  RecordBytes bytes{};  // zeros beyond count
  std::size_t count = 0;
  bool ok = true;
};

// Reads up to one record; a longer file's remaining bytes are never looked at.
ReadResult ReadRecord(Fd& fd) {
  ReadResult r;
  while (r.count < kRecordSize) {
    const ssize_t n = ::read(fd.get(), r.bytes.data() + r.count, kRecordSize - r.count);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.ok = false;
      break;
    }
    if (n == 0) break;
    r.count += static_cast<std::size_t>(n);
  }
  if (!fd.Close()) r.ok = false;
  return r;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

constexpr std::string_view kTempMarker = ".tmp-";
constexpr std::string_view kTempChars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kTempSuffixLength = 6;

// Creates "<target>.tmp-XXXXXX" exclusively. Opening it with mode 0666 lets the umask decide
// the permissions, as it would for a plainly created save file (mkstemp would force 0600).
// On failure errno tells why.
Fd CreateTempBeside(const std::filesystem::path& target, std::filesystem::path& temp) {
  std::random_device seed;
  std::mt19937 rng(seed());
  std::uniform_int_distribution<std::size_t> pick(0, kTempChars.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = target.native() + std::string(kTempMarker);
    for (std::size_t i = 0; i < kTempSuffixLength; ++i) name += kTempChars[pick(rng)];
    Fd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.ok()) {
      temp = name;
      return fd;
    }
    if (errno != EEXIST) break;
  }
  return Fd(-1);
}

// The file a chain of symbolic links names (at most 40 links, as the kernel follows). A save
// through a link updates the file the link points to and keeps the link.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path) {
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
    const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
    if (ec) return std::nullopt;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

// What the save would replace.
enum class Existing {
  None,      // nothing yet: the save creates the file
  Writable,  // a regular file that may be read and written
  Refused,   // anything that must stay: unreadable, write-protected, not a regular file
};

// A file the reader cannot read may hold profiles the game never saw (it started with the
// defaults); replacing it would lose them all. A write-protected file is the player's wish
// that it stays as it is. A mode without any write bit counts as write-protected also for
// root, whom the permissions do not stop.
Existing Inspect(const std::filesystem::path& target) {
  Fd fd(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.ok()) {
    struct stat st {};
    return errno == ENOENT && ::lstat(target.c_str(), &st) != 0 ? Existing::None : Existing::Refused;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return Existing::Refused;
  if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return Existing::Refused;
  return Existing::Writable;
}

// Where no temporary file can be made beside it (a folder the player may not write to, a
// name too long for one more suffix) a writable file is overwritten where it is.
bool WriteInPlace(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  Fd fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat st {};
  if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  bool ok = WriteAll(fd.get(), bytes) && ::ftruncate(fd.get(), off_t(bytes.size())) == 0 &&
            ::fsync(fd.get()) == 0;
  return fd.Close() && ok;
}

// A temporary file of ours for `target`: its name and then ".tmp-" and six letters or digits.
bool IsTempOf(const std::string& name, const std::string& target) {
  if (name.size() != target.size() + kTempMarker.size() + kTempSuffixLength) return false;
  if (name.compare(0, target.size(), target) != 0) return false;
  if (name.compare(target.size(), kTempMarker.size(), kTempMarker) != 0) return false;
  for (std::size_t i = target.size() + kTempMarker.size(); i < name.size(); ++i)
    if (kTempChars.find(name[i]) == std::string_view::npos) return false;
  return true;
}

// Makes the rename itself durable. Failing here does not undo the save, so it is not reported.
void SyncFolderOf(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.ok()) ::fsync(fd.get());
}

}  // namespace

RecordBytes Encode(const TSaveData& data) {
  RecordBytes out{};
  PutU16(out, kVersionAt, data.Version);
  for (std::size_t i = 0; i < data.Slots.size(); ++i) {
    const TPlayerSlot& slot = data.Slots[i];
    const std::size_t at = SlotAt(i);
    PutText(out, at + kNameAt, kNameMax, slot.Name);
    PutI32(out, at + kMaxLevelAt, slot.MaxLevel);
    out[at + kBossChoiceAt] = slot.BossChoice;
    PutText(out, at + kBossPictureAt, kBossPictureMax, slot.BossPicture);
    out[at + kDifficultyAt] = slot.Difficulty;
    out[at + kBossTransparentAt] = slot.BossTransparent;
  }
  out[kSpeedAt] = data.Speed;
  std::copy(data.KeyBindings.begin(), data.KeyBindings.end(), out.begin() + kKeyBindingsAt);
  return out;
}

TSaveData Decode(std::span<const std::uint8_t> bytes) {
  RecordBytes in{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), kRecordSize), in.begin());

  TSaveData data;
  data.Version = GetU16(in, kVersionAt);
  for (std::size_t i = 0; i < data.Slots.size(); ++i) {
    TPlayerSlot& slot = data.Slots[i];
    const std::size_t at = SlotAt(i);
    slot.Name = GetText(in, at + kNameAt, kNameMax);
    slot.MaxLevel = GetI32(in, at + kMaxLevelAt);
    slot.BossChoice = in[at + kBossChoiceAt];
    slot.BossPicture = GetText(in, at + kBossPictureAt, kBossPictureMax);
    slot.Difficulty = in[at + kDifficultyAt];
    slot.BossTransparent = in[at + kBossTransparentAt];
  }
  data.Speed = in[kSpeedAt];
  std::copy_n(in.begin() + kKeyBindingsAt, data.KeyBindings.size(), data.KeyBindings.begin());
  return data;
}

bool ReadSaveFile(const std::filesystem::path& path, TSaveData& dest) {
  Fd fd = OpenForReading(path);
  if (!fd.ok()) return false;
  const ReadResult r = ReadRecord(fd);
  dest = Decode(r.bytes);
  return r.ok;
}

bool ReadSaveFileStrict(const std::filesystem::path& path, TSaveData& dest) {
  Fd fd = OpenForReading(path);
  if (!fd.ok()) return false;
  const ReadResult r = ReadRecord(fd);
  if (!r.ok || r.count < kRecordSize) return false;
  dest = Decode(r.bytes);
  return true;
}

bool WriteSaveFile(const std::filesystem::path& path, const TSaveData& source) {
  return ReplaceFileContents(path, Encode(source));
}

bool ReplaceFileContents(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::optional<std::filesystem::path> target = FollowLinks(path);
  if (!target) return false;
  const Existing existing = Inspect(*target);
  if (existing == Existing::Refused) return false;

  std::filesystem::path temp;
  Fd fd = CreateTempBeside(*target, temp);
  if (!fd.ok()) {
    const bool noTempAllowed = errno == EACCES || errno == EPERM || errno == ENAMETOOLONG;
    return noTempAllowed && existing == Existing::Writable && WriteInPlace(*target, bytes);
  }

  // Replacing the file must not change who may read it.
  struct stat old {};
  if (existing == Existing::Writable && ::stat(target->c_str(), &old) == 0) ::fchmod(fd.get(), old.st_mode & 07777);

  bool ok = WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  ok = fd.Close() && ok;
  if (ok) ok = ::rename(temp.c_str(), target->c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(*target);
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
  const std::optional<std::filesystem::path> target = FollowLinks(path);
  if (!target) return;
  const std::filesystem::path folder = target->has_parent_path() ? target->parent_path() : ".";
  const std::string name = target->filename().native();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (IsTempOf(it->path().filename().native(), name) && it->is_regular_file(typeError))
      std::filesystem::remove(it->path(), typeError);
  }
}

}  // namespace savefile
