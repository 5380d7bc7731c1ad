// Brixa's real window on a real X server, driven by xdotool's key events: what X11 does
// with modifiers (Alt reported as Meta while Shift is down, no auto-repeat of Shift) must
// not change the game. Needs an X display with the XTEST extension and xdotool; run it
// with tools/x11_keys.sh, which starts Xvfb. Without a display it skips.

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "started_game.h"

namespace {

using started_game::Game;

// Runs xdotool with these arguments and waits for it to end.
bool Xdo(const QStringList& args) { return QProcess::execute("xdotool", args) == 0; }

// Spins the event loop (so X events arrive and the game's timer ticks) for up to ms
// milliseconds, calling sample after every pass, until done says so; returns done().
bool Watch(int ms, const std::function<void()>& sample,
           const std::function<bool()>& done = [] { return false; }) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms && !done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    sample();
  }
  return done();
}

}  // namespace

class X11KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X display (tools/x11_keys.sh)");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("needs xdotool");
  }

  // Shift held, then Alt pressed and let go: X reports Alt as Meta while Shift is down.
  // She jumps once and lands where she stood; nothing holds the jump key afterwards.
  void shiftThenAltJumpsOnceAndLands() {
    Game g;
    QVERIFY(g.Start(1));
    QVERIFY(Focus(g));
    game::TFormBrixa& f = *g.Form;
    Watch(800, [] {});  // she falls onto the floor
    const int floorY = g.LevelY();
    QCOMPARE(f.Brixa.JumpTick, 0);

    int jumps = 0, highest = floorY;
    bool wasJumping = false;
    auto sample = [&] {
      const bool jumping = f.Brixa.JumpTick > 0;
      if (jumping && !wasJumping) ++jumps;
      wasJumping = jumping;
      highest = qMin(highest, g.LevelY());
    };
    QVERIFY(Xdo({"keydown", "Shift_L"}));
    QVERIFY(Xdo({"keydown", "Alt_L"}));
    QVERIFY(Watch(2000, sample, [&] { return f.Brixa.JumpHeld; }));
    Watch(200, sample);  // a short press, a few ticks long: shorter than the jump itself
    QVERIFY(Xdo({"keyup", "Alt_L"}));
    QVERIFY(Watch(2000, sample, [&] { return !f.Brixa.JumpHeld; }));
    QVERIFY(Xdo({"keyup", "Shift_L"}));
    Watch(2500, sample);

    QCOMPARE(jumps, 1);
    QVERIFY2(highest < floorY - 40, "she rose");
    QCOMPARE(f.Brixa.JumpTick, 0);
    QCOMPARE(g.LevelY(), floorY);
    QVERIFY(!f.Brixa.JumpHeld);
  }

  // X does not repeat Shift; the window does, at the keyboard's rate, until the release.
  void holdingShiftCyclesThroughThreeItems() {
    Game g;
    QVERIFY(g.Start(1));
    QVERIFY(Focus(g));
    game::TFormBrixa& f = *g.Form;
    f.Weapons.AmmoPistol = 120;  // three weapons owned, as after three pickups
    f.Weapons.AmmoUzi = 100;
    f.Weapons.AmmoRockets = 70;
    Watch(300, [] {});

    std::vector<int> seen{f.SelectedItem};
    auto sample = [&] {
      if (f.SelectedItem != seen.back()) seen.push_back(f.SelectedItem);
    };
    QVERIFY(Xdo({"keydown", "Shift_L"}));
    Watch(1500, sample);
    QVERIFY(Xdo({"keyup", "Shift_L"}));
    Watch(100, sample);
    const std::size_t atRelease = seen.size();
    Watch(600, sample);

    QVERIFY2(seen.size() >= 6, qPrintable(QString("only %1 selections").arg(seen.size() - 1)));
    QCOMPARE(seen.size(), atRelease);  // the release ends the cycling
    // Nothing, pistol, uzi, rocket launcher, nothing again, ... in this order.
    const std::vector<int> cycle{game::kNoItem, game::kPistol, game::kUzi, game::kRocketLauncher};
    for (std::size_t i = 0; i < seen.size(); ++i)
      QCOMPARE(seen[i], cycle[i % cycle.size()]);
  }

  // Esc typed twice: the first asks "Neu anfangen?", the second cancels it, and its release
  // in the game asks nothing more.
  void escClosesTheRestartQuestion() {
    Game g;
    QVERIFY(StartWithRealBoxes(g));
    const auto closer = CloseBoxesAfter(3000);
    QVERIFY(QProcess::startDetached("sh", {"-c", "xdotool key Escape; sleep 0.6; xdotool key Escape"}));
    Watch(2000, [] {});
    QCOMPARE(g.Platform.Boxes, QStringList{"Info|Neu anfangen?"});
    QVERIFY(!QApplication::activeModalWidget());
  }

  // Right held by the keyboard (X repeats it) while she dies: the question keeps its focus
  // on "Ja", and Return starts the level again.
  void heldArrowDoesNotMoveTheBoxesFocus() {
    Game g;
    QVERIFY(StartWithRealBoxes(g));
    const auto closer = CloseBoxesAfter(4000);
    QString focused;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
      if (const auto* b = qobject_cast<const QPushButton*>(QApplication::focusWidget())) focused = b->text();
    });
    probe.start(20);
    QVERIFY(Xdo({"keydown", "Right"}));
    QVERIFY(Watch(1000, [] {}, [&] { return g.Form->Brixa.WalkingRight; }));
    g.Form->Energy = 0;
    QVERIFY(QProcess::startDetached("sh", {"-c", "sleep 1.2; xdotool keyup Right; sleep 0.3; xdotool key Return"}));
    Watch(2500, [] {});
    QCOMPARE(g.Platform.Boxes, QStringList{"Info|Leider haben Sie verloren.\rWollen Sie es neu versuchen?"});
    QCOMPARE(focused, QStringLiteral("Ja"));
    QCOMPARE(g.Platform.Dialogs, QStringList());  // Ja: the level anew, not the start menu
  }

 private:
  // Level 1 with the real boxes and windows, the game window focused.
  static bool StartWithRealBoxes(Game& g) {
    g.Platform.RealBoxes = true;
    return g.Start(1) && Focus(g);
  }

  // A box still open after ms milliseconds is closed, so that a fault fails the test
  // instead of leaving it waiting.
  static std::unique_ptr<QTimer> CloseBoxesAfter(int ms) {
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    timer->start(ms);
    return timer;
  }

  static bool Focus(Game& g) {
    const QString id = QString::number(g.Window->winId());
    if (!Xdo({"windowfocus", "--sync", id})) return false;
    return QTest::qWaitForWindowActive(g.Window.get());
  }
};

QTEST_MAIN(X11KeysTest)
#include "x11_keys_test.moc"
