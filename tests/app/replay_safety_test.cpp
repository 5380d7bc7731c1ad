// A recording attached to a bug report comes from a stranger. Replayed by either replayer
// (`brixa-sim --replay`, `Brixa --replay`), it may read only the files beside it and write
// only its private copy; anything that is no recording ends at once; a file-size limit makes
// a save fail instead of killing the program; a stopped brixa-sim leaves no temporary files.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <iostream>
#include <sstream>

#include "app/replay_window.h"
#include "savefile/save_file.h"

namespace {

// Bytes no replay may ever print: the start of the file outside the recording's folder.
const QByteArray kSecret = "GEHEIM-nur-fuer-mich-";

struct Outcome {
  int Status = -1;
  bool Finished = false;
  QByteArray Out, Err;
  QImage LastFrame;  // the replay window's, as it stood when the replay was over
};

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// The offscreen platform; with `tmp`, the system's temporary folder there (and Qt's runtime
// folder elsewhere, so that only the program's own temporary files land in `tmp`).
QProcessEnvironment Offscreen(const QString& tmp = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  if (!tmp.isEmpty()) {
    env.insert(QStringLiteral("TMPDIR"), tmp);
    const QString runtime = tmp + QStringLiteral("-runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  }
  return env;
}

Outcome Finish(QProcess& p, int ms) {
  Outcome o;
  o.Finished = p.waitForFinished(ms);
  if (!o.Finished) {
    p.kill();
    p.waitForFinished();
  }
  o.Status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  o.Out = p.readAllStandardOutput();
  o.Err = p.readAllStandardError();
  return o;
}

// brixa-sim with ARGS, ended when it takes longer than a replay of a few lines can.
Outcome RunSim(const QStringList& args, const QString& folder, const QString& tmp = {}) {
  QProcess p;
  p.setWorkingDirectory(folder);
  p.setProcessEnvironment(Offscreen(tmp));
  p.start(QStringLiteral(BRIXA_SIM), args);
  return Finish(p, 20000);
}

// Brixa --replay in this process, on the offscreen platform. The window stays open at the
// end of a replay until it is closed; it is closed as a person would, once its title says
// that the replay is over (or after a time no short replay needs).
Outcome ReplayInWindow(const QString& recording) {
  std::ostringstream out, err;
  std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
  std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
  QElapsedTimer clock;
  clock.start();
  bool late = false;
  Outcome o;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    late = late || clock.elapsed() > 30000;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && (late || w->windowTitle().contains(QStringLiteral("zu Ende")))) {
        QApplication::processEvents();  // the last paint
        o.LastFrame = w->grab().toImage();
        w->close();
      }
  });
  closer.start(20);
  o.Status = app::ReplayInWindow(recording.toStdString());
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  o.Finished = !late;
  o.Out = QByteArray::fromStdString(out.str());
  o.Err = QByteArray::fromStdString(err.str());
  return o;
}

Outcome Replay(const QString& program, const QString& recording, const QString& folder) {
  if (program == QLatin1String("Brixa")) return ReplayInWindow(recording);
  return RunSim({QStringLiteral("--replay"), recording}, folder);
}

// A home with a recording received in a bug report (home/Downloads/bug/), the player's real
// save file, a file that is nobody's business, and links an attacker would lay.
class Scene {
 public:
  Scene() {
    Root = dir_.path();
    Bug = Root + "/home/Downloads/bug";
    QDir().mkpath(Bug);
    QDir().mkpath(Root + "/home/.local/share/Brixa");
    QByteArray secret;
    while (secret.size() < 2000) secret += kSecret;
    Write(Secret(), secret);
    QFile::copy(Data("every_level.dat"), RealSave());
    QFile::copy(Data("boss.bmp"), Root + "/outside.bmp");
    QFile::copy(Data("every_level.dat"), Bug + "/ok.dat");
    QFile::copy(Data("boss.bmp"), Bug + "/boss.bmp");
    QDir().mkpath(Bug + "/sub");
    ::symlink("../../../secret.txt", (Bug + "/link-out").toLocal8Bit());
    ::symlink("chain2", (Bug + "/chain").toLocal8Bit());
    ::symlink("sub/../link-out", (Bug + "/chain2").toLocal8Bit());
    ::symlink("../../..", (Bug + "/dir-out").toLocal8Bit());
    ::symlink("ok.dat", (Bug + "/link-in").toLocal8Bit());
    ::symlink("/dev/zero", (Bug + "/zero").toLocal8Bit());
    ::mkfifo((Bug + "/fifo").toLocal8Bit(), 0600);
    before_ = {Contents(Secret()), Contents(RealSave()), Contents(Bug + "/ok.dat")};
  }

  static QString Data(const char* name) { return QStringLiteral(BRIXA_E2E_DIR "/data/") + name; }
  QString Secret() const { return Root + "/secret.txt"; }
  QString RealSave() const { return Root + "/home/.local/share/Brixa/Brixa.dat"; }
  QString NewFile() const { return Root + "/created-by-the-recording"; }

  // Writes bug.sim; @SECRET@, @REAL@, @NEW@ and @OUTSIDE_BMP@ name files outside the folder.
  QString Recording(QByteArray text) {
    text.replace("@SECRET@", Secret().toLocal8Bit());
    text.replace("@REAL@", RealSave().toLocal8Bit());
    text.replace("@NEW@", NewFile().toLocal8Bit());
    text.replace("@OUTSIDE_BMP@", (Root + "/outside.bmp").toLocal8Bit());
    recording_ = text;
    Write(Bug + "/bug.sim", text);
    return Bug + "/bug.sim";
  }

  // Every file outside the folder, and the folder's own files, byte for byte as they were.
  void VerifyUntouched() const {
    QCOMPARE(Contents(Secret()), before_[0]);
    QCOMPARE(Contents(RealSave()), before_[1]);
    QCOMPARE(Contents(Bug + "/ok.dat"), before_[2]);
    QCOMPARE(Contents(Bug + "/bug.sim"), recording_);
    QVERIFY(!QFile::exists(NewFile()));
  }

  QString Root, Bug;

 private:
  QTemporaryDir dir_;
  QList<QByteArray> before_;
  QByteArray recording_;
};

// Waits until brixa-sim or the game made its temporary folder in `tmp`.
bool WaitForTempFolder(const QString& tmp) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 20000) {
    if (!QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()) return true;
    QThread::msleep(20);
  }
  return false;
}

}  // namespace

class ReplaySafetyTest : public QObject {
  Q_OBJECT

 private slots:
  // Each attack of a stranger's recording, through both replayers: refused at its line, and
  // no file outside the folder read or written.
  void attacksAreRefused_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<int>("line");
    const QByteArray play = "\nmenu Kim 1\nstart\ntick 3\n";
    const QByteArray peek = "\nmenu-end\nstart\nget Save.Slot[1].Name\nget Save.Slot[1].BossPicture\n";
    const QByteArray wipe =
        "\nmenu Kim 1\nstart\nset Save.Slot[1].Name \"\"\nset Save.Slot[2].Name \"\"\n"
        "dialog TFormOptions\n  click ButtonOK\nend\npress O\n";
    const struct {
      const char* Name;
      QByteArray Text;
      int Line;
    } attacks[] = {
        // Writing: the save file named anywhere.
        {"savefile absolute", "savefile @SECRET@" + play, 1},
        {"savefile climbing", "savefile ../../../secret.txt" + play, 1},
        {"savefile link out", "savefile link-out" + play, 1},
        {"savefile chain of links", "savefile chain" + play, 1},
        {"savefile new file", "savefile @NEW@" + play, 1},
        {"savefile the recording", "savefile bug.sim" + play, 1},
        {"savefile the real save", "savefile ../../.local/share/Brixa/Brixa.dat" + wipe, 1},
        {"savefile inside", "# only a copy is saved\nsavefile ok.dat" + play, 2},
        // Reading: a copy of any file taken as the save.
        {"savefrom absolute", "savefrom @SECRET@" + peek, 1},
        {"savefrom climbing", "savefrom ../../../secret.txt" + peek, 1},
        {"savefrom link out", "savefrom link-out" + peek, 1},
        {"savefrom chain of links", "savefrom chain" + peek, 1},
        {"savefrom through a linked folder", "savefrom dir-out/secret.txt" + peek, 1},
        {"savefrom climbing through a folder", "savefrom sub/../../../../secret.txt" + peek, 1},
        {"savefrom the real save", "savefrom @REAL@" + peek, 1},
        {"savefrom a pipe", "savefrom fifo" + peek, 1},
        {"savefrom a device", "savefrom zero" + peek, 1},
        {"savefrom a folder", "savefrom sub" + peek, 1},
        // Reading: a file picked in a file dialog.
        {"pick absolute", "pick @OUTSIDE_BMP@\nmenu Kim 1\nstart\n", 1},
        {"pick link out", "menu Kim 1\nstart\npick link-out\n", 3},
        {"pick the real save for the editor", "pick @REAL@\neditor\nclick ButtonLoad\n", 1},
    };
    for (const char* program : {"brixa-sim", "Brixa"})
      for (const auto& a : attacks)
        QTest::addRow("%s: %s", program, a.Name) << QString::fromLatin1(program) << a.Text << a.Line;
  }
  void attacksAreRefused() {
    QFETCH(QString, program);
    QFETCH(QByteArray, recording);
    QFETCH(int, line);
    Scene scene;
    const Outcome o = Replay(program, scene.Recording(recording), scene.Root);
    QVERIFY2(o.Finished, o.Err.constData());
    QCOMPARE(o.Status, 2);
    QVERIFY2(o.Err.startsWith("ERROR line " + QByteArray::number(line) + ": "), o.Err.constData());
    QVERIFY(!o.Out.contains(kSecret.left(6)) && !o.Err.contains(kSecret.left(6)));
    scene.VerifyUntouched();
  }

  // The boss picture a profile names is read only from beside the recording: one anywhere
  // else loads as no picture, as a missing file does.
  void bossPictureOnlyFromBeside_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("loads");
    const struct {
      const char* Picture;
      bool Loads;
    } pictures[] = {
        {"boss.bmp", true},
        {"sub/../boss.bmp", false},
        {"@OUTSIDE_BMP@", false},
        {"../../../outside.bmp", false},
        {"dir-out/outside.bmp", false},
    };
    for (const char* program : {"brixa-sim", "Brixa"})
      for (const auto& p : pictures)
        QTest::addRow("%s: %s", program, p.Picture) << QString::fromLatin1(program) << QByteArray(p.Picture) << p.Loads;
  }
  void bossPictureOnlyFromBeside() {
    QFETCH(QString, program);
    QFETCH(QByteArray, picture);
    QFETCH(bool, loads);
    Scene scene;
    const Outcome o = Replay(program,
                             scene.Recording("menu Kim 1\nstart\nset Save.Slot[1].BossChoice 3\n"
                                             "set Save.Slot[1].BossPicture \"" + picture + "\"\nbuild 10\n"
                                             "print AlienAkteX1\n"),
                             scene.Root);
    QVERIFY2(o.Status == 0, o.Err.constData());
    QCOMPARE(o.Out.contains(" file\n"), loads);
    scene.VerifyUntouched();
  }

  // What the recorder writes beside a recording is taken, also through a link inside.
  void filesBesideTheRecordingAreRead_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("brixa-sim") << QStringLiteral("brixa-sim");
    QTest::newRow("Brixa") << QStringLiteral("Brixa");
  }
  void filesBesideTheRecordingAreRead() {
    QFETCH(QString, program);
    Scene scene;
    for (const char* name : {"ok.dat", "link-in"}) {
      const Outcome o = Replay(program,
                               scene.Recording(QByteArray("savefrom ") + name +
                                               "\nmenu-end\nstart\nget Save.Slot[1].MaxLevel\n"
                                               "expect Save.Slot[1].MaxLevel 10\n"),
                               scene.Root);
      QVERIFY2(o.Status == 0, o.Err.constData());
    }
    scene.VerifyUntouched();
  }

  // The kept recordings of real play, replayed in replay mode from a folder holding them and
  // their copies: every check matches and the output is brixa-sim's own.
  void keptRecordingsReplay_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    for (const char* program : {"brixa-sim", "Brixa"})
      for (const char* name : {"record_level1", "record_level2"})
        QTest::addRow("%s: %s", program, name) << QString::fromLatin1(program) << QString::fromLatin1(name);
  }
  void keptRecordingsReplay() {
    QFETCH(QString, program);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString e2e = QStringLiteral(BRIXA_E2E_DIR);
    for (const QString& file : QDir(e2e + "/data").entryList(QDir::Files)) QFile::copy(e2e + "/data/" + file, dir.filePath(file));
    QFile::copy(e2e + '/' + name + ".sim", dir.filePath(name + ".sim"));
    const QByteArray before = Contents(dir.filePath(name + "-start.dat"));
    const Outcome o = Replay(program, dir.filePath(name + ".sim"), QDir::tempPath());
    QVERIFY2(o.Status == 0, o.Err.constData());
    QCOMPARE(o.Out, Contents(e2e + '/' + name + ".expected"));
    QCOMPARE(Contents(dir.filePath(name + "-start.dat")), before);
  }

  // A game that ended leaves the window of its replay showing the state it ended in: here
  // back in the start menu, which empties her hands, so no weapon and no count.
  void lastFrameShowsTheEndState() {
    QTemporaryDir dir;
    const QString e2e = QStringLiteral(BRIXA_E2E_DIR);
    QFile::copy(e2e + "/data/record_level2-start.dat", dir.filePath("record_level2-start.dat"));
    QFile::copy(e2e + "/record_level2.sim", dir.filePath("record_level2.sim"));
    const Outcome o = ReplayInWindow(dir.filePath("record_level2.sim"));
    QCOMPARE(o.Status, 0);
    QCOMPARE(o.LastFrame.size(), QSize(800, 800));
    const QRgb sky = o.LastFrame.pixel(400, 300);
    const struct {
      const char* What;
      QRect Area;
    } empty[] = {
        {"the count", QRect(700, 105, 90, 35)},
        {"the launcher before her", QRect(0, 420, 8, 14)},
    };
    for (const auto& e : empty)
      for (int y = e.Area.top(); y <= e.Area.bottom(); ++y)
        for (int x = e.Area.left(); x <= e.Area.right(); ++x)
          QVERIFY2(o.LastFrame.pixel(x, y) == sky, e.What);
  }

  // Anything but a regular file as the recording ends at once, with an error.
  void noRecordingEndsAtOnce_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("file");
    for (const char* program : {"brixa-sim", "Brixa"})
      for (const char* file : {"fifo", "zero", "link-out", "sub", "/proc/self/mem", "/proc/self/status", "big.sim"})
        QTest::addRow("%s: %s", program, file) << QString::fromLatin1(program) << QString::fromLatin1(file);
  }
  void noRecordingEndsAtOnce() {
    QFETCH(QString, program);
    QFETCH(QString, file);
    Scene scene;
    QFile big(scene.Bug + "/big.sim");
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(64) * 1024 * 1024 + 1));
    big.close();
    const QString path = file.startsWith('/') ? file : scene.Bug + '/' + file;
    QElapsedTimer clock;
    clock.start();
    const Outcome o = Replay(program, path, scene.Root);
    QVERIFY2(clock.elapsed() < 5000, "it waited");
    QCOMPARE(o.Status, 2);
    QVERIFY2(o.Err.startsWith("ERROR line 0: "), o.Err.constData());
    QVERIFY(o.Out.isEmpty());
    QVERIFY(!o.Err.contains(kSecret.left(6)));
  }

  // The window's replayer checks `tick N` as brixa-sim does, in a running game too.
  void tickCountsAreChecked_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("count");
    for (const char* start : {"menu-end", "menu Kim 1"})
      for (const char* count : {"abc", "-5", "999999999999", "2147483647", "10000001", "1 2"})
        QTest::addRow("%s, tick %s", start, count) << QByteArray(start) << QByteArray(count);
  }
  void tickCountsAreChecked() {
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, count);
    Scene scene;
    const QString recording = scene.Recording(start + "\nstart\ntick " + count + "\nget Energy\n");
    for (const QString& program : {QStringLiteral("brixa-sim"), QStringLiteral("Brixa")}) {
      const Outcome o = Replay(program, recording, scene.Root);
      QVERIFY2(o.Finished, qPrintable(program));
      QCOMPARE(o.Status, 2);
      QVERIFY2(o.Err.startsWith("ERROR line 3: tick takes a count"), o.Err.constData());
    }
  }

  // Under a file-size limit a save fails and says so; the program lives on and ends normally.
  void fileSizeLimitFailsTheSave_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("script");
    const QByteArray game = "menu Kim 1\nstart\nget Energy\n";
    const QByteArray editor = "editor\ntype ComboBoxName Kim\nleave ComboBoxName\nclose\n";
    QTest::newRow("brixa-sim, the game") << QStringLiteral(BRIXA_SIM) << QStringList{}
                                         << "savefile survivor.dat\n" + game;
    QTest::newRow("brixa-sim, the editor") << QStringLiteral(BRIXA_SIM) << QStringList{}
                                           << "savefile survivor.dat\n" + editor;
    // A replay saves into a new private copy (a copy of survivor.dat would not fit under
    // the limit).
    QTest::newRow("brixa-sim --replay") << QStringLiteral(BRIXA_SIM) << QStringList{QStringLiteral("--replay")} << game;
    QTest::newRow("Brixa --replay") << QStringLiteral(BRIXA_GAME) << QStringList{QStringLiteral("--replay")} << editor;
  }
  void fileSizeLimitFailsTheSave() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, script);
    Scene scene;
    // A save with no profile yet, 1056 bytes: a limit of 1024 cuts the new one off.
    QVERIFY(savefile::WriteSaveFile((scene.Bug + "/survivor.dat").toStdString(), savefile::TSaveData{}));
    const QByteArray survivor = Contents(scene.Bug + "/survivor.dat");
    Write(scene.Bug + "/bug.sim", script);
    QProcess p;
    p.setWorkingDirectory(scene.Bug);
    p.setProcessEnvironment(Offscreen());
    p.setChildProcessModifier([] {
      const rlimit limit{1024, 1024};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    p.start(program, arguments << QStringLiteral("bug.sim"));
    const Outcome o = Finish(p, 30000);
    QVERIFY2(o.Status == 0, o.Err.constData());
    QVERIFY2(o.Out.contains("MSG Info|Fehler beim Speichern.|OK"), o.Out.constData());
    QCOMPARE(Contents(scene.Bug + "/survivor.dat"), survivor);
    QCOMPARE(QDir(scene.Bug).entryList({QStringLiteral("*.tmp-*")}, QDir::Files), QStringList{});
  }

  // All three programs ignore the file-size signal from their start on.
  void everyProgramIgnoresTheFileSizeSignal_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("Brixa") << QStringLiteral(BRIXA_GAME);
    QTest::newRow("BrixaSave") << QStringLiteral(BRIXA_SAVE_EDITOR);
    QTest::newRow("brixa-sim") << QStringLiteral(BRIXA_SIM);
  }
  void everyProgramIgnoresTheFileSizeSignal() {
    QFETCH(QString, program);
    QTemporaryDir dir;
    QProcess p;
    p.setProcessEnvironment(Offscreen());
    const QStringList args = program == QLatin1String(BRIXA_SIM) ? QStringList{}
                                                                : QStringList{QStringLiteral("--savefile"), dir.filePath("Brixa.dat")};
    p.start(program, args);  // each waits: for the player, or brixa-sim for its script
    QVERIFY(p.waitForStarted());
    const QString status = QStringLiteral("/proc/%1/status").arg(p.processId());
    const qulonglong bit = 1ull << (SIGXFSZ - 1);
    bool ignored = false;
    QElapsedTimer clock;
    clock.start();
    while (!ignored && clock.elapsed() < 10000) {
      for (const QByteArray& line : Contents(status).split('\n'))
        if (line.startsWith("SigIgn:")) ignored = (line.mid(7).trimmed().toULongLong(nullptr, 16) & bit) != 0;
      if (!ignored) QThread::msleep(20);
    }
    p.kill();
    p.waitForFinished();
    QVERIFY(ignored);
  }

  // SIGINT and SIGTERM in the middle of a run: the temporary folders go, and so does a
  // temporary file of the save file.
  void stopSignalsLeaveNothing_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("signal");
    const QByteArray play = "menu Kim 1\nstart\ntick 10000000\ntick 10000000\n";
    for (const int signal : {SIGINT, SIGTERM}) {
      const char* name = signal == SIGINT ? "SIGINT" : "SIGTERM";
      QTest::addRow("brixa-sim, %s", name) << QStringLiteral(BRIXA_SIM) << QStringList{} << play << signal;
      QTest::addRow("brixa-sim, named save file, %s", name)
          << QStringLiteral(BRIXA_SIM) << QStringList{} << "savefile named/Brixa.dat\n" + play << signal;
      QTest::addRow("brixa-sim --replay, %s", name)
          << QStringLiteral(BRIXA_SIM) << QStringList{QStringLiteral("--replay")} << play << signal;
      QTest::addRow("Brixa --replay, %s", name)
          << QStringLiteral(BRIXA_GAME) << QStringList{QStringLiteral("--replay")} << play << signal;
    }
  }
  void stopSignalsLeaveNothing() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, script);
    QFETCH(int, signal);
    Scene scene;
    const QString tmp = scene.Root + "/tmp";
    QDir().mkpath(tmp);
    QDir().mkpath(scene.Bug + "/named");
    Write(scene.Bug + "/bug.sim", script);
    QProcess p;
    p.setWorkingDirectory(scene.Bug);
    p.setProcessEnvironment(Offscreen(tmp));
    p.start(program, arguments << QStringLiteral("bug.sim"));
    const bool named = script.startsWith("savefile");
    if (named) {
      // A save cut short: what the kill finds beside the save file.
      QElapsedTimer clock;
      clock.start();
      while (!QFile::exists(scene.Bug + "/named/Brixa.dat") && clock.elapsed() < 20000) QThread::msleep(20);
      Write(scene.Bug + "/named/Brixa.dat.tmp-Abc123", "halb");
    } else {
      QVERIFY(WaitForTempFolder(tmp));
    }
    QThread::msleep(200);
    ::kill(pid_t(p.processId()), signal);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    if (named) QCOMPARE(QDir(scene.Bug + "/named").entryList(QDir::Files), QStringList{QStringLiteral("Brixa.dat")});
  }

  // A save cut short by a kill before this change left its temporary file: the next start
  // of brixa-sim on that save file removes it, as the game does.
  void leftoversGoAtTheNextStart() {
    Scene scene;
    QDir().mkpath(scene.Bug + "/named");
    QFile::copy(Scene::Data("every_level.dat"), scene.Bug + "/named/Brixa.dat");
    Write(scene.Bug + "/named/Brixa.dat.tmp-Xy7Zq0", "halb");
    Write(scene.Bug + "/bug.sim", "savefile named/Brixa.dat\nmenu-end\nstart\n");
    const Outcome o = RunSim({QStringLiteral("bug.sim")}, scene.Bug);
    QCOMPARE(o.Status, 0);
    QCOMPARE(QDir(scene.Bug + "/named").entryList(QDir::Files), QStringList{QStringLiteral("Brixa.dat")});
  }
};

QTEST_MAIN(ReplaySafetyTest)
#include "replay_safety_test.moc"
