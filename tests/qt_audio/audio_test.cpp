// The game's sound through SDL's audio in the real game window. SDL's disk driver writes what
// a sound card would play into a file, in real time: a shot asked for by the game is found
// there, sample for sample, no later than 30 ms after the event. Without any audio device
// the game starts and plays, silently.

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "audio/game_sound.h"
#include "qt_game/started_game.h"
#include "sound/bank.h"
#include "sound/synth.h"

namespace {

// The floats the disk driver has written so far.
std::vector<float> Written(const QString& file) {
  std::ifstream in(file.toStdString(), std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

std::size_t FirstSound(const std::vector<float>& s, std::size_t from) {
  for (std::size_t i = from; i < s.size(); ++i)
    if (std::abs(s[i]) > 1e-6f) return i;
  return s.size();
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A started game whose sound goes to SDL's disk driver, writing into a file of its own.
struct GameOnDisk {
  QTemporaryDir Dir;
  QString File = Dir.filePath(QStringLiteral("out.raw"));
  started_game::Game Game;
  std::unique_ptr<audio::GameSound> Sound;

  bool Start() {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", File.toLocal8Bit().constData(), 1);
    if (!Game.Start(1)) return false;
    Sound = std::make_unique<audio::GameSound>(Game.Platform, Game.Form->Timer);
    return Sound->Output().Playing();
  }
  std::vector<float> Written() const { return ::Written(File); }
};

}  // namespace

class AudioTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    ::unsetenv("AUDIODEV");
  }

  void aShotIsHeardWithin30Milliseconds() {
    GameOnDisk g;
    QVERIFY(g.Start());
    const audio::SdlOutput& output = g.Sound->Output();
    QCOMPARE(output.BufferFrames(), audio::SdlOutput::kBufferFrames);
    Sleep(100);  // the driver is writing silence at its pace

    const std::size_t before = g.Written().size();
    QVERIFY(before > 0);
    g.Game.Platform.PlaySound(ui::Sound::PistolShot);  // as the game logic calls it
    const std::vector<float> shot = sound::RenderBank()[std::size_t(ui::Sound::PistolShot)].Samples;
    const int shotMs = int(1000 * shot.size() / sound::kSampleRate);
    Sleep(shotMs + 200);
    const std::vector<float> out = g.Written();
    QCOMPARE(FirstSound(out, 0), FirstSound(out, before));  // silence up to the event

    // The shot's own samples, from its start on.
    const std::size_t lead = FirstSound(shot, 0);
    const std::size_t found = FirstSound(out, before);
    QVERIFY2(found < out.size(), "the shot never came");
    const std::size_t start = found - lead;
    QVERIFY(start + shot.size() <= out.size());
    for (std::size_t i = 0; i < shot.size(); ++i)
      QVERIFY2(std::abs(out[start + i] - shot[i]) < 1e-6f, qPrintable(QString("sample %1").arg(i)));

    // The frames written after the event until the shot began, as time of the stream.
    const double latencyMs = 1000.0 * double(start - before) / sound::kSampleRate;
    qInfo("event to first sample: %.1f ms (buffer %d frames, %.1f ms)", latencyMs, output.BufferFrames(),
          1000.0 * output.BufferFrames() / sound::kSampleRate);
    QVERIFY2(latencyMs <= 30.0, qPrintable(QString::number(latencyMs)));
  }

  // The game stands (its timer stops, as a pause or a dialog stops it): the flame's loop falls
  // silent and a shot is not heard; when the timer runs again the flame burns on.
  void aStandingGameIsSilent() {
    GameOnDisk g;
    QVERIFY(g.Start());
    started_game::Game& game = g.Game;
    const int interval = game.Form->Timer.Interval();
    QVERIFY(interval > 0);

    game.Platform.PlaySound(ui::Sound::FlameStart);
    Sleep(100);
    const std::size_t stood = g.Written().size();
    game.Form->Timer.SetInterval(0);
    game.Platform.PlaySound(ui::Sound::PistolShot);
    Sleep(150);
    std::vector<float> out = g.Written();
    QVERIFY(FirstSound(out, 0) < stood);
    // What was mixed before the stop may still be on its way, and the flame fades out.
    const std::size_t quiet = stood + 2 * audio::SdlOutput::kBufferFrames + sound::Mixer::kStopFrames;
    QVERIFY(out.size() > quiet);
    QCOMPARE(FirstSound(out, quiet), out.size());

    const std::size_t resumed = out.size();
    game.Form->Timer.SetInterval(interval);
    Sleep(100);
    out = g.Written();
    QVERIFY(FirstSound(out, resumed) < out.size());
  }

  // No driver at all, and ALSA asked for a device it does not have (it says so on standard
  // error, where a player would see it): silence, and not a word.
  void withoutAnAudioDeviceTheGameStartsAndPlays_data() {
    QTest::addColumn<QByteArray>("driver");
    QTest::addColumn<QByteArray>("device");
    QTest::newRow("no driver") << QByteArray("no-such-driver") << QByteArray();
    QTest::newRow("no device") << QByteArray("alsa") << QByteArray("no-such-device");
  }
  void withoutAnAudioDeviceTheGameStartsAndPlays() {
    QFETCH(QByteArray, driver);
    QFETCH(QByteArray, device);
    ::setenv("SDL_AUDIODRIVER", driver.constData(), 1);
    if (!device.isEmpty()) ::setenv("AUDIODEV", device.constData(), 1);
    started_game::Game game;
    QVERIFY(game.Start(1));
    QTemporaryDir dir;
    const QString said = dir.filePath(QStringLiteral("stderr.txt"));
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(said.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(saved >= 0 && file >= 0);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    auto sound = std::make_unique<audio::GameSound>(game.Platform, game.Form->Timer);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    QVERIFY(!sound->Output().Playing());
    QFile text(said);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(text.readAll()), QString());
    const int x = game.LevelX();
    game.Press(Qt::Key_Right);
    game.Platform.PlaySound(ui::Sound::Jump);
    for (int i = 0; i < 10; ++i) QVERIFY(game.Tick());
    game.Release(Qt::Key_Right);
    QVERIFY(game.LevelX() > x);
    QVERIFY(game.Window->isVisible());
  }
};

QTEST_MAIN(AudioTest)
#include "audio_test.moc"
