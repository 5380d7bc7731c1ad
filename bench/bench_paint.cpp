// How expensive is one frame of the playfield? The worst case is painted: a 1920 x 1080
// window with every sprite of the game window visible at once (all 126 blocks, every tile,
// enemy, weapon, overlay and HUD element), far more than any level shows. It is measured
// beside a copy of one frame-sized image, the least any frame costs, and the ratio of the
// two is printed at the end.
//
// Run with QT_QPA_PLATFORM=offscreen (set here when unset): no screen is needed.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "game/brixa_form.h"
#include "ui/qt/playfield_painter.h"
#include "ui/qt/qt_platform.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// Sprites that carry no picture of their own, and the template whose picture they show
// when the game uses them.
struct Dress {
  const char* Sprite;
  const char* Template;
};
constexpr Dress kDresses[] = {
    {"ImageBrixa", "BrixaRechts"},
    {"Ziel", "ZielLinks"},
    {"Flammen", "ImageFlammeR"},
    {"GewahlteWaffe", "Pistole"},
    {"AlienAkteX1", "ImageUfoLinks"},
    {"AlienAkteX2", "ImageGrunKrallenLinks"},
    {"AlienAkteX3", "AlienGrunBigSammelRechts"},
    {"AlienAkteX4", "SimpsonAlien"},
    {"SchussAlienAkteX3", "AlienSchussLinks"},
    {"SchussAlienAkteX4", "AlienSchussRechts"},
};

constexpr const char* kBlockTemplates[] = {"GrauerBlock", "RoterBlock",  "GelbGrunerBlock",
                                           "GrunerBlock", "BlauerBlock", "GelberBlock"};

// The game window with everything shown, spread over the screen.
std::unique_ptr<game::TFormBrixa> AllSpritesForm(ui::Platform& platform) {
  auto form = std::make_unique<game::TFormBrixa>(platform, "bench-unused.dat");
  form->SetWidth(kScreenWidth);
  form->SetHeight(kScreenHeight);
  form->BindPools();

  // Blocks fill the lowest rows of the screen, the way a level's floor does.
  for (int i = 1; i <= 126; ++i) {
    const int column = (i - 1) % (kScreenWidth / 40), row = (i - 1) / (kScreenWidth / 40);
    form->PlaceBlock(i, column * 40, kScreenHeight - 40 * (row + 1),
                     form->Spr(kBlockTemplates[i % 6]));
  }
  // Deadly tiles and their surfaces in one row above the floor.
  for (int k = 1; k <= 15; ++k) {
    ui::Sprite& tile = *form->DeadlyTiles[k];
    tile.SetPicture(form->Spr(k <= 6 ? "FeuerVorschau" : "SteinWasser").GetPicture());
    tile.Left = 40 * (k - 1);
    tile.Top = kScreenHeight - 200;
    tile.Visible = true;
  }
  for (int k = 1; k <= 9; ++k) form->WaterSurfaces[k]->SetPicture(form->Spr("HalbWasserBild1").GetPicture());
  for (int k = 1; k <= 6; ++k) form->FireSurfaces[k]->SetPicture(form->Spr("HalbFeuerBild1").GetPicture());
  for (const Dress& d : kDresses) form->Spr(d.Sprite).SetPicture(form->Spr(d.Template).GetPicture());

  form->LabelEnergie->SetText("Deine Energie");
  form->SchussAnzahl->SetText("125");

  // Everything else at scattered, repeatable places on the screen.
  unsigned seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
  };
  for (const auto& c : form->Controls()) {
    c->Visible = true;
    const bool placed = c->Name.starts_with("Block") || c->Name.starts_with("FeindP");
    if (placed || c->Kind == ui::ControlKind::Panel) continue;
    c->Left = next(kScreenWidth - 100);
    c->Top = next(kScreenHeight - 250);
  }
  return form;
}

int CountDrawn(const ui::Form& form) {
  int n = 0;
  for (const auto& c : form.Controls()) {
    if (!c->Visible) continue;
    if (c->Kind == ui::ControlKind::Label) ++n;
    if (c->Kind == ui::ControlKind::Sprite && !static_cast<const ui::Sprite&>(*c).GetPicture().Empty()) ++n;
  }
  return n;
}

ui::qt::QtPlatform* g_platform = nullptr;

void BM_PaintAllSprites(benchmark::State& state) {
  auto form = AllSpritesForm(*g_platform);
  QImage frame(kScreenWidth, kScreenHeight, QImage::Format_ARGB32_Premultiplied);
  {
    // The first frame converts each picture for drawing once; the game pays that at load.
    QPainter warm(&frame);
    ui::qt::PaintPlayfield(warm, *form);
  }
  for (auto _ : state) {
    QPainter painter(&frame);
    ui::qt::PaintPlayfield(painter, *form);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
  state.counters["pictures"] = CountDrawn(*form);
}
BENCHMARK(BM_PaintAllSprites)->Unit(benchmark::kMicrosecond);

void BM_CopyFrame(benchmark::State& state) {
  QImage source(kScreenWidth, kScreenHeight, QImage::Format_ARGB32_Premultiplied);
  source.fill(QColor(0, 0, 128));
  QImage frame(kScreenWidth, kScreenHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&frame);
    painter.drawImage(0, 0, source);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMicrosecond);

// The console output as usual, and each benchmark's CPU time per iteration kept for the
// ratio: on a busy machine CPU time is the steadier of the two.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  explicit RecordingReporter(OutputOptions options) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the mean comes after the single runs and replaces them.
    for (const Run& run : runs) {
      const bool single = run.run_type == Run::RT_Iteration && run.iterations > 0;
      const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
      if (single || mean) perIteration[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }
  std::map<std::string, double> perIteration;
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  ui::qt::QtPlatform platform;
  g_platform = &platform;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                   : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto paint = reporter.perIteration.find("BM_PaintAllSprites");
  const auto copy = reporter.perIteration.find("BM_CopyFrame");
  if (paint != reporter.perIteration.end() && copy != reporter.perIteration.end() && copy->second > 0)
    std::printf("frame with every sprite = %.1f x a plain frame copy (CPU %.0f us vs %.0f us)\n",
                paint->second / copy->second, paint->second, copy->second);
  return 0;
}
