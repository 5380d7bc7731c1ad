// Brixa: the game. The start menu runs inside the game form's start-up, before the game
// window exists; the window is made only when there is a game to show.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <filesystem>

#include "dialogs/key_config_form.h"
#include "game/brixa_form.h"
#include "ui/qt/game_window.h"
#include "ui/qt/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Only the name: a display name would be appended to every window title, message boxes
  // included, whose captions are part of the game's texts.
  QApplication::setApplicationName(QStringLiteral("Brixa"));
  // The program ends when the game form closes. The start menu is a window of its own that
  // closes long before that, so "last window closed" is not the end of the game.
  QApplication::setQuitOnLastWindowClosed(false);

  ui::qt::QtPlatform platform;
  // The save file lives beside the program, wherever it is started from.
  const QString savePath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Brixa.dat"));
  game::TFormBrixa form(platform, std::filesystem::path(QFile::encodeName(savePath).toStdString()));

  form.FormCreate();
  if (form.Closed()) return 0;  // the menu was left and no tick will ever come
  // The key configuration window exists from the start, hidden; the options make their own.
  dialogs::TFormTastenKonfi keyConfiguration(platform, {form, form.SavePath()});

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
