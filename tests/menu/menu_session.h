#pragma once
// One start menu over an in-memory save record, a save file in a fresh temporary folder and
// the headless platform, with every message box it shows collected as a report line.

#include <stdlib.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "menu/brixa_menu.h"
#include "savefile/save_data.h"
#include "savefile/save_file.h"
#include "ui/controls.h"
#include "ui/headless/headless_platform.h"

namespace menu::testing {

namespace fs = std::filesystem;

// The report line of an "Info" box, which only has an OK button.
inline std::string InfoLine(const std::string& text) { return "MSG Info|" + text + "|OK"; }

// The game's variables the menu works on.
struct MenuVariables {
  savefile::TSaveData SaveData;
  std::uint8_t CurrentPlayer = 0;
  int MedipackCount = 0;
  std::string BossPicturePath;
  std::array<bool, 7> CheatResults{};
  std::uint8_t BossState = 0;
};

class MenuSession {
 public:
  MenuSession() {
    std::string templ = (fs::temp_directory_path() / "brixa-menu-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder = templ;
    savePath = folder / "Brixa.dat";
    state.SaveData = savefile::DefaultSaveData();
    state.SaveData.Version = 100;
    state.MedipackCount = 5;  // a left-over from an earlier game; an accepted choice clears it
    platform.Report = [this](const std::string& line) { messages.push_back(line); };
  }
  ~MenuSession() {
    menu_.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  MenuSession(const MenuSession&) = delete;
  MenuSession& operator=(const MenuSession&) = delete;

  // Puts a profile into slot 1..10 of the record in memory, as if read from the file.
  savefile::TPlayerSlot& Profile(int slot, const std::string& name, int maxLevel) {
    savefile::TPlayerSlot& s = state.SaveData.Slot(slot);
    s.Name = name;
    s.MaxLevel = maxLevel;
    return s;
  }
  void FillAllSlots() {
    for (int i = 1; i <= savefile::kSlotCount; ++i) Profile(i, "Spieler" + std::to_string(i), 1);
  }

  // The menu, created on first use, so that a test may set the save path and profiles first.
  TFormBrixaMenu& Menu() {
    if (!menu_) menu_ = std::make_unique<TFormBrixaMenu>(
        platform, MenuTargets{{state.SaveData, state.CurrentPlayer, state.BossPicturePath, state.CheatResults, level,
                               state.BossState, savePath},
                              level,
                              state.MedipackCount});
    return *menu_;
  }

  // What a player does: types the name (the box's change handler runs), types the level text
  // and presses "&Spielen".
  static void Play(TFormBrixaMenu& m, const std::string& name, const std::string& levelText) {
    ui::TypeText(*m.ComboBoxName, name);
    ui::TypeText(*m.ComboBoxLevel, levelText);
    ui::Click(*m.ButtonSpielen);
  }
  void Play(const std::string& name, const std::string& levelText) { Play(Menu(), name, levelText); }

  // Queues one scripted visit of the menu for the next ShowModal.
  void Visit(std::function<void(TFormBrixaMenu&)> act) {
    platform.Visits["TFormBrixaMenu"].push_back(
        [act = std::move(act)](ui::Form& f) { act(static_cast<TFormBrixaMenu&>(f)); });
  }
  int ShowModal() { return platform.ShowModal(Menu()); }

  // The record as it is on disk now.
  savefile::TSaveData ReadBack() const {
    savefile::TSaveData data;
    if (!savefile::ReadSaveFile(savePath, data)) throw std::runtime_error("no save file");
    return data;
  }
  bool Saved() const { return fs::exists(savePath); }

  ui::headless::HeadlessPlatform platform;
  MenuVariables state;
  std::uint8_t level = 99;  // the game's CurrentLevel; 99 = never written by the menu
  fs::path folder;
  fs::path savePath;
  std::vector<std::string> messages;

 private:
  std::unique_ptr<TFormBrixaMenu> menu_;
};

}  // namespace menu::testing
