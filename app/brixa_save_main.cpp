// BrixaSave: the savegame editor. Its one window is shown modally; closing it ends the
// program.

#include <QApplication>

#include "editor/brixa_save_form.h"
#include "ui/qt/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("BrixaSave"));
  ui::qt::QtPlatform platform;
  editor::TFormBrixaSave form(platform);
  platform.ShowModal(form);
  return 0;
}
