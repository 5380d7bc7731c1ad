#pragma once
// One game window on the headless platform, past its start menu: a profile "Kim" in slot 1
// (normal difficulty, every level reached, the alien boss), speed 2, the sprite arrays bound
// and a save file in a fresh temporary folder. Every message box and dialog is collected as a
// report line together with the timer interval at that moment.

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "game/brixa_form.h"
#include "savefile/save_data.h"
#include "savefile/save_file.h"
#include "ui/headless/headless_platform.h"

namespace game::testing {

namespace fs = std::filesystem;

class GameSession {
 public:
  // saveName: the save file's path inside the session's folder.
  explicit GameSession(ui::ScreenSize screen = {1024, 768}, const std::string& saveName = "Brixa.dat") {
    std::string templ = (fs::temp_directory_path() / "brixa-levels-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder = templ;
    platform.ScreenDim = screen;
    platform.Report = [this](const std::string& line) {
      reports.push_back(line);
      timerAtReport.push_back(form_ ? form_->Timer.Interval() : -1);
    };
    form_ = std::make_unique<TFormBrixa>(platform, folder / saveName);
    TFormBrixa& f = *form_;
    f.SaveData = savefile::DefaultSaveData();
    f.SaveData.Version = 100;
    savefile::TPlayerSlot& kim = f.SaveData.Slot(1);
    kim.Name = "Kim";
    kim.MaxLevel = 10;
    kim.Difficulty = 2;
    kim.BossChoice = 1;
    f.CurrentPlayer = 1;
    f.SetWidth(screen.Width);  // as the start-up does
    f.SetHeight(screen.Height);
    f.GameStarted = true;
    f.BindPools();
  }
  ~GameSession() {
    form_.reset();
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder, ec);
  }
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  TFormBrixa& F() { return *form_; }
  ui::Sprite& S(const std::string& name) { return form_->Spr(name); }
  savefile::TPlayerSlot& Kim() { return form_->SaveData.Slot(1); }

  // What the level-skip cheat does.
  void Build(int level) {
    form_->CurrentLevel = static_cast<byte>(level);
    form_->BuildLevel(level);
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) form_->TimerTimer();
  }

  // World coordinates: window coordinates plus the scroll positions.
  int WorldX(const ui::Control& c) const { return c.Left + form_->HorzScrollBar().Position; }
  int WorldY(const ui::Control& c) const { return c.Top + form_->VertScrollBar().Position; }
  void PutAt(ui::Control& c, int worldX, int worldY) {
    c.Left = worldX - form_->HorzScrollBar().Position;
    c.Top = worldY - form_->VertScrollBar().Position;
  }

  // Queues one visit of the start menu that plays `level` as Kim, or one that presses "&Ende".
  void QueueMenuPlay(const std::string& level) {
    platform.Visits["TFormBrixaMenu"].push_back([level](ui::Form& menu) {
      ui::TypeText(static_cast<ui::ComboBox&>(*menu.Find("ComboBoxName")), "Kim");
      menu.Find("ComboBoxLevel")->Caption = level;
      ui::Click(static_cast<ui::Button&>(*menu.Find("ButtonSpielen")));
    });
  }
  void QueueMenuEnd() {
    platform.Visits["TFormBrixaMenu"].push_back([](ui::Form& menu) {
      ui::Click(static_cast<ui::Button&>(*menu.Find("ButtonEnde")));
      if (menu.ModalResult == ui::mrNone) menu.ModalResult = ui::mrCancel;
    });
  }

  ui::headless::HeadlessPlatform platform;
  fs::path folder;
  std::vector<std::string> reports;
  std::vector<int> timerAtReport;

 private:
  std::unique_ptr<TFormBrixa> form_;
};

inline std::string Msg(const std::string& caption, const std::string& text, const std::string& answer) {
  return "MSG " + caption + "|" + text + "|" + answer;
}

}  // namespace game::testing
