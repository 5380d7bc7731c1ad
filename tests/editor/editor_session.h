#pragma once
// The savegame editor started as its program starts it: the window shown modally on the save
// file in a fresh folder, with the headless platform. A test's visit acts on the open window;
// afterwards the window is closed by its close box unless the visit closed it. Every box and
// window it shows is collected as a report line, every file-open filter it asks for as well.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/brixa_save_form.h"
#include "savefile/save_file.h"
#include "support/temp_folder.h"
#include "ui/controls.h"
#include "ui/headless/headless_platform.h"

namespace editor::testing {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

class RecordingPlatform : public ui::headless::HeadlessPlatform {
 public:
  std::optional<std::string> FileOpen(const std::string& filter) override {
    Filters.push_back(filter);
    return HeadlessPlatform::FileOpen(filter);
  }
  Lines Filters;
};

class EditorSession {
 public:
  EditorSession() {
    platform.Report = [this](const std::string& line) { reports.push_back(line); };
  }

  // Runs the editor once; `act` works on the open window. The reports start with what the
  // window shows, not with its own opening.
  template <class F>
  void Run(F act) {
    TFormBrixaSave form(platform, savePath);
    platform.Visits["TFormBrixaSave"].push_back(ui::headless::HeadlessPlatform::Visit(
        [&](ui::Form&) {
          reports.clear();
          act(form);
        },
        true));
    platform.ShowModal(form);
  }

  void WriteFile(const Bytes& bytes) const { WriteFile(savePath, bytes); }
  static void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  void WriteRecord(const savefile::TSaveData& data) const {
    const auto record = savefile::Encode(data);
    WriteFile(Bytes(record.begin(), record.end()));
  }
  Bytes FileBytes(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  Bytes FileBytes() const { return FileBytes(savePath); }
  savefile::TSaveData Stored() const {
    savefile::TSaveData data;
    savefile::ReadSaveFile(savePath, data);
    return data;
  }

  testsupport::TempFolder folder{"brixa-editor"};
  fs::path savePath = folder.path() / "Brixa.dat";
  RecordingPlatform platform;
  Lines reports;
};

// What a user does to the window, by control name.
inline ui::ComboBox& Box(ui::Form& form, const char* name) { return *dynamic_cast<ui::ComboBox*>(form.Find(name)); }
inline void Type(ui::Form& form, const char* name, const std::string& text) { ui::TypeText(Box(form, name), text); }
inline void Leave(ui::Form& form, const char* name) { form.Find(name)->OnExit(); }
inline void Press(ui::Form& form, const char* name) { ui::Click(*dynamic_cast<ui::Button*>(form.Find(name))); }

}  // namespace editor::testing
