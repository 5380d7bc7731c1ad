// The settings file on disk. Whatever lies in its place, reading gives the defaults and never
// fails the start; a save replaces only a settings file of ours and never the save file that
// may sit beside it or behind a link.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "settings/display_settings.h"
#include "settings/settings_file.h"
#include "support/temp_folder.h"

namespace settings {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes the bytes as they are, in binary mode so no line ends are translated, replacing any file
// already there; the stream closes at the end of the statement.
void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A save record's bytes: binary, with zeros, as a Brixa.dat holds.
std::string SaveRecordBytes() {
  // 1056 bytes, nearly all zero, so the record is binary and cannot pass as settings text.
  std::string bytes(1056, '\0');
  bytes[0] = 1;
  bytes[4] = 3;
  bytes.replace(5, 3, "Kim");
  bytes[1044] = 2;
  return bytes;
}

// A folder with a save file beside the settings file's place.
struct Place {
  testsupport::TempFolder folder{"brixa-settings"};
  fs::path ini = folder.path() / kFileName;
  fs::path save = folder.path() / "Brixa.dat";
  // Every case starts with the save record beside the settings file's name, so a test can check
  // that it survives untouched.
  Place() { Put(save, SaveRecordBytes()); }
  // Sorted names of the folder's entries, compared before and after to show that nothing was added
  // or left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST(SettingsFile, AnythingButASettingsFileReadsAsDefaultsAndIsNeverReplaced) {
  const struct {
    const char* what;
    std::function<void(const Place&)> make;
  } cases[] = {
      {"the save file copied to the settings file's name", [](const Place& p) { Put(p.ini, SaveRecordBytes()); }},
      {"text with a zero byte in it",
       [](const Place& p) { Put(p.ini, std::string("[Bildschirm]\nscale = 2\n\0\n", 25)); }},
      {"an oversized file that starts like settings",
       [](const Place& p) { Put(p.ini, "[Bildschirm]\nscale = 2\n" + std::string(kMaxFileSize, '#')); }},
      {"a folder", [](const Place& p) { fs::create_directory(p.ini); }},
      {"a link to the save file", [](const Place& p) { fs::create_symlink(p.save, p.ini); }},
      {"a link to a good settings file",
       [](const Place& p) {
         Put(p.folder.path() / "elsewhere.ini", "[Bildschirm]\nscale = 2\n");
         // The relative target resolves against the link's own folder, so this link points at a
         // readable settings file, and it is still expected to be refused.
         fs::create_symlink("elsewhere.ini", p.ini);
       }},
      {"a link to nowhere", [](const Place& p) { fs::create_symlink("missing.ini", p.ini); }},
      {"a named pipe nobody writes to", [](const Place& p) { ::mkfifo(p.ini.c_str(), 0600); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Place place;
    c.make(place);
    // symlink_status does not follow links, so a link is recorded as a link and its target is not
    // touched.
    const auto before = fs::symlink_status(place.ini).type();
    // Only a regular file's bytes are read: opening the named pipe for reading would block, as
    // nobody writes to it.
    const std::string beforeBytes = fs::is_regular_file(fs::symlink_status(place.ini)) ? Contents(place.ini) : "";
    const std::vector<std::string> beforeNames = place.Names();

    const LoadedFile loaded = ReadSettingsFile(place.ini);
    EXPECT_EQ(loaded.State, FileState::Refused);
    const ui::DisplayOptions options = DisplayOptionsOf(loaded.Ini);
    // Refused or not, the options are the defaults: scale 0, full screen and smooth motion on.
    EXPECT_EQ(options.Scale, 0);
    EXPECT_TRUE(options.FullScreen());
    EXPECT_TRUE(options.SmoothMotion);

    IniFile changed = loaded.Ini;
    StoreDisplayOptions(changed, {2, 1280, 720, false});
    // A file refused on reading is also refused on writing, whatever is to be written.
    EXPECT_FALSE(WriteSettingsFile(place.ini, changed));

    EXPECT_EQ(Contents(place.save), SaveRecordBytes());
    EXPECT_EQ(fs::symlink_status(place.ini).type(), before);
    if (before == fs::file_type::regular) {
      EXPECT_EQ(Contents(place.ini), beforeBytes);
    }
    EXPECT_EQ(place.Names(), beforeNames);  // no temporary file left behind
  }
}

// The size case is 23 header bytes plus kMaxFileSize − 23 fillers, exactly kMaxFileSize, and is
// read, while the refused case above has 23 bytes more, so the limit includes its last byte.
TEST(SettingsFile, ReadingPlainFiles) {
  const struct {
    const char* what;
    std::string bytes;
    double scale;
  } cases[] = {
      {"a settings file", "[Bildschirm]\r\nscale = 3\r\n", 3},
      {"exactly at the size limit", "[Bildschirm]\nscale = 2\n" + std::string(kMaxFileSize - 23, '#'), 2},
      {"nonsense text: a file of ours that says nothing", "Hallo Welt\n\t===\n[", 0},
      {"an empty file", "", 0},
      {"umlauts in a comment", "# Größe\n[Bildschirm]\nscale = 1.5\n", 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Place place;
    Put(place.ini, c.bytes);
    const LoadedFile loaded = ReadSettingsFile(place.ini);
    // Each of these counts as a file of ours, even the empty one and the nonsense text, which
    // simply give the default scale 0.
    EXPECT_EQ(loaded.State, FileState::Read);
    EXPECT_EQ(DisplayOptionsOf(loaded.Ini).Scale, c.scale);
  }
  Place none;
  EXPECT_EQ(ReadSettingsFile(none.ini).State, FileState::Missing);
}

TEST(SettingsFile, AWriteReplacesTheWholeFileOrNothing) {
  Place place;
  const std::string old = "# mine\n[Ton]\nvolume = 80\n[Bildschirm]\nscale = 2\n";
  Put(place.ini, old);
  IniFile ini = ReadSettingsFile(place.ini).Ini;
  StoreDisplayOptions(ini, {1.5, 1280, 720, false});
  ASSERT_TRUE(WriteSettingsFile(place.ini, ini));
  EXPECT_EQ(Contents(place.ini),
            "# mine\n[Ton]\nvolume = 80\n[Bildschirm]\nscale = 1.5\nwindow = 1280x720\nsmooth = off\n");
  EXPECT_EQ(place.Names(), (std::vector<std::string>{"Brixa.dat", "Brixa.ini"}));

  // A write that fails leaves the old text: a write-protected file (the player's wish, also
  // for root), and a text that could not be read back.
  const std::string written = Contents(place.ini);
  fs::permissions(place.ini, fs::perms::owner_read | fs::perms::group_read);
  IniFile other = ini;
  StoreDisplayOptions(other, {});
  EXPECT_FALSE(WriteSettingsFile(place.ini, other));
  EXPECT_EQ(Contents(place.ini), written);
  // Write permission comes back so that the next failure can only come from the text.
  fs::permissions(place.ini, fs::perms::owner_read | fs::perms::owner_write);
  // A value of kMaxFileSize characters makes the whole text larger than the limit, so it could not
  // be read back and the write is expected to fail.
  other.Set("Ton", "lang", std::string(kMaxFileSize, 'x'));
  EXPECT_FALSE(WriteSettingsFile(place.ini, other));
  EXPECT_EQ(Contents(place.ini), written);
  EXPECT_EQ(place.Names(), (std::vector<std::string>{"Brixa.dat", "Brixa.ini"}));
  EXPECT_EQ(Contents(place.save), SaveRecordBytes());

  // A missing file is made.
  Place fresh;
  // The same text written where nothing was reads back identically.
  ASSERT_TRUE(WriteSettingsFile(fresh.ini, ini));
  EXPECT_EQ(ReadSettingsFile(fresh.ini).Ini.Text(), ini.Text());
}

}  // namespace
}  // namespace settings
