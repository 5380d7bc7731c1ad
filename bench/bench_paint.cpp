// How expensive is one frame of the playfield? Three frames at 1920 x 1080 are painted:
//  - the worst case: every sprite of the game window visible at once (all 126 blocks, every
//    tile, enemy, weapon, overlay and HUD element), far more than any level shows;
//  - a real one: level 1 as the game starts it (start menu choice, FormCreate), the heroine
//    standing on the floor;
//  - an idle tick of that level (she stands still): the tick, the window's comparison of what
//    it shows, and the repaint of what changed, which is only what moves by itself: the
//    animated fire and acid and the patrolling aliens, a small part of the frame.
// Each is measured beside a copy of one frame-sized image, the least any full frame costs,
// and the ratios are printed at the end, with the pixels the idle tick painted. A fourth
// frame is level 1 on a 3840 x 2160 screen, scaled to fit, beside a copy of a frame that size;
// its counter first_frame_ms is the level's first frame there, its pictures painted meanwhile.
//
// Run with QT_QPA_PLATFORM=offscreen (set here when unset): no screen is needed.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include "game/brixa_form.h"
#include "ui/display_options.h"
#include "ui/qt/display_scale.h"
#include "ui/qt/frame_diff.h"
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
  for (int k = 1; k <= 9; ++k) form->Gear.WaterSurfaces[k]->SetPicture(form->Spr("HalbWasserBild1").GetPicture());
  for (int k = 1; k <= 6; ++k) form->Gear.FireSurfaces[k]->SetPicture(form->Spr("HalbFeuerBild1").GetPicture());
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

// The Qt platform on a full-HD screen (or the logical screen of another), with message boxes
// and further dialogs answered at once (level 1 opens none while the heroine stands still).
class FullHdPlatform : public ui::qt::QtPlatform {
 public:
  ui::ScreenSize Logical{kScreenWidth, kScreenHeight};
  ui::ScreenSize Screen() const override { return Logical; }

 protected:
  int DoMessageBox(const std::string&, const std::string&, ui::Buttons) override { return ui::mrOk; }
  int DoShowModal(ui::Form&) override { return ui::mrCancel; }
};

// Level 1 started as the program starts it, for a new profile in a save file of its own,
// and ticked until the heroine stands on the floor.
struct LevelOne {
  explicit LevelOne(ui::ScreenSize screen = {kScreenWidth, kScreenHeight}) {
    Platform.Logical = screen;
    char folder[] = "/tmp/brixa-bench-XXXXXX";
    if (mkdtemp(folder)) Folder = folder;
    Form = std::make_unique<game::TFormBrixa>(Platform, Folder / "Brixa.dat");
    Form->StartChoice = menu::MenuChoice{"Messung", "1"};
    Form->FormCreate();
    for (int i = 0; i < 10 && !Form->Closed(); ++i) Form->TimerTimer();
  }
  ~LevelOne() {
    Form.reset();
    std::error_code ec;
    std::filesystem::remove_all(Folder, ec);
  }
  bool Started() const { return !Folder.empty() && !Form->Closed() && Form->CurrentLevel == 1; }

  std::filesystem::path Folder;
  FullHdPlatform Platform;
  std::unique_ptr<game::TFormBrixa> Form;
};

void BM_PaintLevelOne(benchmark::State& state) {
  LevelOne level;
  if (!level.Started()) return state.SkipWithError("level 1 did not start");
  QImage frame(kScreenWidth, kScreenHeight, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter warm(&frame);  // the pictures on screen are painted at their first use
    ui::qt::PaintPlayfield(warm, *level.Form);
  }
  for (auto _ : state) {
    QPainter painter(&frame);
    ui::qt::PaintPlayfield(painter, *level.Form);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
  state.counters["pictures"] = CountDrawn(*level.Form);
}
BENCHMARK(BM_PaintLevelOne)->Unit(benchmark::kMicrosecond);

// A 3840 x 2160 screen: level 1 on its logical screen, scaled to fit.
const QSize kUhd(3840, 2160);

void BM_PaintLevelOneUhd(benchmark::State& state) {
  const ui::qt::DisplayScale scale = ui::qt::ScaleFor(ui::DisplayOptions{}, kUhd);
  LevelOne level({scale.Logical.width(), scale.Logical.height()});
  if (!level.Started()) return state.SkipWithError("level 1 did not start");
  QImage frame(kUhd, QImage::Format_ARGB32_Premultiplied);
  QElapsedTimer first;
  first.start();
  {
    QPainter warm(&frame);  // the pictures on screen are painted at the factor at first use
    ui::qt::PaintPlayfield(warm, *level.Form, frame.rect(), scale.Factor);
  }
  // The first frame of the level: every picture in view painted at the factor (a stall the
  // player would see when the level appears).
  state.counters["first_frame_ms"] = double(first.nsecsElapsed()) / 1e6;
  for (auto _ : state) {
    QPainter painter(&frame);
    ui::qt::PaintPlayfield(painter, *level.Form, frame.rect(), scale.Factor);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
  state.counters["factor"] = scale.Factor;
}
BENCHMARK(BM_PaintLevelOneUhd)->Unit(benchmark::kMicrosecond);

// Pixels the last run of BM_IdleTickPaint painted, per tick.
double g_idlePixels = -1;

void BM_IdleTickPaint(benchmark::State& state) {
  LevelOne level;
  if (!level.Started()) return state.SkipWithError("level 1 did not start");
  const QRect window(0, 0, kScreenWidth, kScreenHeight);
  QImage frame(kScreenWidth, kScreenHeight, QImage::Format_ARGB32_Premultiplied);
  ui::qt::FrameDiff diff;
  {
    QPainter warm(&frame);
    ui::qt::PaintPlayfield(warm, *level.Form);
    diff.Changed(*level.Form, window);
  }
  double pixels = 0;
  for (auto _ : state) {
    level.Form->TimerTimer();
    const QRegion changed = diff.Changed(*level.Form, window);
    if (!changed.isEmpty()) {
      QPainter painter(&frame);
      painter.setClipRegion(changed);
      ui::qt::PaintPlayfield(painter, *level.Form, changed.boundingRect());
    }
    for (const QRect& r : changed) pixels += double(r.width()) * r.height();
  }
  g_idlePixels = state.iterations() > 0 ? pixels / double(state.iterations()) : -1;
  state.counters["painted_pixels"] = g_idlePixels;
}
BENCHMARK(BM_IdleTickPaint)->Unit(benchmark::kMicrosecond);

void CopyFrame(benchmark::State& state, QSize size) {
  QImage source(size, QImage::Format_ARGB32_Premultiplied);
  source.fill(QColor(0, 0, 128));
  QImage frame(size, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&frame);
    painter.drawImage(0, 0, source);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
void BM_CopyFrame(benchmark::State& state) { CopyFrame(state, QSize(kScreenWidth, kScreenHeight)); }
BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMicrosecond);
void BM_CopyFrameUhd(benchmark::State& state) { CopyFrame(state, kUhd); }
BENCHMARK(BM_CopyFrameUhd)->Unit(benchmark::kMicrosecond);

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

  const struct {
    const char* Benchmark;
    const char* Copy;
    const char* What;
  } kRatios[] = {
      {"BM_PaintAllSprites", "BM_CopyFrame", "frame with every sprite"},
      {"BM_PaintLevelOne", "BM_CopyFrame", "frame of level 1"},
      {"BM_IdleTickPaint", "BM_CopyFrame", "idle tick of level 1, painted"},
      {"BM_PaintLevelOneUhd", "BM_CopyFrameUhd", "3840 x 2160 frame of level 1, scaled to fit (goal: <= 1.5)"},
  };
  for (const auto& r : kRatios) {
    const auto copy = reporter.perIteration.find(r.Copy);
    const auto it = reporter.perIteration.find(r.Benchmark);
    if (copy == reporter.perIteration.end() || copy->second <= 0 || it == reporter.perIteration.end()) continue;
    std::printf("%s = %.2f x a plain frame copy of its size (CPU %.0f us vs %.0f us)\n", r.What,
                it->second / copy->second, it->second, copy->second);
  }
  if (g_idlePixels >= 0)
    std::printf("idle tick of level 1 painted %.0f pixels a tick (of %d: only the surfaces and aliens that move)\n",
                g_idlePixels, kScreenWidth * kScreenHeight);
  return 0;
}
