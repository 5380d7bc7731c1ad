// Keys between the game and the boxes and windows it opens, with the real boxes and windows
// and key events sent where the keyboard sends them: to the widget that has the focus. A
// key belongs to the window that took its press: Esc that closes "Neu anfangen?" is not let
// go in the game, a key held in the game does nothing in a box that opens meanwhile.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "started_game.h"

namespace {

using started_game::Game;

// Where a key event goes: the focused widget of the active window.
QWidget* KeyboardFocus() {
  if (QWidget* w = QApplication::focusWidget()) return w;
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

void Key(bool press, Qt::Key key, bool repeat = false) {
  // A letter types itself where it lands.
  const QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key).toLower()) : QString();
  QTest::simulateEvent(KeyboardFocus(), press, key, Qt::NoModifier, text, repeat);
}

// Steps run one after another while boxes and windows open: each waits until a modal
// window other than the one before is active, then acts on it. A box still open when the
// steps have run out is closed, so that a fault fails the test instead of hanging it.
class BoxScript : public QObject {
 public:
  explicit BoxScript(std::vector<std::function<void(QWidget&)>> steps) : steps_(std::move(steps)) {
    QObject::connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_.start(5);
  }
  int Seen() const { return seen_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_ || QApplication::activeWindow() != modal) return;
    last_ = modal;
    ++seen_;
    if (next_ < steps_.size()) {
      steps_[next_++](*modal);
    } else {
      modal->close();
    }
  }
  std::vector<std::function<void(QWidget&)>> steps_;
  std::size_t next_ = 0;
  QWidget* last_ = nullptr;
  int seen_ = 0;
  QTimer poll_;
};

// A key event at a given time, as an X server sends them: one that repeats a key without
// flagging it sends a release and a press of the same time.
void TimedKey(bool press, Qt::Key key, quint64 time) {
  QKeyEvent e(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier);
  e.setTimestamp(time);
  QCoreApplication::sendEvent(KeyboardFocus(), &e);
}

QString FocusedButton() {
  const auto* button = qobject_cast<const QPushButton*>(QApplication::focusWidget());
  return button ? button->text() : QString();
}

bool StartActive(Game& g, int level = 1) {
  g.Platform.RealBoxes = true;
  if (!g.Start(level)) return false;
  g.Window->activateWindow();
  return QTest::qWaitForWindowActive(g.Window.get());
}

// The desktop gives the keyboard back to the game's window when a box closes; the offscreen
// platform leaves no window active, so the test does it.
bool BackToGame(Game& g) {
  g.Window->activateWindow();
  return QTest::qWaitForWindowActive(g.Window.get());
}

}  // namespace

class BoxKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Esc in the game asks; its release goes to the box. Esc pressed in the box cancels it,
  // and its release, now in the game's window, asks nothing: the box stays closed.
  void escClosesTheRestartQuestion() {
    Game g;
    QVERIFY(StartActive(g));
    BoxScript script({[](QWidget&) {
      Key(false, Qt::Key_Escape);  // the game's own Esc let go
      Key(true, Qt::Key_Escape);   // and pressed again: Abbrechen
    }});
    Key(true, Qt::Key_Escape);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(BackToGame(g));
    Key(false, Qt::Key_Escape);
    QTest::qWait(50);
    QCOMPARE(script.Seen(), 1);
    QCOMPARE(g.Platform.Boxes, QStringList{"Info|Neu anfangen?"});
    QVERIFY(!g.Form->Closed());
    QVERIFY(g.Window->TickTimer().isActive());  // the game goes on
  }

  // Right held while she dies: its repeats do not move the question's focus from "Ja" to
  // "Nein", nor does its release; Enter then answers Ja and the level starts again. The
  // repeats as flagged key-downs, and as an X server without detectable repeat sends them.
  void heldArrowDoesNotMoveTheBoxesFocus_data() {
    QTest::addColumn<bool>("pairs");
    QTest::newRow("flagged repeats") << false;
    QTest::newRow("release and press of one moment") << true;
  }

  void heldArrowDoesNotMoveTheBoxesFocus() {
    QFETCH(bool, pairs);
    Game g;
    QVERIFY(StartActive(g));
    QString focusAfterRepeats;
    BoxScript script({[&](QWidget&) {
      for (quint64 i = 1; i <= 3; ++i) {
        if (!pairs) {
          Key(true, Qt::Key_Right, true);
          continue;
        }
        TimedKey(false, Qt::Key_Right, 1000 + 33 * i);
        TimedKey(true, Qt::Key_Right, 1000 + 33 * i);
      }
      Key(false, Qt::Key_Right);
      focusAfterRepeats = FocusedButton();
      Key(true, Qt::Key_Return);
    }});
    Key(true, Qt::Key_Right);
    QVERIFY(g.Form->Brixa.WalkingRight);
    g.Form->Energy = 0;
    QVERIFY(g.Tick());  // the heroine dies and the game asks
    QVERIFY(BackToGame(g));
    Key(false, Qt::Key_Return);
    QCOMPARE(script.Seen(), 1);
    QCOMPARE(g.Platform.Boxes, QStringList{"Info|Leider haben Sie verloren.\rWollen Sie es neu versuchen?"});
    QCOMPARE(focusAfterRepeats, QStringLiteral("Ja"));
    QCOMPARE(g.Platform.Dialogs, QStringList());  // Ja: no start menu
    QCOMPARE(g.Form->Energy, 200);                // the level anew
    QVERIFY(!g.Form->Brixa.WalkingRight);
  }

  // C opens the cheat window; its release there types nothing. Esc closes the window (or,
  // where the window ignores Esc, its close box does) and Esc's release in the game asks
  // nothing.
  void cheatWindowThenEscAsksNothing() {
    Game g;
    QVERIFY(StartActive(g));
    QString typed = QStringLiteral("?");
    BoxScript script({[&](QWidget& window) {
      for (int i = 0; i < 3; ++i) Key(true, Qt::Key_C, true);  // C held from the game
      Key(false, Qt::Key_C);
      const auto* edit = window.findChild<QLineEdit*>();
      typed = edit ? edit->text() : QString();
      Key(true, Qt::Key_Escape);
      if (window.isVisible()) window.close();
    }});
    Key(true, Qt::Key_C);
    QVERIFY(BackToGame(g));
    Key(false, Qt::Key_Escape);
    QTest::qWait(50);
    QCOMPARE(g.Platform.Dialogs, QStringList{"TFormCheatU"});
    QCOMPARE(typed, QString());
    QCOMPARE(g.Platform.Boxes, QStringList());
    QCOMPARE(script.Seen(), 1);
  }
};

QTEST_MAIN(BoxKeysTest)
#include "box_keys_test.moc"
