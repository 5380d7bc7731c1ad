#pragma once
// A dialog over an in-memory save record with one profile, a save file in a fresh temporary
// folder and the headless platform, with every box and window it shows collected as report
// lines. Tests open the dialog as the game does (ShowModal) with queued visits.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "dialogs/dialog_context.h"
#include "game/dialog_context_of.h"
#include "game/state.h"
#include "savefile/save_data.h"
#include "savefile/save_file.h"
#include "support/dialog_state.h"
#include "ui/controls.h"
#include "ui/headless/headless_platform.h"

namespace dialogs::testing {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class DialogSession {
 public:
  DialogSession() {
    std::string templ = (fs::temp_directory_path() / "brixa-dialogs-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder = templ;
    savePath = folder / "Brixa.dat";
    testsupport::StartWithKim(state);
    platform.Report = [this](const std::string& line) { messages.push_back(line); };
  }
  ~DialogSession() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  DialogSession(const DialogSession&) = delete;
  DialogSession& operator=(const DialogSession&) = delete;

  DialogContext Context() { return game::DialogContextOf(state, bossState, savePath); }

  // One visit of the next window of this class; the window is closed by its close box after
  // it unless the visit closed it.
  template <class F>
  void Visit(const std::string& className, F act) {
    platform.Visits[className].push_back(ui::headless::HeadlessPlatform::Visit(std::move(act), true));
  }

  // The record as stored in the file now (nothing when there is no file).
  bool Stored(savefile::TSaveData& out) const { return savefile::ReadSaveFile(savePath, out); }

  template <class C>
  static C& Get(ui::Form& form, const char* name) {
    C* c = dynamic_cast<C*>(form.Find(name));
    if (!c) throw std::runtime_error(std::string("no control ") + name);
    return *c;
  }

  fs::path folder;
  fs::path savePath;
  game::GameState state;
  game::BossPhase bossState = game::BossPhase::None;
  ui::headless::HeadlessPlatform platform;
  Lines messages;
};

}  // namespace dialogs::testing
