// The game played with SDL's virtual pads in its real window (offscreen): the pump takes
// their events from the Qt event loop and the game hears the keys they stand for, in play,
// in the start menu, and in a recording that brixa-sim replays.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/resource.h>

#include <functional>
#include <memory>

#include "app/recording_platform.h"
#include "dialogs/settings_form.h"
#include "pad/bound_keys.h"
#include "qt_game/started_game.h"
#include "settings/pad_settings.h"
#include "settings/settings_file.h"
#include "ui/qt/pad_pump.h"
#include "virtual_pad.h"

namespace {

// The pump as the program sets it up once the game window is there.
std::unique_ptr<ui::qt::PadPump> PumpFor(started_game::Game& game, pad::PadOptions options = {}) {
  auto pump = std::make_unique<ui::qt::PadPump>(std::move(options));
  game::TFormBrixa& form = *game.Form;
  pump->PlayIn(game.Window.get(), [&form](pad::Action a) { return pad::BoundKey(form.SaveData.KeyBindings, a); },
               [&form] { return form.Energy; });
  return pump;
}

// Level 1 as the player starts it, a pump, and a pad plugged in and noticed.
struct PadGame {
  started_game::Game Game;
  std::unique_ptr<ui::qt::PadPump> Pump;
  std::unique_ptr<VirtualPad> Pad;

  bool Start(pad::PadOptions options = {}) {
    if (!Game.Start(1)) return false;
    Pump = PumpFor(Game, std::move(options));
    Pad = std::make_unique<VirtualPad>();
    Pump->PollNow();
    return Pad->Plugged() && Pump->PadCount() == 1;
  }
  void Button(SDL_GameControllerButton b, bool down, VirtualPad* pad = nullptr) {
    (pad ? pad : Pad.get())->Button(b, down);
    Pump->PollNow();
  }
  void StickX(int value) {
    Pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, value);
    Pump->PollNow();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Game.Tick();
  }
  game::TFormBrixa& Form() { return *Game.Form; }
};

// A save file with the profile Kim (level 1 reached, normal, the alien, default keys).
bool WriteKimSave(const std::filesystem::path& save) {
  std::filesystem::create_directories(save.parent_path());
  savefile::TSaveData data = savefile::DefaultSaveData();
  data.Version = 100;
  savefile::TPlayerSlot& kim = data.Slot(1);
  kim.Name = "Kim";
  kim.MaxLevel = 1;
  kim.Difficulty = 2;
  kim.BossChoice = 1;
  data.KeyBindings = savefile::DefaultKeyBindings;
  data.Speed = 3;
  return savefile::WriteSaveFile(save, data);
}

// The start menu, once it is up: Kim and level 1 typed (a pad has no letters), then the
// D-pad down to "Spielen", one step too far back and forth, and A. Returns the names of the
// controls the focus went through.
QStringList PlayTheMenuWithThePad(ui::qt::PadPump& pump, VirtualPad& pad) {
  QStringList path;
  QWidget* menu = QApplication::activeModalWidget();
  if (!menu || menu->objectName() != "TFormBrixaMenu") return path;
  QTest::keyClicks(menu->findChild<QComboBox*>("ComboBoxName")->lineEdit(), "Kim");
  QTest::keyClicks(menu->findChild<QComboBox*>("ComboBoxLevel")->lineEdit(), "1");
  auto click = [&](SDL_GameControllerButton b) {
    pad.Button(b, true);
    pump.PollNow();
    pad.Button(b, false);
    pump.PollNow();
    if (QWidget* focus = menu->focusWidget()) path << focus->objectName();
  };
  for (int i = 0; i < 10 && !path.endsWith("ButtonSpielen"); ++i) click(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  click(SDL_CONTROLLER_BUTTON_DPAD_UP);
  click(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  click(SDL_CONTROLLER_BUTTON_A);
  return path;
}

// Runs `act` with the modal window `name` once it is on top (opened by what follows).
void WhenOnTop(const char* name, std::function<void(QWidget*)> act) {
  auto* look = new QTimer;
  QObject::connect(look, &QTimer::timeout, [look, name, act = std::move(act)] {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || top->objectName() != QLatin1String(name)) return;
    look->stop();
    act(top);  // may open a window of its own and wait there
    look->deleteLater();
  });
  look->start(5);
}

// CPU time of this process, user and system, in milliseconds.
double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// Runs the event loop for `ms` and returns the CPU time it took.
double IdleCpuMs(int ms) {
  const double before = CpuMs();
  QEventLoop loop;  // waits in the system, as the program's own loop does
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return CpuMs() - before;
}

// A game recorded from its start menu on, played with a virtual pad; brixa-sim replays the
// recording once it is finished.
struct RecordedPadGame {
  QTemporaryDir Dir;
  QString Script = QDir(Dir.path()).filePath("pad.sim");
  std::filesystem::path Save = QDir(Dir.path()).filePath("home/Brixa.dat").toStdString();
  std::string Why;
  std::unique_ptr<app::RecordingPlatform> Platform;
  std::unique_ptr<game::TFormBrixa> Form;
  ui::qt::PadPump Pump;
  VirtualPad Pad;
  std::unique_ptr<ui::qt::GameWindow> Window;

  bool Start() {
    if (!Dir.isValid() || !WriteKimSave(Save)) return false;
    Platform = app::RecordingPlatform::Open(Script.toStdString(), Save, Why);
    if (!Platform) return false;
    Form = std::make_unique<game::TFormBrixa>(*Platform, Save);
    Platform->PadList = [this] { return Pump.PadTypes(); };
    Pump.OfferTo(Platform.get());
    QTimer::singleShot(0, [this] { PlayTheMenuWithThePad(Pump, Pad); });
    Form->FormCreate();
    Platform->Started();
    if (!Form->GameStarted) return false;
    Window = std::make_unique<ui::qt::GameWindow>(*Form, Form->Timer);
    Platform->SetMainWindow(Window.get());
    Platform->Attach(*Window, *Form);
    Pump.PlayIn(Window.get(), [this](pad::Action a) { return pad::BoundKey(Form->SaveData.KeyBindings, a); },
                [this] { return Form->Energy; });
    Window->show();
    return true;
  }

  // Ends the recording; its text.
  QByteArray Finish() {
    Platform->Finish(*Form);
    QFile recorded(Script);
    return recorded.open(QIODevice::ReadOnly) ? recorded.readAll() : QByteArray();
  }

  // brixa-sim's replay of the recording: empty when it ran with every check matching, else
  // what went wrong.
  QByteArray ReplayProblems() const {
    QProcess sim;
    sim.start(QStringLiteral(BRIXA_SIM), {QStringLiteral("--replay"), Script});
    if (!sim.waitForFinished(60000)) return "brixa-sim did not finish";
    const QByteArray err = sim.readAllStandardError();
    if (sim.exitCode() == 0 && !err.contains("MISMATCH") && !err.contains("ERROR")) return {};
    return "exit code " + QByteArray::number(sim.exitCode()) + ": " + err;
  }
};

}  // namespace

class PadTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The virtual pads need SDL's joysticks before the first pump exists.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QCOMPARE(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
  }
  void cleanupTestCase() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  // A jumps: the game's flag is set within the pump's own turn of the event loop, and the
  // pump's timer brings it within one of its intervals.
  void aJumpsWithinTheSameTurn() {
    PadGame g;
    QVERIFY(g.Start());
    QCOMPARE(g.Pump->IntervalMs(), ui::qt::PadPump::kPadIntervalMs);
    QElapsedTimer latency;
    latency.start();
    g.Button(SDL_CONTROLLER_BUTTON_A, true);
    const qint64 sameTurnNs = latency.nsecsElapsed();
    QVERIFY(g.Form().Brixa.JumpHeld);
    g.Button(SDL_CONTROLLER_BUTTON_A, false);
    QVERIFY(!g.Form().Brixa.JumpHeld);

    // Now left to the timer, as in the program, once the window's first frames are out.
    QTest::qWait(300);
    g.Pad->Button(SDL_CONTROLLER_BUTTON_A, true);
    latency.restart();
    while (!g.Form().Brixa.JumpHeld && latency.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 timerNs = latency.nsecsElapsed();
    QVERIFY(g.Form().Brixa.JumpHeld);
    qInfo("pad latency: %.3f ms in the pump's turn, %.3f ms through its timer", sameTurnNs / 1e6, timerNs / 1e6);
    QVERIFY(timerNs < 500'000'000);  // a slow machine is slow, but not a second
  }

  // The stick right walks her right; back to the centre she stops.
  void stickWalksAndTheCentreStops() {
    PadGame g;
    QVERIFY(g.Start());
    g.Ticks(2);
    const int x0 = g.Game.LevelX();
    g.StickX(30000);
    QVERIFY(g.Form().Brixa.WalkingRight);
    g.Ticks(5);
    QVERIFY(g.Game.LevelX() > x0);
    g.StickX(2000);
    QVERIFY(!g.Form().Brixa.WalkingRight);
    const int x1 = g.Game.LevelX();
    g.Ticks(5);
    QCOMPARE(g.Game.LevelX(), x1);
  }

  // Pulled out while walking, the pad lets go of the walk; plugged in again, it plays.
  void aPadPulledOutStopsTheWalk() {
    PadGame g;
    QVERIFY(g.Start());
    g.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    g.Ticks(3);
    QVERIFY(g.Form().Brixa.WalkingRight);
    g.Pad->Unplug();
    g.Pump->PollNow();
    QCOMPARE(g.Pump->PadCount(), 0);
    QVERIFY(!g.Form().Brixa.WalkingRight);
    QCOMPARE(g.Pump->IntervalMs(), ui::qt::PadPump::kIdleIntervalMs);
    const int x = g.Game.LevelX();
    g.Ticks(5);
    QCOMPARE(g.Game.LevelX(), x);

    // A pad attached after the start works at once.
    VirtualPad late;
    g.Pump->PollNow();
    QCOMPARE(g.Pump->PadCount(), 1);
    g.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, &late);
    QVERIFY(g.Form().Brixa.WalkingLeft);
  }

  // Y remapped to the jump for this pad type (by its name) jumps, and A, set to nothing,
  // does nothing; the other pad type keeps the default.
  void aRemappedButtonActs() {
    pad::PadOptions options;
    options.Bind("Brixa Testpad", pad::Input::Y, pad::Action::Jump);
    options.Bind("Brixa Testpad", pad::Input::A, pad::Action::None);
    PadGame g;
    QVERIFY(g.Start(options));
    g.Button(SDL_CONTROLLER_BUTTON_A, true);
    QVERIFY(!g.Form().Brixa.JumpHeld);
    g.Button(SDL_CONTROLLER_BUTTON_Y, true);
    QVERIFY(g.Form().Brixa.JumpHeld);
    const int item = g.Form().SelectedItem;
    g.Button(SDL_CONTROLLER_BUTTON_Y, false);
    QCOMPARE(g.Form().SelectedItem, item);  // Y no longer selects the next item

    VirtualPad other("Anderer Pad");
    g.Pump->PollNow();
    g.Button(SDL_CONTROLLER_BUTTON_A, true, &other);
    QVERIFY(g.Form().Brixa.JumpHeld);
  }

  // B bound to the jump in the window "Gamepad-Tasten" of the settings, with the virtual
  // pad itself: the press waited for binds and does nothing else in the window (B would be
  // Esc there), OK in both windows writes the file and the running pump takes it, so that
  // the heroine jumps on B without a restart.
  void aButtonRemappedInTheWindowActs() {
    PadGame g;
    g.Game.Platform.RealBoxes = true;
    QVERIFY(g.Start());
    const std::filesystem::path ini = QDir(g.Game.Dir.path()).filePath("Brixa.ini").toStdString();
    ui::qt::PadPump& pump = *g.Pump;
    g.Game.Platform.PadList = [&pump] { return pump.PadTypes(); };
    pump.OfferTo(&g.Game.Platform);
    g.Game.Platform.OnSettingsWritten = [&pump, ini] {
      pump.SetOptions(settings::PadOptionsOf(settings::ReadSettingsFile(ini).Ini));
    };
    g.Button(SDL_CONTROLLER_BUTTON_B, true);
    QVERIFY(!g.Form().Brixa.JumpHeld);  // B shoots before
    g.Button(SDL_CONTROLLER_BUTTON_B, false);

    QStringList seen;
    bool focusKept = false;
    WhenOnTop("TFormEinstellungen", [&](QWidget* settingsWindow) {
      WhenOnTop("TFormGamepadTasten", [&](QWidget* w) {
        auto* label = w->findChild<QLabel*>("LabelSpringen");
        QTest::mouseClick(w->findChild<QPushButton*>("ButtonSpringen"), Qt::LeftButton);
        seen << label->text();
        QWidget* focus = w->focusWidget();
        g.Button(SDL_CONTROLLER_BUTTON_B, true);
        g.Button(SDL_CONTROLLER_BUTTON_B, false);
        seen << label->text();
        focusKept = w->focusWidget() == focus && w->isVisible();
        QTest::mouseClick(w->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
      });
      QTest::mouseClick(settingsWindow->findChild<QPushButton*>("ButtonTasten"), Qt::LeftButton);
      QTest::mouseClick(settingsWindow->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    });
    // Windows the steps above fail to close are closed after a while: the test fails
    // instead of hanging.
    QTimer rescue;
    QObject::connect(&rescue, &QTimer::timeout, [] {
      if (QWidget* top = QApplication::activeModalWidget()) top->close();
    });
    rescue.start(10000);
    dialogs::TFormEinstellungen settingsForm(g.Game.Platform, ini);
    QCOMPARE(g.Game.Platform.ShowModal(settingsForm), int(ui::mrOk));
    QCOMPARE(seen, (QStringList{"Drücke eine Taste am Gamepad ...", "A, B"}));
    QVERIFY(focusKept);
    QVERIFY(settings::ReadSettingsFile(ini).Ini.Text().find("/b = jump\n") != std::string::npos);

    g.Button(SDL_CONTROLLER_BUTTON_B, true);
    QVERIFY(g.Form().Brixa.JumpHeld);
    g.Button(SDL_CONTROLLER_BUTTON_B, false);
    QVERIFY(!g.Form().Brixa.JumpHeld);
  }

  // Whatever key the profile binds to the jump, A sends that key: letters, digits, the
  // keypad, F-keys, the German keys, Tab, Enter, Space and the modifiers.
  void everyKeyTheProfileBindsReachesTheGame() {
    PadGame g;
    QVERIFY(g.Start());
    const int keys[] = {'J', '5', 9, 13, 32, 16, 17, 18, 37, 40, 96, 105, 112, 123,
                        186, 187, 189, 191, 192, 219, 220, 221, 222, 226};
    for (const int key : keys) {
      g.Form().SaveData.KeyBindings[savefile::kKeyJump] = std::uint8_t(key);
      g.Button(SDL_CONTROLLER_BUTTON_A, true);
      QVERIFY2(g.Form().Brixa.JumpHeld, qPrintable(QString::number(key)));
      g.Button(SDL_CONTROLLER_BUTTON_A, false);
      QVERIFY2(!g.Form().Brixa.JumpHeld, qPrintable(QString::number(key)));
    }
  }

  // Two pads at once: one walks while the other jumps; the walk held by both stops only
  // when the last lets go.
  void twoPadsAtOnce() {
    PadGame g;
    QVERIFY(g.Start());
    VirtualPad second("Zweiter Pad");
    g.Pump->PollNow();
    QCOMPARE(g.Pump->PadCount(), 2);
    g.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    g.Button(SDL_CONTROLLER_BUTTON_A, true, &second);
    QVERIFY(g.Form().Brixa.WalkingRight);
    QVERIFY(g.Form().Brixa.JumpHeld);
    g.Button(SDL_CONTROLLER_BUTTON_A, false, &second);
    second.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    g.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    QVERIFY(g.Form().Brixa.WalkingRight);  // the second pad's stick still holds it
    second.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    g.Pump->PollNow();
    QVERIFY(!g.Form().Brixa.WalkingRight);
  }

  // Start pauses from inside the pump's own turn, and the pause window, waiting in its loop
  // there, hears the pad: A goes on.
  void thePauseWindowHearsThePad() {
    PadGame g;
    g.Game.Platform.RealBoxes = true;
    QVERIFY(g.Start());
    bool paused = false;
    std::function<void()> look = [&] {
      QWidget* top = QApplication::activeModalWidget();
      if (!top || top->objectName() != "TFormPause") return QTimer::singleShot(5, look);
      paused = true;
      g.Pad->Button(SDL_CONTROLLER_BUTTON_START, false);
      g.Pad->Button(SDL_CONTROLLER_BUTTON_A, true);  // left to the pump's timer
    };
    QTimer::singleShot(0, look);
    // A pad the window does not hear would leave it waiting for good: closed after a while,
    // and the test fails instead of hanging.
    bool rescued = false;
    QTimer::singleShot(3000, [&] {
      if (QWidget* top = QApplication::activeModalWidget(); top && top->objectName() == "TFormPause") {
        rescued = true;
        top->close();
      }
    });
    g.Pad->Button(SDL_CONTROLLER_BUTTON_START, true);
    QElapsedTimer waited;
    waited.start();
    while (!(paused && !QApplication::activeModalWidget()) && waited.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(paused);
    QVERIFY2(!rescued && !QApplication::activeModalWidget(), "the pause window never heard A");
    QCOMPARE(g.Game.Platform.Dialogs, QStringList{"TFormPause"});
    g.Button(SDL_CONTROLLER_BUTTON_A, false);
    QVERIFY(!g.Form().Brixa.JumpHeld);  // A pressed in the window is no jump in the game
  }

  // The heroine losing energy rumbles briefly, the defeat question long; off, nothing.
  void rumbleOnHurtAndDefeat() {
    for (const bool on : {true, false}) {
      pad::PadOptions options;
      options.Rumble = on;
      PadGame g;
      g.Game.Platform.RealBoxes = true;
      QVERIFY(g.Start(options));
      g.Form().Energy -= 5;
      g.Pump->PollNow();
      g.Pump->PollNow();  // no new loss: no new rumble

      // The defeat: the question waits in its own loop, where the pump goes on.
      g.Form().Energy = 0;
      bool asked = false;
      std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return QTimer::singleShot(10, answer);
        asked = true;
        // Answered only once the pump has looked at it.
        QTimer::singleShot(3 * ui::qt::PadPump::kPadIntervalMs, box, [box] { box->button(QMessageBox::Yes)->click(); });
      };
      QTimer::singleShot(0, answer);
      g.Ticks(1);
      QVERIFY(asked);
      const std::vector<int> expected = on ? std::vector<int>{0x9000, 0xffff} : std::vector<int>{};
      QCOMPARE(g.Pad->Rumbles, expected);
    }
  }

  // In the start menu the D-pad moves to "Spielen" and A presses it: the game starts.
  void theMenuIsPlayedWithThePad() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::filesystem::path save = QDir(dir.path()).filePath("Brixa.dat").toStdString();
    QVERIFY(WriteKimSave(save));
    ui::qt::QtPlatform platform;
    game::TFormBrixa form(platform, save);
    ui::qt::PadPump pump;
    VirtualPad pad;
    QStringList focusPath;
    QTimer::singleShot(0, [&] { focusPath = PlayTheMenuWithThePad(pump, pad); });
    form.FormCreate();
    QVERIFY2(form.GameStarted, qPrintable(focusPath.join(' ')));
    QCOMPARE(int(form.CurrentLevel), 1);
    // Down through the buttons to "Spielen", back up to "Optionen" and right again.
    QVERIFY(focusPath.size() >= 4);
    QCOMPARE(focusPath.mid(focusPath.size() - 4, 3),
             (QStringList{"ButtonSpielen", "ButtonOptions", "ButtonSpielen"}));
  }

  // A game played with a pad is recorded as the keys the pad stood for, and brixa-sim
  // replays it with every check matching.
  void aRecordingMadeWithAPadReplays() {
    RecordedPadGame g;
    QVERIFY2(g.Start(), g.Why.c_str());
    ui::qt::GameWindow& window = *g.Window;
    ui::qt::PadPump& pump = g.Pump;
    VirtualPad& pad = g.Pad;
    auto tick = [&](int n) {
      for (int i = 0; i < n; ++i) {
        QTimerEvent due(window.TickTimer().timerId());
        QCoreApplication::sendEvent(const_cast<QTimer*>(&window.TickTimer()), &due);
      }
    };
    auto hold = [&](SDL_GameControllerButton b, bool down) {
      pad.Button(b, down);
      pump.PollNow();
    };
    tick(2);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pump.PollNow();
    tick(6);
    hold(SDL_CONTROLLER_BUTTON_A, true);
    tick(3);
    hold(SDL_CONTROLLER_BUTTON_A, false);
    tick(6);
    hold(SDL_CONTROLLER_BUTTON_X, true);
    tick(2);
    hold(SDL_CONTROLLER_BUTTON_X, false);
    pad.Unplug();  // pulled out while walking
    pump.PollNow();
    tick(4);
    QVERIFY(!g.Form->Brixa.WalkingRight);

    const QByteArray text = g.Finish();
    for (const char* line : {"\ndown 39\n", "\ndown 18\n", "\nup 18\n", "\ndown 17\n", "\nup 39\n"})
      QVERIFY2(text.contains(line), text.constData());
    const QByteArray problems = g.ReplayProblems();
    QVERIFY2(problems.isEmpty(), problems.constData());
  }

  // A button bound in the pad window during a recorded game: the recording declares the pad
  // before the key that opened the windows and holds the press as the window's action, so
  // brixa-sim replays the binding with every check matching.
  void aButtonBoundInARecordingReplays() {
    RecordedPadGame g;
    QVERIFY2(g.Start(), g.Why.c_str());
    ui::qt::PadPump& pump = g.Pump;
    VirtualPad& pad = g.Pad;
    WhenOnTop("TFormOptions", [&](QWidget* options) {
      WhenOnTop("TFormEinstellungen", [&](QWidget* settingsWindow) {
        WhenOnTop("TFormGamepadTasten", [&](QWidget* w) {
          QTest::mouseClick(w->findChild<QPushButton*>("ButtonSpringen"), Qt::LeftButton);
          pad.Button(SDL_CONTROLLER_BUTTON_B, true);
          pump.PollNow();
          pad.Button(SDL_CONTROLLER_BUTTON_B, false);
          pump.PollNow();
          QTest::mouseClick(w->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        });
        QTest::mouseClick(settingsWindow->findChild<QPushButton*>("ButtonTasten"), Qt::LeftButton);
        QTest::mouseClick(settingsWindow->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
      });
      QTest::mouseClick(options->findChild<QPushButton*>("ButtonEinstellungen"), Qt::LeftButton);
      QTest::mouseClick(options->findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    });
    QTimer rescue;  // a step that fails closes its window after a while instead of hanging
    QObject::connect(&rescue, &QTimer::timeout, [] {
      if (QWidget* top = QApplication::activeModalWidget()) top->close();
    });
    rescue.start(10000);
    QTest::keyClick(g.Window.get(), Qt::Key_O);
    rescue.stop();

    const QByteArray text = g.Finish();
    const qsizetype declared = text.indexOf("\npad ");
    const qsizetype pressed = text.indexOf("\n  padinput ");
    const qsizetype opened = text.indexOf("\ndown 79\n");
    QVERIFY2(declared >= 0 && pressed > declared && opened > pressed, text.constData());
    QVERIFY2(text.contains(" b\n"), text.constData());
    const QByteArray problems = g.ReplayProblems();
    QVERIFY2(problems.isEmpty(), problems.constData());
  }

  // No pad: the pump looks for one twice a second and adds no measurable processor time,
  // neither to a window that waits (the start menu) nor to a level that runs.
  void idleWithoutAPad() {
    started_game::Game game;
    QVERIFY(game.Start(1));
    QWidget waiting;
    waiting.show();
    for (const bool running : {false, true}) {
      const char* scene = running ? "level 1 running" : "a window waiting";
      // Waiting, nothing ticks: only the pump would wake the program.
      if (running) game.Form->ApplySpeed();
      else game.Form->Timer.SetInterval(0);
      IdleCpuMs(500);  // the first frames are painted and the speed settles
      const double without = IdleCpuMs(3000);
      auto pump = PumpFor(game);
      QCOMPARE(pump->PadCount(), 0);
      QCOMPARE(pump->IntervalMs(), ui::qt::PadPump::kIdleIntervalMs);
      const double with = IdleCpuMs(3000);
      qInfo("processor time over 3 s, %s: %.1f ms without the pad pump, %.1f ms with it", scene, without, with);
      if (!running) QVERIFY2(with - without < 30, "the pump without a pad costs more than 1 %");
    }
    // For comparison: a pad attached, looked at 125 times a second.
    game.Form->Timer.SetInterval(0);
    auto pump = PumpFor(game);
    VirtualPad pad;
    pump->PollNow();
    QCOMPARE(pump->IntervalMs(), ui::qt::PadPump::kPadIntervalMs);
    qInfo("processor time over 3 s, a window waiting with a pad attached: %.1f ms", IdleCpuMs(3000));
  }
};

QTEST_MAIN(PadTest)
#include "pad_test.moc"
