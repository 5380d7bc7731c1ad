#pragma once
// The programs speak German, and so must the windows Qt brings along: the file dialog, the
// buttons of its standard boxes, the context menus of text fields.

class QCoreApplication;

namespace ui::qt {

// Installs Qt's own German texts (qtbase_de) for `app`, from the folder Qt keeps its
// translations in. False when they are not there; the windows then stay in English.
bool InstallGermanTranslations(QCoreApplication& app);

}  // namespace ui::qt
