// Random play: the game started as a player starts it (the start menu, then the level), then
// random keys, ticks, answers to its questions, menu visits, mouse clicks and level builds,
// in every level, with the invariants checked after every step. A broken invariant prints the
// seed and the step and ends with status 1; the same seed plays the same game again.
//
//   random_play SEED [TICKS_PER_LEVEL]      (default 20000 ticks in each level 0..10)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/brixa_form.h"
#include "savefile/save_data.h"
#include "savefile/save_file.h"
#include "support/temp_folder.h"
#include "ui/controls.h"
#include "ui/headless/headless_platform.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLastLevel = 10;
constexpr int kMostEnergy = 300;  // full energy on the easy difficulty

// The bound keys, the fixed ones (Esc, C, O, P, F1) and a few nobody uses.
constexpr int kKeys[] = {37, 38, 39, 40, 16, 17, 18, 96, 27, 67, 79, 80, 112, 65, 13, 32};

std::string Broken(game::TFormBrixa& f) {
  auto fail = [](const char* what, long long v) { return std::string(what) + " = " + std::to_string(v); };
  if (f.Energy > kMostEnergy) return fail("Energy above its maximum", f.Energy);
  for (const auto& [name, value] : {std::pair<const char*, int>{"AmmoPistol", f.Weapons.AmmoPistol},
                                    {"AmmoUzi", f.Weapons.AmmoUzi}, {"AmmoRifle", f.Weapons.AmmoRifle},
                                    {"AmmoFlamethrower", f.Weapons.AmmoFlamethrower}, {"AmmoRockets", f.Weapons.AmmoRockets},
                                    {"MedipackCount", f.Items.MedipackCount}, {"BlockCount", f.BlockCount},
                                    {"EggsLeft", f.Gear.EggsLeft}})
    if (value < 0) return fail(name, value);
  if (f.CurrentLevel > kLastLevel) return fail("CurrentLevel", f.CurrentLevel);
  if (f.SelectedItem > game::kFlashlight) return fail("SelectedItem", f.SelectedItem);
  if (f.CurrentPlayer < 1 || f.CurrentPlayer > savefile::kSlotCount) return fail("CurrentPlayer", f.CurrentPlayer);
  const ui::ScrollBar& h = f.HorzScrollBar();
  const ui::ScrollBar& v = f.VertScrollBar();
  if (h.Position < 0 || h.Position > std::max(0, h.Range - f.Width())) return fail("HorzScroll", h.Position);
  if (v.Position < 0 || v.Position > std::max(0, v.Range - f.Height())) return fail("VertScroll", v.Position);
  const int interval = f.Timer.Interval();
  if (interval != 0 && interval != 50 && interval != 100 && interval != 150) return fail("TimerInterval", interval);
  return {};
}

class Player {
 public:
  Player(unsigned seed, fs::path savePath) : rng_(seed), savePath_(std::move(savePath)) {
    platform_.Seed(seed);
  }

  // Starts the game in `level` through its start menu. False if the menu refused.
  bool Start(int level) {
    form_.reset();
    savefile::TSaveData data = savefile::DefaultSaveData();
    data.Version = 100;
    savefile::TPlayerSlot& kim = data.Slot(1);
    kim.Name = "Kim";
    kim.MaxLevel = kLastLevel;
    kim.Difficulty = std::uint8_t(1 + rng_() % 3);
    kim.BossChoice = std::uint8_t(1 + rng_() % 2);
    data.Speed = std::uint8_t(1 + rng_() % 3);
    if (!savefile::WriteSaveFile(savePath_, data)) return false;
    platform_.Visits.clear();
    platform_.Answers.clear();
    QueueMenu(level);
    form_ = std::make_unique<game::TFormBrixa>(platform_, savePath_);
    form_->FormCreate();
    return form_->GameStarted && !form_->Closed();
  }

  // One random step; returns the ticks it ran.
  int Step() {
    game::TFormBrixa& f = *form_;
    const unsigned r = rng_() % 100;
    if (r < 40) {
      int ran = 0;
      for (unsigned n = 1 + rng_() % 20; n > 0 && !f.Closed() && f.Timer.Running(); --n, ++ran) f.Timer.OnTimer();
      return ran;
    }
    if (r < 75) {
      f.OnKeyDown(Key());
    } else if (r < 90) {
      f.OnKeyUp(Key());
    } else if (r < 93) {
      static constexpr int kAnswers[] = {ui::mrYes, ui::mrNo, ui::mrCancel};
      platform_.Answers.push_back(kAnswers[rng_() % 3]);
    } else if (r < 95) {
      QueueMenu(int(rng_() % (kLastLevel + 2)) - 1);
    } else if (r < 96) {
      const int level = int(rng_() % (kLastLevel + 1));  // the level-skip cheat
      f.CurrentLevel = game::byte(level);
      f.BuildLevel(level);
    } else if (r < 99) {
      Click();
    } else {
      for (int key : kKeys) f.OnKeyUp(key);
    }
    return 0;
  }

  game::TFormBrixa& Form() { return *form_; }
  bool Over() const { return !form_ || form_->Closed(); }

 private:
  int Key() { return kKeys[rng_() % std::size(kKeys)]; }

  // A visit of the start menu: play `level` as Kim, or (level -1) press "&Ende".
  void QueueMenu(int level) {
    platform_.Visits["TFormBrixaMenu"].push_back([level](ui::Form& menu) {
      if (level < 0) {
        ui::Click(static_cast<ui::Button&>(*menu.Find("ButtonEnde")));
        return;
      }
      ui::TypeText(static_cast<ui::ComboBox&>(*menu.Find("ComboBoxName")), "Kim");
      menu.Find("ComboBoxLevel")->Caption = level == 0 ? "Training" : std::to_string(level);
      ui::Click(static_cast<ui::Button&>(*menu.Find("ButtonSpielen")));
      if (menu.ModalResult == ui::mrNone) menu.ModalResult = ui::mrCancel;
    });
  }

  // A mouse-down on a visible sprite that listens (the eggs of the gallery).
  void Click() {
    std::vector<ui::Sprite*> targets;
    for (const auto& c : form_->Controls())
      if (c->Kind == ui::ControlKind::Sprite && c->Visible)
        if (auto* s = static_cast<ui::Sprite*>(c.get()); s->OnMouseDown) targets.push_back(s);
    if (!targets.empty()) targets[rng_() % targets.size()]->OnMouseDown();
  }

  std::mt19937 rng_;
  fs::path savePath_;
  ui::headless::HeadlessPlatform platform_;
  std::unique_ptr<game::TFormBrixa> form_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: random_play SEED [TICKS_PER_LEVEL]\n");
    return 2;
  }
  const unsigned seed = unsigned(std::strtoul(argv[1], nullptr, 10));
  const long ticksPerLevel = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 20000;
  testsupport::TempFolder folder("brixa-random-play");
  Player player(seed, folder.path() / "Brixa.dat");

  long total = 0;
  std::vector<long> ticksIn(kLastLevel + 1, 0);  // by the level the tick ran in
  for (int level = 0; level <= kLastLevel; ++level) {
    long ticks = 0, steps = 0, idle = 0;
    bool fresh = true;  // every level starts from the menu
    while (ticks < ticksPerLevel) {
      // A game that is over, or stands still with no tick to come, starts again.
      if (fresh || player.Over() || idle > 1000) {
        if (!player.Start(level)) {
          std::fprintf(stderr, "seed %u: level %d did not start\n", seed, level);
          return 1;
        }
        fresh = false;
        idle = 0;
      }
      const int in = player.Form().CurrentLevel;
      const int ran = player.Step();
      ticks += ran;
      ticksIn[std::size_t(std::min(in, kLastLevel))] += ran;
      idle = ran > 0 ? 0 : idle + 1;
      ++steps;
      if (player.Over()) continue;
      if (const std::string broken = Broken(player.Form()); !broken.empty()) {
        std::fprintf(stderr, "seed %u, level %d, step %ld: %s\n", seed, level, steps, broken.c_str());
        return 1;
      }
    }
    total += ticks;
  }
  for (int level = 0; level <= kLastLevel; ++level)
    std::printf("level %d: %ld ticks\n", level, ticksIn[std::size_t(level)]);
  std::printf("seed %u: %ld ticks, every invariant held\n", seed, total);
  return 0;
}
