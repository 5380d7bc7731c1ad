// Brixa: the game. The start menu runs inside the game form's start-up, before the game
// window exists; the window is made only when there is a game to show.

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include <memory>

#include "app/command_line.h"
#include "app/file_size_signal.h"
#include "app/recording_platform.h"
#include "app/replay_window.h"
#include "app/temp_cleanup.h"

#include "app/save_location.h"
#include "app/settings_location.h"
#include "audio/game_sound.h"
#include "sound/wav.h"
#include "dialogs/key_config_form.h"
#include "game/brixa_form.h"
#include "game/dialog_context_of.h"
#include "pad/bound_keys.h"
#include "settings/pad_settings.h"
#include "settings/settings_file.h"
#include "settings/settings_place.h"
#include "settings/sound_settings.h"
#include "ui/qt/game_window.h"
#include "ui/qt/pad_pump.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/translations.h"

namespace {

app::CommandLine Parse(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return app::ParseCommandLine(args);
}

// Help and version need no screen; a refused command line is reported once Qt has taken
// its own options (-platform and the like) out of it.
bool Answered(const app::CommandLine& line, int& status) {
  switch (line.What) {
    case app::CommandLine::Action::Help: std::fputs(app::UsageText("Brixa").c_str(), stdout); break;
    case app::CommandLine::Action::Version: std::fputs(app::VersionText(BRIXA_VERSION).c_str(), stdout); break;
    case app::CommandLine::Action::ExportSounds:
      if (const std::string why = sound::ExportSounds(line.ExportSoundsTo); !why.empty()) {
        std::fprintf(stderr, "Brixa: %s\n", why.c_str());
        status = 1;
        return true;
      }
      break;
    default: return false;
  }
  status = 0;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  app::IgnoreFileSizeSignal();
  // The save file's option is the same for both programs; it is taken out first.
  const app::SaveFileOption saveFile = app::TakeSaveFileOption(argc, argv);
  if (!saveFile.Error.empty()) {
    std::fprintf(stderr, "Brixa: %s\n", saveFile.Error.c_str());
    return app::kUsageExitStatus;
  }
  int status = 0;
  if (Answered(Parse(argc, argv), status)) return status;
  // A replay's private folder goes also when it is stopped; set before Qt makes its threads.
  if (Parse(argc, argv).Replay) sim::CleanUpOnStopSignals();
  QApplication app(argc, argv);
  ui::qt::InstallGermanTranslations(app);
  const app::CommandLine line = Parse(argc, argv);
  if (Answered(line, status)) return status;
  if (line.What == app::CommandLine::Action::Error) {
    std::fprintf(stderr, "Brixa: %s\n\n%s", line.Error.c_str(), app::UsageText("Brixa").c_str());
    return app::kUsageExitStatus;
  }
  // Only the name: a display name would be appended to every window title, message boxes
  // included, whose captions are part of the game's texts.
  QApplication::setApplicationName(QStringLiteral("Brixa"));
  QApplication::setDesktopFileName(QStringLiteral(BRIXA_DESKTOP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(BRIXA_DESKTOP_ID)));
  // The program ends when the game form closes. The start menu is a window of its own that
  // closes long before that, so "last window closed" is not the end of the game.
  QApplication::setQuitOnLastWindowClosed(false);
  if (line.Replay) return app::ReplayInWindow(*line.Replay);

  const std::filesystem::path savePath = app::SaveFileAtStart(app::RunningProgramFolder(), saveFile.File);
  // The settings are read after the save file is found (their place follows it). Nothing in
  // them is needed to play: whatever the file holds, the game starts.
  const std::filesystem::path settingsPath = app::SettingsFileAtStart(app::RunningProgramFolder());
  settings::UseSettingsFile(settingsPath);
  const settings::IniFile ini = settings::ReadSettingsFile(settingsPath).Ini;
  const ui::DisplayOptions display = app::DisplayOptionsFor(ini, line);
  std::unique_ptr<app::RecordingPlatform> recording;
  if (line.Record) {
    std::string why;
    recording = app::RecordingPlatform::Open(*line.Record, savePath, why);
    if (!recording) {
      std::fprintf(stderr, "Brixa: %s\n", why.c_str());
      return 1;
    }
  }
  ui::qt::QtPlatform plain;
  ui::qt::QtPlatform& platform = recording ? *recording : plain;
  // The logical screen the game is built for follows the scale, from the start menu on.
  platform.SetDisplayOptions(display);
  game::TFormBrixa form(platform, savePath);
  ui::qt::PadPump pads;  // from the start menu on; the game's keys once its window is up
  pads.SetOptions(settings::PadOptionsOf(ini));
  // The settings window lists the pads and binds their presses; its OK acts on them at once.
  platform.PadList = [&pads] { return pads.PadTypes(); };
  pads.OfferTo(&platform);
  platform.OnSettingsWritten = [&pads, settingsPath] {
    pads.SetOptions(settings::PadOptionsOf(settings::ReadSettingsFile(settingsPath).Ini));
  };

  if (line.QuickStart()) form.StartChoice = menu::MenuChoice{line.Profile.value_or(""), line.Level.value_or("")};
  form.FormCreate();
  if (recording) recording->Started();
  if (form.Closed() || !form.GameStarted) {  // the menu was left: there is no game to show
    if (recording) recording->Finish(form);
    return 0;
  }
  // The key configuration window exists from the start, hidden; the options make their own.
  dialogs::TFormTastenKonfi keyConfiguration(platform, game::DialogContextOf(form, form.Foes.BossState, form.SavePath()));

  form.OnClosed = [] { QCoreApplication::quit(); };
  ui::qt::GameWindow window(form, form.Timer);
  window.SetDisplayOptions(display);
  // The game's sounds, heard while the window's timer runs; silent without an audio device.
  audio::GameSound sound(platform, form.Timer);
  sound.Apply(settings::SoundOptionsOf(ini));
  platform.SetMainWindow(&window);  // boxes and dialogs opened during play sit over the game
  if (recording) recording->Attach(window, form);
  pads.PlayIn(&window, [&form](pad::Action a) { return pad::BoundKey(form.SaveData.KeyBindings, a); },
              [&form] { return form.Energy; });
  if (line.QuitAfterFirstFrame)
    window.OnFirstFrame = [&app] { QTimer::singleShot(0, &app, &QCoreApplication::quit); };
  const ui::ScreenSize screen = platform.Screen();
  if (display.FullScreen() && form.Width() == screen.Width && form.Height() == screen.Height)
    window.showFullScreen();
  else
    window.show();  // a screen outside the form's limits: the form's own size at its place
  window.raise();
  window.activateWindow();
  const int result = app.exec();
  if (recording) recording->Finish(form);
  return result;
}
