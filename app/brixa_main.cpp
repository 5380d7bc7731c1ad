// Brixa: the game. The start menu runs inside the game form's start-up, before the game
// window exists; the window is made only when there is a game to show.

#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/save_location.h"
#include "game/brixa_form.h"
#include "ui/qt/game_window.h"
#include "ui/qt/qt_platform.h"

int main(int argc, char** argv) {
  const app::SaveFileOption saveFile = app::TakeSaveFileOption(argc, argv);
  if (!saveFile.Error.empty()) {
    std::fprintf(stderr, "Brixa: %s\n", saveFile.Error.c_str());
    return 2;
  }
  QApplication app(argc, argv);
  // Only the name: a display name would be appended to every window title, message boxes
  // included, whose captions are part of the game's texts.
  QApplication::setApplicationName(QStringLiteral("Brixa"));
  QApplication::setDesktopFileName(QStringLiteral(BRIXA_DESKTOP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(BRIXA_DESKTOP_ID)));
  // The program ends when the game form closes. The start menu is a window of its own that
  // closes long before that, so "last window closed" is not the end of the game.
  QApplication::setQuitOnLastWindowClosed(false);

  ui::qt::QtPlatform platform;
  game::TFormBrixa form(platform, app::SaveFileAtStart(app::RunningProgramFolder(), saveFile.File));

  form.FormCreate();
  if (form.Closed()) return 0;  // the menu was left and no tick will ever come
  // KEY CONFIGURATION: the hidden key configuration window (TFormTastenKonfi) is made here,
  // after the game form, once the dialogs exist.

  form.OnClosed = [] { QCoreApplication::quit(); };
  ui::qt::GameWindow window(form, form.Timer);
  platform.SetMainWindow(&window);  // boxes and dialogs opened during play sit over the game
  const ui::ScreenSize screen = platform.Screen();
  if (form.Width() == screen.Width && form.Height() == screen.Height)
    window.showFullScreen();
  else
    window.show();  // a screen outside the form's limits: the form's own size at its place
  window.raise();
  window.activateWindow();
  return app.exec();
}
