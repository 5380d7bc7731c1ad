// A recorded run in the real window: the game started as `Brixa --record FILE` starts it,
// played with Qt key events sent to the game window and to the real start menu, message
// boxes and pause window (pressed and typed into as a player does), then replayed by
// brixa-sim: every closing check must match, two replays must print the same, and a
// recording cut off in the middle of a line must still replay up to its last whole line.
//
// The test never spins the event loop itself: the game's timer ticks only when a step fires
// it, and the windows a tick or key opens are handled from inside their own modal loop.
//
// With BRIXA_RECORD_DIR set the recordings stay there (how tests/e2e/record_*.sim were made):
//
//   BRIXA_RECORD_DIR=/tmp/rec QT_QPA_PLATFORM=offscreen build/tests/qt_game/qt_record_tests

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/recording_platform.h"
#include "game/brixa_form.h"
#include "savefile/save_data.h"
#include "savefile/save_file.h"
#include "ui/qt/game_window.h"

namespace {

// What the player does in the next modal windows, in order: each step acts on the window
// on top once it is there (a message box, or a form's window by its class name).
struct ModalStep {
  QString Window;  // "QMessageBox" or the form's class
  std::function<void(QWidget&)> Act;
};

class Player : public QObject {
 public:
  std::deque<ModalStep> Steps;
  QStringList Unexpected;  // windows that came with no step for them (closed at once)

  Player() { Arm(); }

 private:
  // Fires only inside a modal window's own loop: the test never runs the event loop. A new
  // timer for every look, armed before it: a running timer does not fire again inside a
  // window its own look opened.
  void Arm() {
    QTimer::singleShot(5, this, [this] {
      Arm();
      Look();
    });
  }

  void Look() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isVisible()) return;
    auto* box = qobject_cast<QMessageBox*>(top);
    const QString kind = box ? QStringLiteral("QMessageBox") : top->objectName();
    if (Steps.empty() || kind != Steps.front().Window) {
      // No step waits for it: the test would hang on it, so it goes, and the test fails.
      Unexpected << kind;
      if (box && !box->buttons().isEmpty()) box->buttons().first()->click();
      else top->close();
      return;
    }
    ModalStep step = std::move(Steps.front());
    Steps.pop_front();
    step.Act(*top);
  }
};

// A player's steps in the windows.
ModalStep Answer(QMessageBox::StandardButton button) {
  return {QStringLiteral("QMessageBox"), [button](QWidget& w) {
            if (QAbstractButton* b = static_cast<QMessageBox&>(w).button(button)) QTest::mouseClick(b, Qt::LeftButton);
          }};
}

ModalStep Menu(const QString& name, const QString& level) {
  return {QStringLiteral("TFormBrixaMenu"), [name, level](QWidget& w) {
            auto* names = w.findChild<QComboBox*>(QStringLiteral("ComboBoxName"));
            auto* levels = w.findChild<QComboBox*>(QStringLiteral("ComboBoxLevel"));
            if (names && names->lineEdit()) QTest::keyClicks(names->lineEdit(), name);
            if (levels && levels->lineEdit()) QTest::keyClicks(levels->lineEdit(), level);
            if (auto* play = w.findChild<QPushButton*>(QStringLiteral("ButtonSpielen")))
              QTest::mouseClick(play, Qt::LeftButton);
          }};
}

ModalStep MenuEnd() {
  return {QStringLiteral("TFormBrixaMenu"), [](QWidget& w) {
            if (auto* end = w.findChild<QPushButton*>(QStringLiteral("ButtonEnde"))) QTest::mouseClick(end, Qt::LeftButton);
          }};
}

ModalStep KeyInto(const QString& window, Qt::Key key) {
  return {window, [key](QWidget& w) { QTest::keyClick(&w, key); }};
}

struct Replay {
  int Status = -1;
  QByteArray Out, Err;
};

// brixa-sim replaying a recording as a bug report's reader does: in replay mode, which takes
// the copies from the recording's folder and nothing from anywhere else.
Replay RunSim(const QString& script) {
  QProcess sim;
  sim.start(QStringLiteral(BRIXA_SIM), {QStringLiteral("--replay"), script});
  Replay r;
  if (!sim.waitForFinished(60000)) return r;
  r.Status = sim.exitCode();
  r.Out = sim.readAllStandardOutput();
  r.Err = sim.readAllStandardError();
  return r;
}

// The game as `Brixa --record FILE` runs it: a save file with Kim, the recording beside it.
struct RecordedGame {
  QString Folder;
  QString Script;
  std::unique_ptr<app::RecordingPlatform> Platform;
  std::unique_ptr<game::TFormBrixa> Form;
  std::unique_ptr<ui::qt::GameWindow> Window;

  bool Start(const QString& folder, const QString& name, Player& player) {
    Folder = folder;
    Script = QDir(folder).filePath(name + QStringLiteral(".sim"));
    // The profiles live elsewhere, as a player's do: only their copy may sit beside.
    const std::filesystem::path save = QDir(folder).filePath(QStringLiteral("home/Brixa.dat")).toStdString();
    std::filesystem::create_directories(save.parent_path());
    savefile::TSaveData data = savefile::DefaultSaveData();
    data.Version = 100;
    data.Slot(1).Name = "Kim";
    data.Slot(1).MaxLevel = 2;
    data.Slot(1).Difficulty = 2;
    data.Slot(1).BossChoice = 1;
    data.KeyBindings = savefile::DefaultKeyBindings;
    data.Speed = 3;
    if (!savefile::WriteSaveFile(save, data)) return false;

    std::string why;
    Platform = app::RecordingPlatform::Open(Script.toStdString(), save, why);
    if (!Platform) return false;
    Form = std::make_unique<game::TFormBrixa>(*Platform, save);
    Form->FormCreate();
    Platform->Started();
    if (Form->Closed()) return false;
    Window = std::make_unique<ui::qt::GameWindow>(*Form, Form->Timer);
    Platform->SetMainWindow(Window.get());
    Platform->Attach(*Window, *Form);
    Window->show();
    return player.Steps.empty() && Window->isVisible();
  }

  // One timeout of the window's tick timer, as the event loop delivers it.
  bool Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      auto& timer = const_cast<QTimer&>(Window->TickTimer());
      if (!timer.isActive()) return false;
      QTimerEvent due(timer.timerId());
      QCoreApplication::sendEvent(&timer, &due);
    }
    return true;
  }
  void Hold(Qt::Key key) { QTest::keyPress(Window.get(), key); }
  void Let(Qt::Key key) { QTest::keyRelease(Window.get(), key); }
  void Press(Qt::Key key) {
    Hold(key);
    Let(key);
  }
  void Finish() { Platform->Finish(*Form); }
};

QString KeepFolder(const QTemporaryDir& temp) {
  const QByteArray keep = qgetenv("BRIXA_RECORD_DIR");
  if (keep.isEmpty()) return temp.path();
  QDir().mkpath(QString::fromLocal8Bit(keep));
  return QString::fromLocal8Bit(keep);
}

// The recording replays with every check matching, twice the same.
void ExpectReplays(const QString& script) {
  const Replay first = RunSim(script);
  QVERIFY2(first.Status == 0, first.Err.constData());
  QVERIFY2(!first.Err.contains("MISMATCH"), first.Err.constData());
  QVERIFY(first.Out.contains("DIALOG TFormBrixaMenu"));
  const Replay second = RunSim(script);
  QCOMPARE(second.Status, 0);
  QCOMPARE(second.Out, first.Out);
}

}  // namespace

class RecordTest : public QObject {
  Q_OBJECT

 private slots:
  // Level 1: walking, jumping, shooting, a pause, a loss answered with a retry of the level,
  // then Esc, back to the menu, level 2, Esc again and "&Ende".
  void walkJumpShootLoseRetry() {
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    Player player;
    player.Steps.push_back(Menu(QStringLiteral("Kim"), QStringLiteral("1")));
    RecordedGame game;
    QVERIFY(game.Start(KeepFolder(temp), QStringLiteral("record_level1"), player));

    game.Tick(3);
    player.Steps.push_back(KeyInto(QStringLiteral("TFormPause"), Qt::Key_Space));
    game.Press(Qt::Key_P);
    QVERIFY(player.Steps.empty());
    game.Tick(2);

    // Esc asks on its press and again on its release: the level anew, then going on.
    player.Steps.push_back(Answer(QMessageBox::Yes));
    player.Steps.push_back(Answer(QMessageBox::Cancel));
    game.Press(Qt::Key_Escape);
    QVERIFY(player.Steps.empty());
    game.Tick(2);

    // Over block 22 with a jump, under block 23 ducking, the pistol picked up on the way.
    game.Hold(Qt::Key_Right);
    game.Tick(4);
    game.Hold(Qt::Key_Alt);
    game.Tick(2);
    game.Let(Qt::Key_Alt);
    game.Tick(12);
    game.Hold(Qt::Key_Down);
    game.Tick(12);
    game.Let(Qt::Key_Down);
    game.Tick(6);
    game.Let(Qt::Key_Right);
    QCOMPARE(game.Form->Weapons.AmmoPistol, 120);
    // The pistol in hand, two shots.
    game.Press(Qt::Key_Shift);
    game.Tick(1);
    for (int shot = 0; shot < 2; ++shot) {
      game.Press(Qt::Key_Control);
      game.Tick(6);
    }
    QVERIFY(game.Form->Weapons.AmmoPistol < 120);

    // Into the fire: lost, and the menu again for level 2.
    player.Steps.push_back(Answer(QMessageBox::No));
    player.Steps.push_back(Menu(QStringLiteral("Kim"), QStringLiteral("2")));
    game.Hold(Qt::Key_Right);
    for (int i = 0; i < 600 && !player.Steps.empty(); ++i) game.Tick();
    game.Let(Qt::Key_Right);
    QVERIFY2(player.Steps.empty(), "the heroine never fell");
    QCOMPARE(int(game.Form->CurrentLevel), 2);
    game.Tick(8);

    player.Steps.push_back(Answer(QMessageBox::No));
    player.Steps.push_back(MenuEnd());
    game.Hold(Qt::Key_Escape);
    QVERIFY(game.Form->Closed());
    game.Finish();
    QCOMPARE(player.Unexpected, QStringList());

    ExpectReplays(game.Script);

    // A replay that goes astray (Left where Right was pressed) is told at the heroine's
    // check right after that key, two lines below it, and ends with status 1.
    QFile recorded(game.Script);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    QByteArray astray = recorded.readAll();
    recorded.close();
    const qsizetype key = astray.indexOf("\ndown 39\n") + 1;
    QVERIFY(key > 0);
    astray.replace(key, 7, "down 37");
    const QString astrayScript = QDir(game.Folder).filePath(QStringLiteral("astray.sim"));
    QFile astrayFile(astrayScript);
    QVERIFY(astrayFile.open(QIODevice::WriteOnly));
    astrayFile.write(astray);
    astrayFile.close();
    const Replay wrong = RunSim(astrayScript);
    QFile::remove(astrayScript);
    QCOMPARE(wrong.Status, 1);
    const int keyLine = int(astray.left(key).count('\n')) + 1;
    QVERIFY2(wrong.Err.startsWith("MISMATCH line " + QByteArray::number(keyLine + 2) + ":"), wrong.Err.constData());

    // Cut in the middle of a line: the replay runs to the last whole line and says so.
    QFile whole(game.Script);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QByteArray text = whole.readAll();
    const qsizetype cut = text.lastIndexOf("\ntick ") + 4;
    QVERIFY(cut > 4);
    const QString cutScript = QDir(temp.path()).filePath(QStringLiteral("cut.sim"));
    QFile part(cutScript);
    QVERIFY(part.open(QIODevice::WriteOnly));
    part.write(text.left(cut));
    part.close();
    if (game.Folder != temp.path())
      QFile::copy(QDir(game.Folder).filePath(QStringLiteral("record_level1-start.dat")),
                  QDir(temp.path()).filePath(QStringLiteral("record_level1-start.dat")));
    const Replay partial = RunSim(cutScript);
    QVERIFY2(partial.Status == 0, partial.Err.constData());
    QVERIFY(partial.Err.contains("cut off"));
    QVERIFY(ExpectLinesIn(partial.Out, RunSim(game.Script).Out));
  }

 // Level 2 with the windows of play: the rocket cheat typed into the cheat window, the launcher fired,
  // the options set to the slow speed and Space bound to the jump, then Esc, No and "&Ende".
  void cheatAndOptionsInLevel2() {
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    Player player;
    player.Steps.push_back(Menu(QStringLiteral("Kim"), QStringLiteral("2")));
    RecordedGame game;
    QVERIFY(game.Start(KeepFolder(temp), QStringLiteral("record_level2"), player));
    game.Tick(2);

    player.Steps.push_back({QStringLiteral("TFormCheatU"), [](QWidget& w) {
                              if (auto* field = w.findChild<QLineEdit*>(QStringLiteral("CheatFeld")))
                                QTest::keyClicks(field, QStringLiteral("Quonix"));
                              if (auto* ok = w.findChild<QPushButton*>(QStringLiteral("ButtonOK")))
                                QTest::mouseClick(ok, Qt::LeftButton);
                            }});
    game.Press(Qt::Key_C);
    QVERIFY(player.Steps.empty());
    QCOMPARE(game.Form->Weapons.AmmoRockets, 1000000);
    game.Tick(2);
    game.Press(Qt::Key_Shift);
    game.Hold(Qt::Key_Control);
    game.Tick(8);
    game.Let(Qt::Key_Control);

    // The options, and from them the key configuration: Space bound to the jump, Enter for
    // "&Übernehmen" (the form hears the key too), then "&Ende".
    player.Steps.push_back({QStringLiteral("TFormOptions"), [](QWidget& w) {
                              if (auto* slow = w.findChild<QAbstractButton*>(QStringLiteral("ButtonSpeedSlow")))
                                QTest::mouseClick(slow, Qt::LeftButton);
                              if (auto* keys = w.findChild<QPushButton*>(QStringLiteral("ButtonTasterturbelegung")))
                                QTest::mouseClick(keys, Qt::LeftButton);
                              if (auto* ok = w.findChild<QPushButton*>(QStringLiteral("ButtonOK")))
                                QTest::mouseClick(ok, Qt::LeftButton);
                            }});
    player.Steps.push_back({QStringLiteral("TFormTastenKonfi"), [](QWidget& w) {
                              if (auto* jump = w.findChild<QPushButton*>(QStringLiteral("ButtonSpringen")))
                                QTest::mouseClick(jump, Qt::LeftButton);
                              QTest::keyClick(&w, Qt::Key_Space);
                              // Enter presses the focused button; here that is the default one,
                              // the button brixa-sim's Enter presses.
                              if (auto* apply = w.findChild<QPushButton*>(QStringLiteral("ButtonUbernehmen")))
                                apply->setFocus();
                              QTest::keyClick(&w, Qt::Key_Return);
                              if (auto* end = w.findChild<QPushButton*>(QStringLiteral("ButtonEnde")))
                                QTest::mouseClick(end, Qt::LeftButton);
                            }});
    game.Press(Qt::Key_O);
    QVERIFY(player.Steps.empty());
    QCOMPARE(int(game.Form->SaveData.KeyBindings[savefile::kKeyJump]), 32);
    game.Press(Qt::Key_Space);
    game.Hold(Qt::Key_Left);
    game.Tick(3);
    game.Let(Qt::Key_Left);
    game.Tick(3);

    player.Steps.push_back(Answer(QMessageBox::No));
    player.Steps.push_back(MenuEnd());
    game.Press(Qt::Key_Escape);
    QVERIFY(game.Form->Closed());
    game.Finish();
    QCOMPARE(player.Unexpected, QStringList());
    ExpectReplays(game.Script);
  }

  // A recording named like the profiles (or whose copy would be) would overwrite them: it
  // is refused and the file stays as it was.
  void refusesToWriteOverTheProfiles() {
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QDir dir(temp.path());
    const std::filesystem::path save = dir.filePath(QStringLiteral("Brixa.dat")).toStdString();
    QVERIFY(savefile::WriteSaveFile(save, savefile::DefaultSaveData()));
    const auto before = std::filesystem::file_size(save);
    for (const QString& name : {QStringLiteral("Brixa.dat"), QStringLiteral("Brixa.sim")}) {
      // "Brixa.sim" would put its copy of the profiles at "Brixa-start.dat": that is fine.
      std::string why;
      const auto platform = app::RecordingPlatform::Open(dir.filePath(name).toStdString(), save, why);
      QCOMPARE(platform == nullptr, name.endsWith(QStringLiteral(".dat")));
      QCOMPARE(std::filesystem::file_size(save), before);
    }
    const std::filesystem::path copyName = dir.filePath(QStringLiteral("Brixa-start.dat")).toStdString();
    std::string why;
    QVERIFY(!app::RecordingPlatform::Open(dir.filePath(QStringLiteral("Brixa.sim")).toStdString(), copyName, why));
    QVERIFY(!why.empty());
  }

 private:
  // The cut replay printed the first lines of the whole one.
  static bool ExpectLinesIn(const QByteArray& part, const QByteArray& whole) { return whole.startsWith(part); }
};

QTEST_MAIN(RecordTest)
#include "record_test.moc"
