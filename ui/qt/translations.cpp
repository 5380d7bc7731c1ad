/*
 * Loads Qt's German base translations from Qt's translation folder and installs them on the
 * application.
 */
#include "ui/qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui::qt {

bool InstallGermanTranslations(QCoreApplication& app) {
  // Parented to app, so the application owns it; a failed load deletes it at once.
  auto* german = new QTranslator(&app);
  if (!german->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete german;
    return false;
  }
  return QCoreApplication::installTranslator(german);
}

}  // namespace ui::qt
