// The game window on a real X screen (run under Xvfb by tools/frame_timing.sh): level 1 full
// screen, scaled to fit the screen, with smooth motion.
//
//   qt_display_check screenshot FILE   a frame of level 1 a moment after the start, as PNG
//   qt_display_check timing            the heroine walks for 10 s (right and left in turns):
//                                      the intervals between the painted frames, the share
//                                      within 20 ms, the processor time; then the pause
//                                      window for 3 s: the frames painted meanwhile
//
// The program's exit status is 0 when the figures meet their goals: at least 95 % of the
// intervals within 20 ms, at most 25 % of one core, no frame while paused.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "started_game.h"

namespace {

using started_game::Game;

// Lets the event loop run the window (its tick and frame timers) for `ms`.
void Run(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

bool Start(Game& g) {
  g.Display = ui::DisplayOptions{};  // full screen, automatic factor, smooth motion
  if (!g.Start(1)) return false;
  g.Window->activateWindow();
  Run(1500);  // shown, and she has landed on the floor
  return true;
}

int Screenshot(const char* file) {
  Game g;
  if (!Start(g)) return 1;
  const QImage frame = g.Frame();
  std::printf("%dx%d at factor %g: %s\n", frame.width(), frame.height(), g.Window->Factor(), file);
  return frame.save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

int Timing() {
  Game g;
  if (!Start(g)) return 1;
  std::vector<double> frames;
  QElapsedTimer wall;
  wall.start();
  g.Window->OnFramePainted = [&](double) { frames.push_back(double(wall.nsecsElapsed()) / 1e6); };

  const double cpuBefore = ProcessorSeconds();
  const qint64 walkStart = wall.elapsed();
  for (int turn = 0; turn < 8; ++turn) {  // 8 x 1.25 s
    const Qt::Key key = turn % 2 == 0 ? Qt::Key_Right : Qt::Key_Left;
    g.Press(key);
    Run(1250);
    g.Release(key);
  }
  const double walked = double(wall.elapsed() - walkStart) / 1000;
  const double cpu = ProcessorSeconds() - cpuBefore;
  const std::size_t walkFrames = frames.size();
  std::vector<double> intervals;
  for (std::size_t i = 1; i < frames.size(); ++i) intervals.push_back(frames[i] - frames[i - 1]);
  const auto within = std::count_if(intervals.begin(), intervals.end(), [](double d) { return d <= 20; });
  const double share = intervals.empty() ? 0 : double(within) / double(intervals.size());
  std::sort(intervals.begin(), intervals.end());
  const double median = intervals.empty() ? 0 : intervals[intervals.size() / 2];
  const double worst = intervals.empty() ? 0 : intervals.back();

  // The pause window, open for 3 s; its first 200 ms let a glide under way end.
  int pausedFrames = -1;
  g.Platform.RealBoxes = true;
  QTimer::singleShot(200, [&] { frames.clear(); });
  QTimer::singleShot(3200, [&] {
    pausedFrames = int(frames.size());
    if (QWidget* pause = QApplication::activeModalWidget()) pause->close();
  });
  Run(100);
  g.Press(Qt::Key_P);  // returns when the pause window closes
  g.Release(Qt::Key_P);

  std::printf("screen %dx%d, factor %g, smooth motion\n", g.Window->width(), g.Window->height(),
              g.Window->Factor());
  std::printf("walking %.1f s: %zu frames, %.1f %% of the intervals within 20 ms (goal: >= 95 %%), "
              "median %.1f ms, longest %.1f ms\n",
              walked, walkFrames, 100 * share, median, worst);
  std::printf("intervals:");
  for (const auto& [upTo, label] : {std::pair{17.0, "<= 17 ms"}, {20.0, "<= 20 ms"}, {25.0, "<= 25 ms"},
                                    {33.4, "<= 33 ms"}, {1e9, "longer"}}) {
    const auto n = std::count_if(intervals.begin(), intervals.end(), [&](double d) { return d <= upTo; });
    std::printf(" %s %zd,", label, n);
  }
  std::printf(" (counted cumulatively)\n");
  std::printf("processor time while walking: %.1f %% of one core (goal: <= 25 %%)\n", 100 * cpu / walked);
  std::printf("frames painted while paused for 3 s: %d (goal: 0)\n", pausedFrames);
  const bool met = share >= 0.95 && cpu / walked <= 0.25 && pausedFrames == 0;
  std::printf("%s\n", met ? "all goals met" : "GOALS MISSED");
  return met ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (mode == "screenshot" && argc > 2) return Screenshot(argv[2]);
  if (mode == "timing") return Timing();
  std::fprintf(stderr, "usage: %s screenshot FILE | timing\n", argv[0]);
  return 2;
}
