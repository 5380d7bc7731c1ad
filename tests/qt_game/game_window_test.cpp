// What reaches the game form through its Qt window: keys as virtual-key codes (with the
// release half of auto-repeat dropped and no key lost to shortcuts or focus handling),
// mouse presses on the right sprite, and ticks of a QTimer that follows the model timer.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/headless/headless_platform.h"
#include "ui/qt/game_window.h"
#include "ui/timer.h"

namespace {

// A form that records its key events, with a window around it.
struct Rig {
  ui::headless::HeadlessPlatform Platform;
  ui::Form Form{Platform, "TTestForm"};
  ui::Timer Timer;
  std::vector<int> Downs, Ups;
  std::unique_ptr<ui::qt::GameWindow> Window;

  Rig() {
    Form.Colour = ui::kNavy;
    Form.SetWidth(200);
    Form.SetHeight(150);
    Form.OnKeyDown = [this](int k) { Downs.push_back(k); };
    Form.OnKeyUp = [this](int k) { Ups.push_back(k); };
  }
  // The window is made after the test has set up the form and timer, as the program does.
  bool Open() {
    Window = std::make_unique<ui::qt::GameWindow>(Form, Timer);
    Window->show();
    Window->activateWindow();
    return QTest::qWaitForWindowActive(Window.get());
  }
};

// A key event as X11 delivers it: Qt key and modifiers, X keycode, keysym and state.
struct X11Key {
  bool Press;
  int QtKey;
  unsigned Modifiers;
  quint32 Keycode, Keysym, State;
  bool Repeat = false;
};

void Send(QWidget* w, const X11Key& k) {
  QKeyEvent e(k.Press ? QEvent::KeyPress : QEvent::KeyRelease, k.QtKey,
              Qt::KeyboardModifiers(k.Modifiers), k.Keycode, k.Keysym, k.State, QString(), k.Repeat);
  QCoreApplication::sendEvent(w, &e);
}

constexpr unsigned kShiftMod = Qt::ShiftModifier, kAltMod = Qt::AltModifier,
                   kMetaMod = Qt::MetaModifier, kAltGrMod = Qt::GroupSwitchModifier;
const X11Key kShiftDown{true, Qt::Key_Shift, kShiftMod, 50, 0xffe1, 0x0};
const X11Key kShiftUp{false, Qt::Key_Shift, 0, 50, 0xffe1, 0x1};

void Key(QWidget* w, bool press, Qt::Key key, Qt::KeyboardModifiers mods, bool repeat) {
  // Goes the way of a real key: shortcut override first, then the key event.
  QTest::simulateEvent(w, press, key, mods, QString(), repeat);
}

}  // namespace

Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(std::vector<X11Key>)
Q_DECLARE_METATYPE(std::vector<int>)

class GameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Holding a key: the platform sends press, (release, press) with the auto-repeat flag,
  // ..., and finally a plain release. The game must see every press and one release.
  void heldKeyRepeatsDownsAndReleasesOnce() {
    Rig rig;
    QVERIFY(rig.Open());
    QWidget* w = rig.Window.get();
    Key(w, true, Qt::Key_Right, Qt::NoModifier, false);
    for (int i = 0; i < 3; ++i) {
      Key(w, false, Qt::Key_Right, Qt::NoModifier, true);
      Key(w, true, Qt::Key_Right, Qt::NoModifier, true);
    }
    Key(w, false, Qt::Key_Right, Qt::NoModifier, false);
    QCOMPARE(rig.Downs, (std::vector<int>{39, 39, 39, 39}));
    QCOMPARE(rig.Ups, (std::vector<int>{39}));
  }

  // Sequences recorded under X11: every release must end the binding its press started,
  // whatever symbol the key produces by then.
  void pressAndReleaseKeepOneCode_data() {
    QTest::addColumn<std::vector<X11Key>>("events");
    QTest::addColumn<std::vector<int>>("downs");
    QTest::addColumn<std::vector<int>>("ups");
    const X11Key altDown{true, Qt::Key_Alt, kAltMod, 64, 0xffe9, 0x0};
    const X11Key altDownAsMeta{true, Qt::Key_Meta, kMetaMod | kShiftMod, 64, 0xffe7, 0x1};
    const X11Key altUpAsMeta{false, Qt::Key_Meta, kMetaMod | kAltMod | kShiftMod, 64, 0xffe7, 0x9};
    const X11Key altUp{false, Qt::Key_Alt, 0, 64, 0xffe9, 0x8};
    const X11Key shiftDownWithAlt{true, Qt::Key_Shift, kAltMod | kShiftMod, 50, 0xffe1, 0x8};
    const X11Key shiftUpWithAlt{false, Qt::Key_Shift, kAltMod, 50, 0xffe1, 0x9};
    const X11Key altGrDown{true, 0x1001103, kAltGrMod, 108, 0xfe03, 0x0};
    const X11Key altGrUp{false, 0x1001103, 0, 108, 0xfe03, 0x80};
    QTest::newRow("shift, alt") << std::vector{kShiftDown, altDownAsMeta, altUpAsMeta, kShiftUp}
                                << std::vector{16, 18} << std::vector{18, 16};
    QTest::newRow("alt, shift, alt up first")
        << std::vector{altDown, shiftDownWithAlt, altUpAsMeta, kShiftUp} << std::vector{18, 16}
        << std::vector{18, 16};
    QTest::newRow("alt, shift, shift up first")
        << std::vector{altDown, shiftDownWithAlt, shiftUpWithAlt, altUp} << std::vector{18, 16}
        << std::vector{16, 18};
    // W pressed plainly and released while AltGr makes it "ł" on a German keyboard; then a
    // layout whose AltGr level the key table does not know: the press decides.
    QTest::newRow("w, altgr, w up as ł")
        << std::vector{X11Key{true, Qt::Key_W, 0, 25, 0x77, 0x0}, altGrDown,
                       X11Key{false, 0x141, kAltGrMod, 25, 0x1b3, 0x80}, altGrUp}
        << std::vector{87, 18} << std::vector{87, 18};
    QTest::newRow("key without a place, released with altgr")
        << std::vector{X11Key{true, Qt::Key_Plus, 0, 200, 0x2b, 0x0}, altGrDown,
                       X11Key{false, 0x20ac, kAltGrMod, 200, 0x20ac, 0x80}, altGrUp}
        << std::vector{187, 18} << std::vector{187, 18};
  }

  void pressAndReleaseKeepOneCode() {
    QFETCH(std::vector<X11Key>, events);
    QFETCH(std::vector<int>, downs);
    QFETCH(std::vector<int>, ups);
    Rig rig;
    QVERIFY(rig.Open());
    for (const X11Key& k : events) Send(rig.Window.get(), k);
    QCOMPARE(rig.Downs, downs);
    QCOMPARE(rig.Ups, ups);
  }

  // X11 does not repeat Shift: the window repeats its key-down at the keyboard's rate until
  // the release, and hands over when the platform repeats the key after all.
  void heldShiftRepeatsUntilReleased() {
    Rig rig;
    QVERIFY(rig.Open());
    const int delayMs = 150;
    rig.Window->Keys().SetRepeatTiming(delayMs, 20);
    QWidget* w = rig.Window.get();
    QElapsedTimer held;
    held.start();
    Send(w, kShiftDown);
    QCOMPARE(rig.Downs, (std::vector<int>{16}));
    QTest::qWait(30);
    if (held.elapsed() < delayMs) QCOMPARE(rig.Downs.size(), std::size_t(1));  // not before the delay
    QTRY_VERIFY_WITH_TIMEOUT(rig.Downs.size() >= 4, 2000);
    Send(w, kShiftUp);
    const std::size_t atRelease = rig.Downs.size();
    QTest::qWait(100);
    QCOMPARE(rig.Downs.size(), atRelease);
    QCOMPARE(rig.Downs, std::vector<int>(atRelease, 16));
    QCOMPARE(rig.Ups, (std::vector<int>{16}));

    // Another key pressed meanwhile takes the repeat over, as on any keyboard.
    rig.Downs.clear();
    Send(w, kShiftDown);
    Send(w, X11Key{true, Qt::Key_Right, kShiftMod, 114, 0xff53, 0x1});
    QTest::qWait(150);
    QCOMPARE(rig.Downs, (std::vector<int>{16, 39}));

    // A platform that repeats Shift itself: no second source of repeats.
    rig.Downs.clear();
    X11Key repeated = kShiftDown;
    repeated.Repeat = true;
    Send(w, kShiftDown);
    Send(w, repeated);
    QTest::qWait(150);
    QCOMPARE(rig.Downs, (std::vector<int>{16, 16}));
  }

  // Keys that a toolkit likes to keep for itself: modifiers, function keys claimed by a
  // shortcut somewhere in the window, Tab for the focus chain.
  void keysReachTheForm_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("shortcut");  // a shortcut on the same key exists in the window
    QTest::addColumn<int>("code");
    QTest::newRow("Alt") << Qt::Key_Alt << int(Qt::AltModifier) << false << 18;
    QTest::newRow("Ctrl") << Qt::Key_Control << int(Qt::ControlModifier) << false << 17;
    QTest::newRow("keypad 0, NumLock on") << Qt::Key_0 << int(Qt::KeypadModifier) << false << 96;
    QTest::newRow("keypad 0, NumLock off") << Qt::Key_Insert << int(Qt::KeypadModifier) << false << 96;
    QTest::newRow("F1 with a shortcut on F1") << Qt::Key_F1 << int(Qt::NoModifier) << true << 112;
    QTest::newRow("P with a shortcut on P") << Qt::Key_P << int(Qt::NoModifier) << true << 80;
    QTest::newRow("Tab") << Qt::Key_Tab << int(Qt::NoModifier) << false << 9;
  }

  void keysReachTheForm() {
    QFETCH(Qt::Key, key);
    QFETCH(int, modifiers);
    QFETCH(bool, shortcut);
    QFETCH(int, code);
    Rig rig;
    QVERIFY(rig.Open());
    int shortcutFired = 0;
    std::unique_ptr<QShortcut> sc;
    if (shortcut) {
      sc = std::make_unique<QShortcut>(QKeySequence(key), rig.Window.get());
      QObject::connect(sc.get(), &QShortcut::activated, [&shortcutFired] { ++shortcutFired; });
    }
    const auto mods = Qt::KeyboardModifiers(modifiers);
    Key(rig.Window.get(), true, key, mods, false);
    Key(rig.Window.get(), false, key, mods, false);
    QCOMPARE(rig.Downs, (std::vector<int>{code}));
    QCOMPARE(rig.Ups, (std::vector<int>{code}));
    QCOMPARE(shortcutFired, 0);
  }

  // Sprites, bottom to top: Below and Side take presses, Covered is hidden, Plain lies on
  // top of Below without a handler of its own.
  void mousePressGoesToTopmostVisibleSprite_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("showCovered");
    QTest::addColumn<QString>("receiver");
    QTest::newRow("on Below") << QPoint(15, 15) << false << "Below";
    QTest::newRow("hidden sprite on top is ignored") << QPoint(12, 12) << false << "Below";
    QTest::newRow("visible sprite on top takes it") << QPoint(12, 12) << true << "Covered";
    QTest::newRow("sprite without handler does not swallow it") << QPoint(30, 30) << false << "Below";
    QTest::newRow("last pixel inside") << QPoint(119, 29) << false << "Side";
    QTest::newRow("just right of a sprite") << QPoint(120, 15) << false << "";
    QTest::newRow("just below a sprite") << QPoint(105, 30) << false << "";
    QTest::newRow("on the sky") << QPoint(80, 100) << false << "";
  }

  void mousePressGoesToTopmostVisibleSprite() {
    QFETCH(QPoint, at);
    QFETCH(bool, showCovered);
    QFETCH(QString, receiver);
    Rig rig;
    QStringList got;
    auto add = [&](const char* name, QRect r, bool visible, bool handler) {
      auto& s = rig.Form.Add<ui::Sprite>(name);
      s.Left = r.x();
      s.Top = r.y();
      s.Width = r.width();
      s.Height = r.height();
      s.Visible = visible;
      if (handler) s.OnMouseDown = [&got, name] { got << name; };
    };
    add("Below", {10, 10, 40, 40}, true, true);
    add("Covered", {10, 10, 40, 40}, showCovered, true);
    add("Plain", {20, 20, 40, 40}, true, false);
    add("Side", {100, 10, 20, 20}, true, true);
    QVERIFY(rig.Open());
    QTest::mouseClick(rig.Window.get(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(got, receiver.isEmpty() ? QStringList() : QStringList{receiver});
  }

  void qtTimerFollowsModelInterval() {
    Rig rig;
    rig.Timer.SetInterval(150);  // already running when the window is made
    QVERIFY(rig.Open());
    const QTimer& qt = rig.Window->TickTimer();
    QVERIFY(qt.isActive());
    QCOMPARE(qt.interval(), 150);
    struct Step {
      int Interval;
      bool Active;
    };
    for (const Step step : {Step{50, true}, Step{0, false}, Step{100, true}, Step{0, false}}) {
      rig.Timer.SetInterval(step.Interval);
      QCOMPARE(qt.isActive(), step.Active);
      if (step.Active) QCOMPARE(qt.interval(), step.Interval);
    }
  }

  // A tick that stops the timer (as every dialog does) gets no further ticks; paints
  // between ticks pick up the cursor the logic asks for.
  void ticksRunUntilTheModelStopsTheTimer() {
    Rig rig;
    int ticks = 0;
    rig.Timer.OnTimer = [&] {
      ++ticks;
      if (ticks == 2) rig.Form.CrossCursor = true;
      if (ticks == 3) rig.Timer.SetInterval(0);
    };
    rig.Form.CursorHidden = true;
    QVERIFY(rig.Open());
    QCOMPARE(rig.Window->cursor().shape(), Qt::BlankCursor);
    rig.Timer.SetInterval(5);
    QTRY_COMPARE(ticks, 3);
    QTest::qWait(60);
    QCOMPARE(ticks, 3);
    QCOMPARE(rig.Window->cursor().shape(), Qt::CrossCursor);
  }

  // Closing the form closes the window and still tells whoever listened before; closing
  // the window from outside closes the form.
  void closingGoesBothWays() {
    {
      Rig rig;
      bool earlierListener = false;
      rig.Form.OnClosed = [&] { earlierListener = true; };
      QVERIFY(rig.Open());
      rig.Form.Close();
      QVERIFY(!rig.Window->isVisible());
      QVERIFY(earlierListener);
    }
    {
      Rig rig;
      rig.Form.OnClose = [&] { rig.Timer.SetInterval(0); };
      rig.Timer.SetInterval(100);
      QVERIFY(rig.Open());
      rig.Window->close();
      QVERIFY(rig.Form.Closed());
      QVERIFY(!rig.Window->TickTimer().isActive());
    }
  }

  // The window keeps the size the form laid out: fixed size hints, so a window manager
  // (or a program) cannot resize it.
  void windowKeepsTheFormsSize() {
    Rig rig;
    QVERIFY(rig.Open());
    QCOMPARE(rig.Window->minimumSize(), QSize(200, 150));
    QCOMPARE(rig.Window->maximumSize(), QSize(200, 150));
    rig.Window->resize(640, 480);
    QCoreApplication::processEvents();
    QCOMPARE(rig.Window->size(), QSize(200, 150));
  }

  // The window hands the model timer back when it goes, so a later interval change does
  // not call into a destroyed window.
  void destroyedWindowLeavesTimerAlone() {
    Rig rig;
    QVERIFY(rig.Open());
    rig.Window.reset();
    rig.Timer.SetInterval(20);
    QVERIFY(!rig.Timer.OnIntervalChanged);
  }
};

int RunGameWindowTests(int argc, char** argv) {
  GameWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "game_window_test.moc"
