// The game's start over a save file it must not replace: a named pipe (which must not block
// the start either) and a write-protected file. The game starts, the new profile's save
// fails with the menu's message, and the file stays as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/brixa_form.h"
#include "savefile/save_file.h"
#include "support/temp_folder.h"
#include "ui/controls.h"
#include "ui/headless/headless_platform.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

TEST(StartWithASaveFileThatMustStay, TheGameStartsAndTheSaveFails) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"a write-protected file",
       [](const fs::path& p) {
         savefile::TSaveData old = savefile::DefaultSaveData();
         old.Slot(1).Name = "Ada";
         ASSERT_TRUE(savefile::WriteSaveFile(p, old));
         fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempFolder folder("brixa-start");
    const fs::path file = folder.path() / "Brixa.dat";
    c.make(file);
    const auto before = fs::symlink_status(file);
    std::vector<std::string> bytesBefore;
    if (fs::is_regular_file(before)) {
      std::ifstream in(file, std::ios::binary);
      bytesBefore.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    ui::headless::HeadlessPlatform platform;
    std::vector<std::string> reports;
    platform.Report = [&](const std::string& line) { reports.push_back(line); };
    platform.Visits["TFormBrixaMenu"].push_back([](ui::Form& menu) {
      ui::TypeText(static_cast<ui::ComboBox&>(*menu.Find("ComboBoxName")), "Kim");
      menu.Find("ComboBoxLevel")->Caption = "1";
      ui::Click(static_cast<ui::Button&>(*menu.Find("ButtonSpielen")));
    });
    TFormBrixa form(platform, file);
    form.FormCreate();

    EXPECT_TRUE(form.GameStarted);
    EXPECT_EQ(reports, (std::vector<std::string>{"DIALOG TFormBrixaMenu", "MSG Info|Fehler beim Speichern.|OK"}));
    EXPECT_EQ(fs::symlink_status(file).type(), before.type());
    if (!bytesBefore.empty()) {
      std::ifstream in(file, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytesBefore[0]);
    }
  }
}

}  // namespace
}  // namespace game::testing
