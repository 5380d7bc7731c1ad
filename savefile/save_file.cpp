#include "savefile/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// A directory opens like a file on POSIX systems but holds no record: treat it as not
// openable, which is what the game sees on other systems.
Fd OpenForReading(const std::filesystem::path& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat st {};
  if (fd.ok() && (::fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode))) return Fd(-1);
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

// Creates "<target>.tmp-XXXXXX" exclusively. Opening it with mode 0666 lets the umask decide
// the permissions, as it would for a plainly created save file (mkstemp would force 0600).
Fd CreateTempBeside(const std::filesystem::path& target, std::filesystem::path& temp) {
  static constexpr std::string_view kChars =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device seed;
  std::mt19937 rng(seed());
  std::uniform_int_distribution<std::size_t> pick(0, kChars.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = target.native() + ".tmp-";
    for (int i = 0; i < 6; ++i) name += kChars[pick(rng)];
    Fd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.ok()) {
      temp = name;
      return fd;
    }
    if (errno != EEXIST) break;
  }
  return Fd(-1);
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
  const RecordBytes bytes = Encode(source);

  std::filesystem::path temp;
  Fd fd = CreateTempBeside(path, temp);
  if (!fd.ok()) return false;

  // Replacing the file must not change who may read it.
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd.get(), old.st_mode & 07777);

  bool ok = WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
  ok = fd.Close() && ok;
  if (ok) {
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    ok = !ec;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

}  // namespace savefile
