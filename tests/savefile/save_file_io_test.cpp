// Reading and writing save files on disk: both readers on files of every size, and the
// writer's promise that a failed save leaves the old file as it was.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "savefile/save_data.h"
#include "savefile/save_file.h"
#include "print_save_data.h"
#include "support/temp_folder.h"

namespace savefile {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class TempFolder : public testsupport::TempFolder {
 public:
  TempFolder() : testsupport::TempFolder("brixa-savefile") {}
};

// The file is truncated, so it ends up holding exactly `bytes`. ASSERT_TRUE inside a void helper
// returns only from this helper, so a caller keeps running after a failed write and fails later on
// its content checks.
void WriteBytes(const fs::path& p, const Bytes& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << p;
}

// Reads the whole file as raw bytes. If the file cannot be opened, the stream yields nothing and
// the result is an empty vector rather than an error.
Bytes ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every name below a folder, so a temporary file left behind shows up.
std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  // Names are relative to the folder, so entries in subfolders read like "profile/echt.dat". With
  // default options the iterator does not follow directory links, so a link is listed once under
  // its own name, and a loop of links is listed without error.
  for (const auto& e : fs::recursive_directory_iterator(folder)) names.insert(e.path().lexically_relative(folder).string());
  return names;
}

// A record with something in every part: Version 0x0164 so a one-byte file shows that the
// missing high byte reads as zero.
TSaveData Sample() {
  TSaveData d = DefaultSaveData();
  d.Version = 0x0164;
  d.Speed = 3;
  // Each slot's values come from its number i, so a slot that is swapped, cut short or left out
  // changes the record. For example, i = 1 gives BossChoice and Difficulty 2, and i = 3 gives 1.
  // Names and paths carry non-ASCII letters.
  for (int i = 1; i <= kSlotCount; ++i) {
    TPlayerSlot& s = d.Slot(i);
    s.Name = "Spieler " + std::to_string(i) + " Jürgen";
    s.MaxLevel = i;
    s.BossChoice = static_cast<std::uint8_t>(1 + i % 3);
    s.BossPicture = "/home/kim/Bilder/Böse " + std::to_string(i) + ".bmp";
    s.Difficulty = static_cast<std::uint8_t>(1 + i % 3);
    s.BossTransparent = static_cast<std::uint8_t>(i % 2);
  }
  return d;
}

Bytes SampleBytes() {
  // The encoded Sample() is the content that every full-size test file and every successful write
  // is compared with.
  const RecordBytes r = Encode(Sample());
  return Bytes(r.begin(), r.end());
}

// What the reader's destination holds before a read, to see whether it was touched.
TSaveData Before() {
  TSaveData d = DefaultSaveData();
  // Version 7 and a named first slot differ from DefaultSaveData(). A reader that cleared or
  // partly filled its destination therefore no longer compares equal to Before().
  d.Version = 7;
  d.Slot(1).Name = "Vorher";
  return d;
}

// ---- readers ----------------------------------------------------------------------------

enum class Kind { Missing, Directory, File };

// One file setup, with what each of the two readers must return and leave in its destination.
// ReadSaveFile and ReadSaveFileStrict are run on the same file.
struct ReadCase {
  const char* what;
  Kind kind;
  Bytes content;
  bool gameResult;
  std::optional<TSaveData> gameReads;    // nullopt: destination untouched
  bool editorResult;
  std::optional<TSaveData> editorReads;  // nullopt: destination untouched
};

std::vector<ReadCase> ReadCases() {
  const Bytes full = SampleBytes();
  // 2000 bytes: the full record followed by 944 bytes of 0xEE, which both readers must ignore.
  Bytes longer = full;
  longer.resize(2000, 0xEE);

  TSaveData zero;  // all zero: no keys, speed 0

  // A one-byte file holds only the low byte 0x64 of Version 0x0164. The high byte and every later
  // part read as zero.
  TSaveData versionLowByte;
  versionLowByte.Version = 0x64;

  TSaveData firstFiveSlots = Sample();  // 524 bytes end exactly after slot 5
  // Slots 6 and up, Speed and the key bindings all lie past byte 524, so the game reader leaves
  // them zero.
  for (int i = 6; i <= kSlotCount; ++i) firstFiveSlots.Slot(i) = {};
  firstFiveSlots.Speed = 0;
  firstFiveSlots.KeyBindings = {};

  TSaveData withoutKeys = Sample();  // 1045 bytes end after Speed
  withoutKeys.KeyBindings = {};

  // The game reader accepts a regular file of any length and zero-fills whatever the file lacks.
  // An empty file therefore replaces the destination with an all-zero record. The strict reader
  // succeeds only on 1056 bytes or more and otherwise leaves its destination alone. Neither reader
  // succeeds on a missing path or a directory.
  return {
      {"missing file", Kind::Missing, {}, false, std::nullopt, false, std::nullopt},
      {"a directory", Kind::Directory, {}, false, std::nullopt, false, std::nullopt},
      {"empty file", Kind::File, {}, true, zero, false, std::nullopt},
      {"one byte", Kind::File, Bytes(full.begin(), full.begin() + 1), true, versionLowByte, false, std::nullopt},
      {"524 bytes", Kind::File, Bytes(full.begin(), full.begin() + 524), true, firstFiveSlots, false, std::nullopt},
      {"1052 bytes, without the last key", Kind::File, Bytes(full.begin(), full.begin() + 1052), true, [&] {
         // Cutting the last four bytes changes only KeyBindings[7], which the game reader then
         // reads as zero. Every other part keeps the sample's values.
         TSaveData d = Sample();
         d.KeyBindings[7] = 0;
         return d;
       }(), false, std::nullopt},
      {"1045 bytes", Kind::File, Bytes(full.begin(), full.begin() + 1045), true, withoutKeys, false, std::nullopt},
      {"exactly 1056 bytes", Kind::File, full, true, Sample(), true, Sample()},
      {"2000 bytes", Kind::File, longer, true, Sample(), true, Sample()},
  };
}

TEST(SaveFileRead, BothReadersOnFilesOfEverySize) {
  for (const ReadCase& c : ReadCases()) {
    SCOPED_TRACE(c.what);
    // A fresh folder for each case, so no file from an earlier case can be seen.
    TempFolder folder;
    const fs::path file = folder.path() / "Brixa.dat";
    if (c.kind == Kind::File) WriteBytes(file, c.content);
    if (c.kind == Kind::Directory) {
      // A full record inside the directory, under another name, must not let either reader
      // succeed.
      fs::create_directory(file);
      WriteBytes(file / "inside", SampleBytes());
    }

    TSaveData game = Before();
    EXPECT_EQ(ReadSaveFile(file, game), c.gameResult);
    // value_or(Before()) means that a case without expected data demands a destination exactly as
    // Before() set it.
    EXPECT_EQ(game, c.gameReads.value_or(Before()));

    TSaveData editor = Before();
    EXPECT_EQ(ReadSaveFileStrict(file, editor), c.editorResult);
    EXPECT_EQ(editor, c.editorReads.value_or(Before()));

    // Only real files are compared afterwards: reading must neither rewrite, shorten nor lengthen
    // them.
    if (c.kind == Kind::File) {
      EXPECT_EQ(ReadBytes(file), c.content) << "reading changed the file";
    }
  }
}

TEST(SaveFileRead, UnreadableFileLeavesTheDestinationUntouched) {
  TempFolder folder;
  const fs::path file = folder.path() / "Brixa.dat";
  WriteBytes(file, SampleBytes());
  fs::permissions(file, fs::perms::none);
  // access() still grants reading to a superuser despite mode none. The readers could then rightly
  // succeed, so the test is skipped.
  if (::access(file.c_str(), R_OK) == 0) GTEST_SKIP() << "permissions do not stop this user from reading";

  TSaveData game = Before(), editor = Before();
  EXPECT_FALSE(ReadSaveFile(file, game));
  EXPECT_FALSE(ReadSaveFileStrict(file, editor));
  EXPECT_EQ(game, Before());
  EXPECT_EQ(editor, Before());
}

// ---- writer -----------------------------------------------------------------------------

TEST(SaveFileWrite, WritesTheRecordAndLeavesNothingElse) {
  const struct {
    const char* what;
    std::optional<Bytes> old;
  } cases[] = {
      {"new file", std::nullopt},
      {"over an empty file", Bytes{}},
      {"over an older record", Bytes(1056, 0x11)},
      {"over a 2000-byte file, which is shortened", Bytes(2000, 0x22)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const fs::path file = folder.path() / "Brixa.dat";
    if (c.old) WriteBytes(file, *c.old);

    ASSERT_TRUE(WriteSaveFile(file, Sample()));
    const Bytes written = ReadBytes(file);
    // 1056 bytes in every case, so the 2000-byte old file must be shortened, not just overwritten
    // at its start.
    ASSERT_EQ(written.size(), 1056u);
    EXPECT_EQ(written[0], 0x64);  // Version, low byte first
    EXPECT_EQ(written[1], 0x01);
    EXPECT_EQ(written, SampleBytes());
    // Only the target is left in the folder, so any temporary file the save used has been renamed
    // or removed.
    EXPECT_EQ(Listing(folder.path()), std::set<std::string>{"Brixa.dat"});

    // The strict reader must accept what was written and decode the same record, so writer and
    // reader agree on the layout.
    TSaveData back;
    EXPECT_TRUE(ReadSaveFileStrict(file, back));
    EXPECT_EQ(back, Sample());
  }
}

TEST(SaveFileWrite, ReplacingKeepsTheFilesPermissions) {
  TempFolder folder;
  const fs::path file = folder.path() / "Brixa.dat";
  WriteBytes(file, Bytes(1056, 0));
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  // Mode 0640 differs from what a new file would get under a usual umask, so the check below shows
  // whether the old file's mode survives the save.
  fs::permissions(file, mode);

  ASSERT_TRUE(WriteSaveFile(file, Sample()));
  EXPECT_EQ(fs::status(file).permissions(), mode);
}

TEST(SaveFileWrite, NewFileGetsTheUsualPermissions) {
  TempFolder folder;
  const fs::path file = folder.path() / "Brixa.dat";
  // A umask of 022 makes the expected mode 0644 independent of the caller's mask. The old mask is
  // restored before ASSERT_TRUE, which could otherwise return with the mask still changed.
  const mode_t oldMask = ::umask(022);
  const bool ok = WriteSaveFile(file, Sample());
  ::umask(oldMask);
  ASSERT_TRUE(ok);
  // A private temporary file must not turn into a save file only its owner can read.
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST(SaveFileWrite, RelativePathWritesIntoTheWorkingFolder) {
  TempFolder folder;
  // The working folder is changed only around the call and restored before ASSERT_TRUE, so a
  // failed assertion cannot leave the process in this folder for later tests.
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  const bool ok = WriteSaveFile("Brixa.dat", Sample());
  fs::current_path(previous);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ReadBytes(folder.path() / "Brixa.dat"), SampleBytes());
  // A bare file name has an empty parent path, yet the save must land in the working folder with
  // no temporary file left beside it.
  EXPECT_EQ(Listing(folder.path()), std::set<std::string>{"Brixa.dat"});
}

// Lowers the file size limit for one call, so writing the temporary file fails part-way.
// The limit binds every user, root included.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // The return value of signal() is stored so the destructor can put it back.
    previous_ = ::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of ending the process
    // Only the soft limit is lowered and the hard limit stays, so an unprivileged process can
    // raise the soft limit back to saved_ in the destructor.
    rlimit lower = saved_;
    lower.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  // The limit is restored before the handler, so SIGXFSZ stays ignored for as long as the lower
  // limit holds.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  sighandler_t previous_;
};

struct WriteFailure {
  const char* what;
  // Prepares the folder and returns the path to write to.
  std::function<fs::path(const fs::path& folder)> prepare;
  // When set, the write runs under a 512-byte file size limit, which is less than the 1056-byte
  // record.
  bool limitFileSize = false;
  bool needsPermissionsToBind = false;  // skipped where permissions do not stop the write
};

// 2000 bytes, longer than a record. A write into the old file, whether cut short or shortening it,
// changes its bytes or its size.
const Bytes kOldFile(2000, 0x5A);

std::vector<WriteFailure> WriteFailures() {
  return {
      {"the folder does not exist",
       [](const fs::path& folder) { return folder / "fehlt" / "Brixa.dat"; }},
      {"the target is a directory with files in it",
       [](const fs::path& folder) {
         // The target is a directory that holds a file: the save must neither replace the
         // directory nor touch the file inside it.
         fs::create_directory(folder / "Brixa.dat");
         WriteBytes(folder / "Brixa.dat" / "Spielstand", kOldFile);
         return folder / "Brixa.dat";
       }},
      {"writing the temporary file fails part-way",
       [](const fs::path& folder) {
         WriteBytes(folder / "Brixa.dat", kOldFile);
         return folder / "Brixa.dat";
       },
       true},
      {"the file is write-protected",
       [](const fs::path& folder) {
         WriteBytes(folder / "Brixa.dat", kOldFile);
         // The folder stays writable, so a rename over the file would succeed. The save must still
         // fail because the file itself is not writable.
         fs::permissions(folder / "Brixa.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return folder / "Brixa.dat";
       }},
      {"the file is a named pipe",
       [](const fs::path& folder) {
         ::mkfifo((folder / "Brixa.dat").c_str(), 0600);
         // A pipe at the target must not be opened for writing or replaced by a regular file; it
         // has to stay a pipe.
         return folder / "Brixa.dat";
       }},
      {"the folder is read-only and so is the file",
       [](const fs::path& folder) {
         fs::create_directory(folder / "nurlesen");
         WriteBytes(folder / "nurlesen" / "Brixa.dat", kOldFile);
         fs::permissions(folder / "nurlesen" / "Brixa.dat", fs::perms::owner_read);
         // The file is written before the folder is locked. The folder keeps owner_exec so the
         // file can still be reached and read back, but it loses write permission, so nothing new
         // can be made beside the file.
         fs::permissions(folder / "nurlesen", fs::perms::owner_read | fs::perms::owner_exec);
         return folder / "nurlesen" / "Brixa.dat";
       }},
      {"a link to a write-protected file",
       [](const fs::path& folder) {
         // The link is relative and resolves inside the folder. The protected target must keep its
         // bytes, and the link must stay a link.
         WriteBytes(folder / "Ziel.dat", kOldFile);
         fs::permissions(folder / "Ziel.dat", fs::perms::owner_read);
         fs::create_symlink("Ziel.dat", folder / "Brixa.dat");
         return folder / "Brixa.dat";
       }},
      {"a loop of links",
       [](const fs::path& folder) {
         // Two links point at each other, so resolving either fails and there is no file that
         // could be written.
         fs::create_symlink("b.dat", folder / "Brixa.dat");
         fs::create_symlink("Brixa.dat", folder / "b.dat");
         return folder / "Brixa.dat";
       }},
  };
}

TEST(SaveFileWrite, AFailedWriteLeavesTheOldFileAsItWas) {
  for (const WriteFailure& c : WriteFailures()) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const fs::path target = c.prepare(folder.path());
    if (c.needsPermissionsToBind && ::access(target.parent_path().c_str(), W_OK) == 0) {
      // Printed by hand, because GTEST_SKIP would end the whole test and not just this case.
      std::cout << "[ SKIPPED  ] " << c.what << ": permissions do not stop this user from writing\n";
      continue;
    }
    // Taken after prepare, so the comparison ignores the setup and sees only what the write adds
    // or removes.
    const std::set<std::string> before = Listing(folder.path());
    std::error_code ec;  // a loop of links has no status
    // is_regular_file follows links, so for the link case this describes the protected target.
    const bool oldIsFile = fs::is_regular_file(target, ec);
    const bool wasPipe = fs::is_fifo(fs::symlink_status(target));

    bool ok = true;
    {
      // The limit lives only inside this block, so the normal limit is back before any check below
      // runs.
      std::optional<FileSizeLimit> limit;
      // 512 is below the record's 1056 bytes, so writing the temporary file hits the limit
      // part-way.
      if (c.limitFileSize) limit.emplace(512);
      ok = WriteSaveFile(target, Sample());
    }

    EXPECT_FALSE(ok);
    EXPECT_EQ(Listing(folder.path()), before) << "a temporary file was left behind";
    if (fs::is_symlink(fs::symlink_status(target))) {
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target))) << "the link was replaced";
    } else if (oldIsFile) {
      // A regular target must still hold all 2000 old bytes, neither shortened nor partly
      // overwritten.
      EXPECT_EQ(ReadBytes(target), kOldFile);
    }
    // Passing ec makes the loop of links yield false instead of throwing.
    if (fs::is_directory(target, ec)) {
      EXPECT_EQ(ReadBytes(target / "Spielstand"), kOldFile);
    }
    // A pipe must stay a pipe, and no pipe may appear where there was none.
    EXPECT_EQ(fs::is_fifo(fs::symlink_status(target)), wasPipe);
  }
}

// Runs `body` in a child process and tells whether it ended, with status 0, within the time.
// A call that blocks for ever then fails the test instead of hanging it.
bool FinishesWithin(std::chrono::milliseconds limit, const std::function<bool()>& body) {
  const pid_t child = ::fork();
  // _exit skips atexit handlers and destructors in the copied process. A failure raised inside the
  // child does not reach the parent's test, so body has to report only through its bool.
  if (child == 0) ::_exit(body() ? 0 : 1);
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  // Polls every 5 ms with WNOHANG, so a child that hangs can be killed once the limit passes. A 5
  // s limit allows about 1000 polls.
  while (std::chrono::steady_clock::now() < end) {
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  // Reaching this point means the child ran past the limit, was killed and reaped; that counts as
  // failure.
  return false;
}

// A pipe opened for reading waits for a writer that never comes; a device may never end.
TEST(SaveFileRead, OnlyRegularFilesAreReadAndNothingWaits) {
  TempFolder folder;
  const fs::path pipe = folder.path() / "Brixa.dat";
  // With no writer, opening the pipe for reading without O_NONBLOCK would block, and /dev/zero
  // never reaches end of file.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const fs::path& file : {pipe, fs::path("/dev/zero")}) {
    SCOPED_TRACE(file.string());
    EXPECT_TRUE(FinishesWithin(std::chrono::seconds(5), [&] {
      TSaveData game = Before(), editor = Before();
      // Both readers must refuse, and both destinations must compare equal to Before().
      return !ReadSaveFile(file, game) && !ReadSaveFileStrict(file, editor) && game == Before() &&
             editor == Before();
    }));
  }
}

// Not even root may replace a file the game could not read: the test drops to an
// unprivileged user when run as root.
TEST(SaveFileWrite, AFileThatCannotBeReadIsNeverReplaced) {
  TempFolder folder;
  const fs::path file = folder.path() / "Brixa.dat";
  WriteBytes(file, kOldFile);
  fs::permissions(file, fs::perms::none);
  constexpr uid_t kNobody = 65534;
  // As root, the folder is opened to everyone so the dropped user can reach the file. The file is
  // handed to that user while its mode none denies even that owner reading.
  if (::geteuid() == 0) {
    fs::permissions(folder.path(), fs::perms::all);
    ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
  }
  EXPECT_TRUE(FinishesWithin(std::chrono::seconds(5), [&] {
    // The drop happens only in the forked child, so the test process keeps its rights for the
    // checks after. setgid comes first because after setuid the child could no longer change its
    // group.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return false;
    TSaveData game = Before();
    // The game starts with the defaults and its first save must fail.
    return !ReadSaveFile(file, game) && !WriteSaveFile(file, Sample());
  }));
  // Gives the owner read permission back so the old bytes can be compared.
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_EQ(ReadBytes(file), kOldFile);
  EXPECT_EQ(Listing(folder.path()), std::set<std::string>{"Brixa.dat"});
}

TEST(SaveFileWrite, ALinkIsFollowedAndItsTargetReplaced) {
  const struct {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // name -> what it points to
    const char* target;  // the file finally written, relative to the folder
    bool targetExists;
  } cases[] = {
      {"a relative link", {{"Brixa.dat", "echt.dat"}}, "echt.dat", true},
      {"a link into another folder", {{"Brixa.dat", "profile/echt.dat"}}, "profile/echt.dat", true},
      {"a chain of links", {{"Brixa.dat", "mitte.dat"}, {"mitte.dat", "profile/echt.dat"}}, "profile/echt.dat", true},
      {"a link to a file not made yet", {{"Brixa.dat", "profile/neu.dat"}}, "profile/neu.dat", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    fs::create_directory(folder.path() / "profile");
    // "profile" exists in every case, so a link to a file not made yet still has a folder to land
    // in.
    if (c.targetExists) WriteBytes(folder.path() / c.target, kOldFile);
    // Link texts are relative and resolve from the folder that holds each link.
    for (const auto& [name, to] : c.links) fs::create_symlink(to, folder.path() / name);
    const std::set<std::string> before = Listing(folder.path());

    ASSERT_TRUE(WriteSaveFile(folder.path() / "Brixa.dat", Sample()));
    // Each link must keep its kind and its text: the save goes through the links instead of
    // putting a file in their place.
    for (const auto& [name, to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path() / name))) << name;
      EXPECT_EQ(fs::read_symlink(folder.path() / name), to);
    }
    EXPECT_EQ(ReadBytes(folder.path() / c.target), SampleBytes());
    // The target is added to the expected listing. For an existing target the set does not change;
    // for a target not made yet the name is new.
    std::set<std::string> expected = before;
    expected.insert(c.target);
    EXPECT_EQ(Listing(folder.path()), expected) << "a temporary file was left behind";
  }
}

TEST(SaveFileWrite, WhereNoTemporaryFileCanBeMadeAWritableFileIsWrittenInPlace) {
  const struct {
    const char* what;
    std::function<fs::path(const fs::path& folder)> prepare;
    bool needsPermissionsToBind;
  } cases[] = {
      {"the temporary file's name is too long for the file system",
       [](const fs::path& folder) {
         // The 255-byte name limit usual on Linux file systems accepts this 250-byte name but
         // refuses the name plus an 11-byte suffix like ".tmp-a1B2c3".
         const fs::path file = folder / (std::string(246, 'b') + ".dat");  // 250, the temporary 261
         WriteBytes(file, kOldFile);
         return file;
       },
       false},
      {"the folder is read-only",
       [](const fs::path& folder) {
         fs::create_directory(folder / "nurlesen");
         WriteBytes(folder / "nurlesen" / "Brixa.dat", kOldFile);
         // The folder loses write permission while the file keeps its own, so the file can be
         // written in place but nothing can be created beside it.
         fs::permissions(folder / "nurlesen", fs::perms::owner_read | fs::perms::owner_exec);
         return folder / "nurlesen" / "Brixa.dat";
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const fs::path target = c.prepare(folder.path());
    // Skipped where the folder stays writable for this user, since then a temporary file could be
    // made after all.
    if (c.needsPermissionsToBind && ::access(target.parent_path().c_str(), W_OK) == 0) {
      std::cout << "[ SKIPPED  ] " << c.what << ": permissions do not stop this user from writing\n";
      continue;
    }
    const std::set<std::string> before = Listing(folder.path());
    ASSERT_TRUE(WriteSaveFile(target, Sample()));
    EXPECT_EQ(ReadBytes(target), SampleBytes()) << "the 2000-byte file is cut to one record";
    // Writing in place creates nothing, so the listing must not change.
    EXPECT_EQ(Listing(folder.path()), before);
  }
}

TEST(SaveFileWrite, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheNextStart) {
  TempFolder folder;
  const fs::path file = folder.path() / "Brixa.dat";
  WriteBytes(file, kOldFile);
  // Leftovers are the target's name, ".tmp-" and exactly six letters or digits, such as "a1B2c3".
  const char* const leftovers[] = {"Brixa.dat.tmp-a1B2c3", "Brixa.dat.tmp-zzzzzz"};
  // These are kept: suffixes of 3 and 7 characters, another base name, another extension, and
  // "ab.def", which is six characters but holds a dot.
  const char* const others[] = {"Brixa.dat.tmp-abc", "Brixa.dat.tmp-abcdefg", "Andere.dat.tmp-a1B2c3",
                                "Brixa.dat.bak", "Brixa.dat.tmp-ab.def"};
  for (const char* name : leftovers) WriteBytes(folder.path() / name, Bytes(300, 1));
  for (const char* name : others) WriteBytes(folder.path() / name, Bytes(300, 2));
  // "Ordner" has six letters and fits the name pattern, but a directory is not a leftover file and
  // must stay.
  fs::create_directory(folder.path() / "Brixa.dat.tmp-Ordner");

  RemoveStaleTemporaries(file);
  std::set<std::string> expected(std::begin(others), std::end(others));
  expected.insert({"Brixa.dat", "Brixa.dat.tmp-Ordner"});
  EXPECT_EQ(Listing(folder.path()), expected);
  // Removing leftovers must not touch the save file itself.
  EXPECT_EQ(ReadBytes(file), kOldFile);
}

}  // namespace
}  // namespace savefile
