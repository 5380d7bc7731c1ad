// How expensive is one tick of the game? The heaviest ticks a player can make, each measured
// beside a plain loop that tests every block of the same level once (the rectangle test
// inlined in both), in the same run. A tick should cost no more than that one pass: its
// probes ask only the blocks near the heroine.
//
//   level 6, walking right into the wall on the lower floor (every walking step is blocked)
//   level 1, standing on block 125, late in the block list
//   level 1, falling from high above the floor, all four enemies out
//
// And the heaviest tick the weapons allow, in the level with the most blocks: twenty bullets
// and a rocket in flight, the flame burning, all four enemies out, beside a plain loop of as
// many rectangle tests as that tick would make if every probe asked every block.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "game/brixa_form.h"
#include "ui/headless/headless_platform.h"

namespace {

std::map<std::string, double> g_nsPerIteration;

// A started game in one level: a profile that reached every level, normal difficulty.
class Level {
 public:
  explicit Level(int level) : form_(platform_, std::filesystem::path("/nonexistent/Brixa.dat")) {
    platform_.ScreenDim = {1024, 768};
    auto& slot = form_.SaveData.Slot(1);
    slot.Name = "Kim";
    slot.MaxLevel = 10;
    slot.Difficulty = 2;
    form_.SaveData.Speed = 3;
    form_.SaveData.KeyBindings = savefile::DefaultKeyBindings;
    form_.CurrentPlayer = 1;
    form_.CurrentLevel = static_cast<game::byte>(level);
    form_.GameStarted = true;
    form_.SetWidth(1024);
    form_.SetHeight(768);
    form_.BindPools();
    form_.BuildLevel(level);
    form_.Brixa.Facing = game::Side::Right;
    form_.Brixa.ComposePlayerSprite();
  }

  game::TFormBrixa& F() { return form_; }

  // Puts the heroine at a level position; the tick's view-following then scrolls as in play.
  void PutHeroine(int levelX, int levelY) {
    form_.ImageBrixa->Left = levelX - form_.HorzScrollBar().Position;
    form_.ImageBrixa->Top = levelY - form_.VertScrollBar().Position;
  }
  int LevelX(const ui::Control& c) { return c.Left + form_.HorzScrollBar().Position; }
  int LevelY(const ui::Control& c) { return c.Top + form_.VertScrollBar().Position; }

 private:
  ui::headless::HeadlessPlatform platform_;
  game::TFormBrixa form_;
};

// One pass over the level's blocks, each tested once against the heroine's rectangle.
void PlainPass(benchmark::State& state, int level) {
  Level game(level);
  game::TFormBrixa& f = game.F();
  const ui::Sprite& p = *f.ImageBrixa;
  for (auto _ : state) {
    int hits = 0;
    for (int k = 1; k <= f.BlockCount; ++k) {
      const ui::Sprite& b = *f.Blocks[static_cast<std::size_t>(k)];
      hits += game::Overlaps(p.Left, p.Top + 20, p.Height, p.Width, b.Left, b.Top, 40, 40);
    }
    benchmark::DoNotOptimize(hits);
  }
}

void BM_Level6BlockedWalk(benchmark::State& state) {
  Level game(6);
  game::TFormBrixa& f = game.F();
  // On the lower floor (top 900), one pixel left of the wall that starts at 1520.
  const int x = 1520 - 38 - 1, y = 900 - 141 - 1;
  f.Brixa.WalkingRight = true;
  for (auto _ : state) {
    game.PutHeroine(x, y);
    f.Energy = 200;
    f.TimerTimer();
  }
  if (game.LevelX(*f.ImageBrixa) != x || game.LevelY(*f.ImageBrixa) != y || f.Brixa.Falling)
    state.SkipWithError("not the intended tick");
}
BENCHMARK(BM_Level6BlockedWalk);
void BM_Level6PlainPass(benchmark::State& state) { PlainPass(state, 6); }
BENCHMARK(BM_Level6PlainPass);

void BM_Level1StandingOnBlock125(benchmark::State& state) {
  Level game(1);
  game::TFormBrixa& f = game.F();
  const ui::Sprite& block = *f.Blocks[125];
  const int x = game.LevelX(block), y = game.LevelY(block) - 141 - 1;
  for (auto _ : state) {
    game.PutHeroine(x, y);
    f.Energy = 200;
    f.TimerTimer();
  }
  if (game.LevelY(*f.ImageBrixa) != y || f.Brixa.Falling) state.SkipWithError("not the intended tick");
}
BENCHMARK(BM_Level1StandingOnBlock125);
void BM_Level1PlainPass(benchmark::State& state) { PlainPass(state, 1); }
BENCHMARK(BM_Level1PlainPass);

void BM_Level1Falling(benchmark::State& state) {
  Level game(1);
  game::TFormBrixa& f = game.F();
  for (auto _ : state) {
    game.PutHeroine(100, 60);
    f.Energy = 200;
    f.TimerTimer();
  }
  int enemies = 0;
  for (int i = 1; i <= 4; ++i) enemies += f.Foes.Aliens[static_cast<std::size_t>(i)]->Visible ? 1 : 0;
  if (!f.Brixa.Falling || enemies != 4) state.SkipWithError("not the intended tick");
}
BENCHMARK(BM_Level1Falling);

// Rectangle tests of the weapons tick if every probe asked every block of level 1 (126):
// twenty bullets against the blocks and the 15 deadly tiles, their hits on four enemies with
// two rectangles each, two rocket moves against the blocks and two rectangles per enemy,
// the flame on four enemies, the first fall step, the enemies' touch, the tiles, the
// pickups, the goal and the key.
constexpr int kWeaponsTickTests = 20 * (126 + 15) + 4 * 20 * 2 + 2 * (126 + 4 * 2) + 4 + 126 + 4 + 15 + 6 + 1 + 1;

void BM_Level1WeaponsTick(benchmark::State& state) {
  Level game(1);
  game::TFormBrixa& f = game.F();
  f.SelectedItem = game::kFlamethrower;
  f.Brixa.ShootHeld = true;
  int flying = 0;
  for (auto _ : state) {
    game.PutHeroine(100, 60);
    f.Energy = 200;
    f.Weapons.AmmoFlamethrower = 1000;
    f.Flammen->Visible = true;
    f.Flammen->Left = 150;
    f.Flammen->Top = 40;
    // Bullets in open air above the floor, flying right; the rocket flies right below them.
    for (int i = 1; i <= 20; ++i) {
      game::TShot& shot = f.Weapons.Shots[static_cast<std::size_t>(i)];
      shot.Image->Visible = true;
      shot.Image->Left = 200 + 10 * i;
      shot.Image->Top = 100 + 6 * i;
      shot.Direction = game::ShotDirection::Right;
      shot.Kind = 1;
    }
    f.Weapons.Rockets[2]->Visible = true;
    f.Weapons.Rockets[2]->Left = 200;
    f.Weapons.Rockets[2]->Top = 300;
    for (int k = 1; k <= 4; ++k) {
      f.Foes.AlienEnergy[static_cast<std::size_t>(k)] = 100000;
      f.Foes.Aliens[static_cast<std::size_t>(k)]->Visible = true;
    }
    f.TimerTimer();
  }
  for (int i = 1; i <= 20; ++i) flying += f.Weapons.Shots[static_cast<std::size_t>(i)].Image->Visible ? 1 : 0;
  if (flying != 20 || !f.Weapons.Rockets[2]->Visible || !f.Flammen->Visible)
    state.SkipWithError("not the intended tick");
}
BENCHMARK(BM_Level1WeaponsTick);

// As many rectangle tests as the weapons tick would make asking every block, over the blocks.
void BM_PlainWeaponsTests(benchmark::State& state) {
  Level game(1);
  game::TFormBrixa& f = game.F();
  const ui::Sprite& p = *f.ImageBrixa;
  for (auto _ : state) {
    int hits = 0;
    for (int n = 0; n < kWeaponsTickTests; ++n) {
      const ui::Sprite& b = *f.Blocks[static_cast<std::size_t>(1 + n % 126)];
      hits += game::Overlaps(p.Left, p.Top + 20, p.Height, p.Width, b.Left, b.Top, 40, 40);
    }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_PlainWeaponsTests);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !r.error_occurred)
        g_nsPerIteration[r.benchmark_name()] = r.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const struct {
    const char* What;
    const char* Tick;
    const char* Pass;
  } pairs[] = {
      {"level 6, blocked walk", "BM_Level6BlockedWalk", "BM_Level6PlainPass"},
      {"level 1, on block 125", "BM_Level1StandingOnBlock125", "BM_Level1PlainPass"},
      {"level 1, falling", "BM_Level1Falling", "BM_Level1PlainPass"},
  };
  double worst = 0;
  for (const auto& pair : pairs) {
    const double tick = g_nsPerIteration[pair.Tick], pass = g_nsPerIteration[pair.Pass];
    if (tick <= 0 || pass <= 0) continue;
    std::printf("%-24s one tick costs %.2f passes over the level's blocks\n", pair.What, tick / pass);
    worst = std::max(worst, tick / pass);
  }
  std::printf("heaviest tick: %.2f passes over the blocks (goal: at most 1)\n", worst);
  const double weapons = g_nsPerIteration["BM_Level1WeaponsTick"];
  const double tests = g_nsPerIteration["BM_PlainWeaponsTests"];
  if (weapons > 0 && tests > 0)
    std::printf("weapons tick: %.2f times a plain loop of its %d rectangle tests (goal: at most 2)\n",
                weapons / tests, kWeaponsTickTests);
  benchmark::Shutdown();
  return 0;
}
