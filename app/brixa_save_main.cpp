// BrixaSave: the savegame editor. Its one window is shown modally; closing it ends the
// program.

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>

#include "app/file_size_signal.h"
#include "app/save_location.h"
#include "editor/brixa_save_form.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/translations.h"

int main(int argc, char** argv) {
  app::IgnoreFileSizeSignal();
  const app::SaveFileOption saveFile = app::TakeSaveFileOption(argc, argv);
  if (!saveFile.Error.empty()) {
    std::fprintf(stderr, "BrixaSave: %s\n", saveFile.Error.c_str());
    return 2;
  }
  if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
    const auto inUse = app::ChooseSaveFile(app::LookAround(app::RunningProgramFolder(), saveFile.File));
    std::printf("Aufruf: BrixaSave [--savefile DATEI]\n%s", app::SaveFileHelp(inUse).c_str());
    return 0;
  }
  QApplication app(argc, argv);
  ui::qt::InstallGermanTranslations(app);
  QApplication::setApplicationName(QStringLiteral("BrixaSave"));
  QApplication::setDesktopFileName(QStringLiteral(BRIXA_DESKTOP_ID));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(BRIXA_DESKTOP_ID)));
  ui::qt::QtPlatform platform;
  // The same file the game uses, found by the same rule.
  editor::TFormBrixaSave form(platform, app::SaveFileAtStart(app::RunningProgramFolder(), saveFile.File));
  platform.ShowModal(form);
  return 0;
}
