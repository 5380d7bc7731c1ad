// How expensive is one tick of the game? Level 1 with the heroine falling (the gravity probe
// then tests every block) and all four enemies on the field, measured beside a plain loop
// that makes as many rectangle tests as the tick does. The ratio is printed at the end.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "game/brixa_form.h"
#include "ui/headless/headless_platform.h"

namespace {

// Rectangle tests of one such tick: the fall probe's first step tests all 126 blocks (and
// is free), the 15 deadly tiles, the enemy slots (4), the goal (1) and the six pickups.
constexpr int kRectTestsPerTick = 126 + 15 + 4 + 1 + 6;

std::map<std::string, double> g_nsPerIteration;

class FallingInLevel1 {
 public:
  FallingInLevel1() : form_(platform_, std::filesystem::path("/nonexistent/Brixa.dat")) {
    platform_.ScreenDim = {1024, 768};
    auto& slot = form_.SaveData.Slot(1);
    slot.Name = "Kim";
    slot.MaxLevel = 1;
    slot.Difficulty = 2;
    form_.SaveData.Speed = 3;
    form_.SaveData.KeyBindings = savefile::DefaultKeyBindings;
    form_.CurrentPlayer = 1;
    form_.CurrentLevel = 1;
    form_.GameStarted = true;
    form_.SetWidth(1024);
    form_.SetHeight(768);
    form_.BindPools();
    form_.BuildLevel(1);
    form_.Facing = 1;
    form_.ComposePlayerSprite();
  }

  // One tick with the heroine high above the floor, left of the enemies and the tiles.
  void Tick() {
    form_.ImageBrixa->Left = 100;
    form_.ImageBrixa->Top = 60;
    form_.Energy = 200;
    form_.TimerTimer();
  }
  bool Falling() const { return form_.Falling; }
  int VisibleEnemies() const {
    int n = 0;
    for (int i = 1; i <= 4; ++i) n += form_.Aliens[i]->Visible ? 1 : 0;
    return n;
  }

 private:
  ui::headless::HeadlessPlatform platform_;
  game::TFormBrixa form_;
};

void BM_TickLevel1Falling(benchmark::State& state) {
  FallingInLevel1 game;
  for (auto _ : state) game.Tick();
  if (!game.Falling() || game.VisibleEnemies() != 4) state.SkipWithError("not the intended tick");
}
BENCHMARK(BM_TickLevel1Falling);

// The same number of rectangle tests, over rectangles spread like a level's blocks.
void BM_PlainRectangleTests(benchmark::State& state) {
  std::array<std::array<int, 4>, kRectTestsPerTick> boxes{};
  for (int i = 0; i < kRectTestsPerTick; ++i) boxes[std::size_t(i)] = {i * 40 % 2880, 550 + i % 7 * 40, 40, 40};
  int top = 60;
  for (auto _ : state) {
    int hits = 0;
    for (const auto& b : boxes) hits += game::Overlaps(100, top + 20, 141, 38, b[0], b[1], b[2], b[3]);
    benchmark::DoNotOptimize(hits);
    benchmark::DoNotOptimize(top);
  }
}
BENCHMARK(BM_PlainRectangleTests);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0)
        g_nsPerIteration[r.benchmark_name()] = r.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double tick = g_nsPerIteration["BM_TickLevel1Falling"];
  const double loop = g_nsPerIteration["BM_PlainRectangleTests"];
  if (tick > 0 && loop > 0)
    std::printf("one tick costs %.1f times a plain loop of %d rectangle tests\n", tick / loop,
                kRectTestsPerTick);
  benchmark::Shutdown();
  return 0;
}
