// Where the save file lives: beside a program whose folder is writable, in the per-user data
// folder for an installed program or a read-only folder, and wherever --savefile says.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/save_location.h"
#include "savefile/save_data.h"
#include "savefile/save_file.h"
#include "support/temp_folder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// One row of the place table: a label for the trace, the facts handed to ChooseSaveFile, and the
// path it must return.
struct PlaceCase {
  const char* what;
  // As the rows fill it: the --savefile path or nullopt, the program folder, whether that folder
  // is writable, whether the copy counts as installed, then XDG_DATA_HOME and HOME, where an empty
  // string means not set.
  SavePlaceFacts facts;
  fs::path expected;
};

// The rows fix an order: the option wins over everything; an installed copy goes per user even if
// writable; otherwise a writable folder keeps the file beside; otherwise an absolute
// XDG_DATA_HOME, else HOME/.local/share, each with a Brixa subfolder; with neither known, beside
// again. For example, HOME "/home/kim" and a relative "daten" give
// /home/kim/.local/share/Brixa/Brixa.dat.
TEST(SaveLocation, TheRuleOfThePlace) {
  const fs::path bin = "/opt/spiele/brixa";
  const PlaceCase cases[] = {
      {"a copy in a writable folder keeps the file beside itself",
       {std::nullopt, bin, true, false, "/home/kim/daten", "/home/kim"}, bin / "Brixa.dat"},
      {"a read-only folder sends it to $XDG_DATA_HOME",
       {std::nullopt, bin, false, false, "/home/kim/daten", "/home/kim"}, "/home/kim/daten/Brixa/Brixa.dat"},
      {"without XDG_DATA_HOME the default ~/.local/share",
       {std::nullopt, bin, false, false, "", "/home/kim"}, "/home/kim/.local/share/Brixa/Brixa.dat"},
      {"a relative XDG_DATA_HOME is ignored",
       {std::nullopt, bin, false, false, "daten", "/home/kim"}, "/home/kim/.local/share/Brixa/Brixa.dat"},
      {"an installed copy is per user even where its folder is writable (root)",
       {std::nullopt, "/usr/bin", true, true, "", "/root"}, "/root/.local/share/Brixa/Brixa.dat"},
      {"with no per-user folder at all only the place beside is left",
       {std::nullopt, bin, false, false, "", ""}, bin / "Brixa.dat"},
      {"the option wins over the place beside",
       {fs::path("/tmp/anders.dat"), bin, true, false, "", "/home/kim"}, "/tmp/anders.dat"},
      {"the option wins over the per-user folder",
       {fs::path("/tmp/anders.dat"), "/usr/bin", false, true, "/home/kim/daten", "/home/kim"}, "/tmp/anders.dat"},
  };
  for (const PlaceCase& c : cases) {
    // All rows share one test body, so the trace is what names the failing row.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChooseSaveFile(c.facts), c.expected);
  }
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is kept so the destructor can put it back; the overwrite flag 1 replaces any
  // existing value.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied into a string at once, since the pointer getenv returns may not stay valid after the
    // setenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  // A variable that was unset before is removed, not set to an empty string, because an empty
  // value is read as unset only by convention. Two ScopedEnv on one name must end in reverse
  // order, as locals do, to restore the first value.
  ~ScopedEnv() { old_ ? (void)::setenv(name_, old_->c_str(), 1) : (void)::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

// A tree as the package unpacks it: usr/bin with the programs, usr/share/applications with
// the game's desktop entry.
fs::path MakeInstalledTree(const fs::path& root) {
  fs::create_directories(root / "usr" / "bin");
  fs::create_directories(root / "usr" / "share" / "applications");
  // This desktop entry beside usr/bin is what makes LookAround report the tree as installed, as
  // the next test checks; a bare header is enough.
  std::ofstream(root / "usr" / "share" / "applications" / (std::string(BRIXA_DESKTOP_ID) + ".desktop"))
      << "[Desktop Entry]\n";
  return root / "usr" / "bin";
}

// LookAround inspects the real file system: a fresh folder is writable and not installed, the
// unpacked tree is installed, and a folder that does not exist counts as not writable.
TEST(SaveLocation, LooksAtTheRealProgramFolder) {
  testsupport::TempFolder temp;
  const fs::path build = temp.path() / "build";
  fs::create_directories(build);
  const fs::path installed = MakeInstalledTree(temp.path() / "root");

  const SavePlaceFacts fromBuild = LookAround(build, std::nullopt);
  EXPECT_TRUE(fromBuild.ProgramFolderWritable);
  EXPECT_FALSE(fromBuild.Installed);
  EXPECT_TRUE(LookAround(installed, std::nullopt).Installed);
  EXPECT_FALSE(LookAround(temp.path() / "fehlt", std::nullopt).ProgramFolderWritable);
}

TEST(SaveLocation, AnInstalledProgramSavesInTheUsersFolderItMakes) {
  testsupport::TempFolder temp;
  const fs::path bin = MakeInstalledTree(temp.path() / "root");
  // The folder is missing on purpose, so the test shows SaveFileAtStart creating data/Brixa
  // itself.
  const fs::path data = temp.path() / "home" / "daten";  // does not exist yet
  ScopedEnv xdg("XDG_DATA_HOME", data.string());

  const fs::path file = SaveFileAtStart(bin, std::nullopt);
  EXPECT_EQ(file, data / "Brixa" / "Brixa.dat");
  struct stat st {};
  ASSERT_EQ(::stat((data / "Brixa").c_str(), &st), 0);
  // Only the permission bits are compared: owner read, write and search, nothing for group or
  // others.
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "the user's data stays the user's";
  EXPECT_TRUE(savefile::WriteSaveFile(file, savefile::DefaultSaveData()));
  EXPECT_FALSE(fs::exists(bin / "Brixa.dat"));

  // A copy run where it was built touches no per-user folder.
  const fs::path build = temp.path() / "build";
  fs::create_directories(build);
  // A second folder that must never appear proves the build copy looks at no per-user folder; this
  // scope ends first and restores the data path.
  ScopedEnv xdgElsewhere("XDG_DATA_HOME", (temp.path() / "anderswo").string());
  EXPECT_EQ(SaveFileAtStart(build, std::nullopt), build / "Brixa.dat");
  EXPECT_FALSE(fs::exists(temp.path() / "anderswo"));
}

// The expected file is made absolute before comparing; left is argv as the rest of the program
// sees it after the option is taken out.
struct OptionCase {
  const char* what;
  std::vector<std::string> args;
  std::optional<fs::path> file;  // relative: against the working folder
  bool error;
  std::vector<std::string> left;  // what the rest of the program sees
};

// TakeSaveFileOption removes both the two-word and the '=' forms from argc and argv in place,
// keeps the last one given, reports an error for a missing or empty value, and leaves a longer
// option such as --savefiles untouched.
TEST(SaveLocation, TheSaveFileOption) {
  const OptionCase cases[] = {
      {"no option", {"Brixa", "-platform", "offscreen"}, std::nullopt, false, {"Brixa", "-platform", "offscreen"}},
      {"two words", {"Brixa", "--savefile", "/tmp/a.dat"}, fs::path("/tmp/a.dat"), false, {"Brixa"}},
      {"one word, between others",
       {"Brixa", "--level", "3", "--savefile=/tmp/a.dat", "--profile", "Kim"}, fs::path("/tmp/a.dat"), false,
       {"Brixa", "--level", "3", "--profile", "Kim"}},
      {"a relative file", {"BrixaSave", "--savefile", "spiel.dat"}, fs::path("spiel.dat"), false, {"BrixaSave"}},
      {"the last of two wins", {"Brixa", "--savefile", "/a.dat", "--savefile", "/b.dat"}, fs::path("/b.dat"), false,
       {"Brixa"}},
      {"no file after the option", {"Brixa", "--savefile"}, std::nullopt, true, {"Brixa"}},
      {"an empty file", {"Brixa", "--savefile="}, std::nullopt, true, {"Brixa"}},
      {"another option that only starts alike", {"Brixa", "--savefiles"}, std::nullopt, false,
       {"Brixa", "--savefiles"}},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.what);
    // storage owns writable copies because argv needs char* and is rewritten by the call; it must
    // live as long as argv.
    std::vector<std::string> storage = c.args;
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    // A trailing null as in a real argv, so the check below can see it moved down with the
    // shortened list.
    argv.push_back(nullptr);
    int argc = static_cast<int>(c.args.size());

    const SaveFileOption option = TakeSaveFileOption(argc, argv.data());

    // The relative "spiel.dat" is resolved against the current working folder here too, matching
    // what the function returns.
    EXPECT_EQ(option.File, c.file ? std::optional(fs::absolute(*c.file)) : std::nullopt);
    EXPECT_EQ(!option.Error.empty(), c.error) << option.Error;
    // Only the first argc entries count after the call; the rest of the array is not compared.
    std::vector<std::string> left(argv.begin(), argv.begin() + argc);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr) << "argv stays terminated";
  }
}

}  // namespace
}  // namespace app
