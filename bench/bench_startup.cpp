// How long does the game take from the start of its program to the first frame of a level?
// `Brixa --profile NAME --level 1 --quit-after-first-frame` is started again and again on the
// offscreen platform, beside a bare Qt program that shows one empty full-screen window and
// ends after its first paint (this program itself, started with --bare-window): the least
// any Qt program with a window costs here. The two alternate, so that a busy machine slows
// both alike, and each is reported with the minimum, median and maximum of its runs.
//
//   build/bench/bench_startup [RUNS]        (RUNS: runs of each, 11 unless given)
//
// The game is copied into a fresh temporary folder first: its save file lives beside the
// program, and the measuring profile is made there, never in the build's own save file.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kGoalMs = 200;
constexpr auto kTimeout = std::chrono::seconds(20);

// The empty window: ends the program once it has been painted.
class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (!painted_) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    painted_ = true;
  }

 private:
  bool painted_ = false;
};

int RunBareWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.showFullScreen();
  return app.exec();
}

// Milliseconds from spawning `args` to its end; a negative value when it failed or hung.
double TimedRun(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() - start > kTimeout) {  // the start menu opened after all: nobody answers it
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

struct Spread {
  double Min, Median, Max;
};

Spread SpreadOf(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms.front(), ms[ms.size() / 2], ms.back()};
}

void Print(const char* what, const Spread& s) {
  std::printf("%-36s min %6.1f ms  median %6.1f ms  max %6.1f ms\n", what, s.Min, s.Median, s.Max);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return RunBareWindow(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;

  char folderName[] = "/tmp/brixa-startup-XXXXXX";
  if (!mkdtemp(folderName)) return 1;
  const fs::path folder = folderName;
  const fs::path game = folder / "Brixa";
  std::error_code ec;
  fs::copy_file(BRIXA_GAME_PROGRAM, game, ec);
  if (ec) {
    std::fprintf(stderr, "cannot copy %s: %s\n", BRIXA_GAME_PROGRAM, ec.message().c_str());
    return 1;
  }
  const std::vector<std::string> gameRun = {game.string(), "--profile", "Messung", "--level", "1",
                                            "--quit-after-first-frame"};
  const std::vector<std::string> bareRun = {fs::read_symlink("/proc/self/exe").string(), "--bare-window"};

  // The first run makes the profile (a new name may start level 1) and warms the disk
  // cache; every measured run then starts an existing profile.
  bool failed = TimedRun(gameRun) < 0 || TimedRun(bareRun) < 0;
  std::vector<double> gameMs, bareMs;
  for (int i = 0; i < runs && !failed; ++i) {
    gameMs.push_back(TimedRun(gameRun));
    bareMs.push_back(TimedRun(bareRun));
    failed = gameMs.back() < 0 || bareMs.back() < 0;
  }
  fs::remove_all(folder, ec);
  if (failed) {
    std::fprintf(stderr, "a run failed or did not end after its first frame\n");
    return 1;
  }

  const Spread gameSpread = SpreadOf(gameMs), bareSpread = SpreadOf(bareMs);
  std::printf("%d runs each, offscreen platform\n", runs);
  Print("Brixa to the first frame of level 1", gameSpread);
  Print("a bare Qt window to its first frame", bareSpread);
  std::printf("start to the first game frame = %.1f x a bare Qt window (median %.0f ms, goal under %.0f ms: %s)\n",
              gameSpread.Median / bareSpread.Median, gameSpread.Median, kGoalMs,
              gameSpread.Median < kGoalMs ? "met" : "missed");
  return 0;
}
