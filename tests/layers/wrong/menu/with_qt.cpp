// Wrong on purpose: the menu is core code and may not use Qt.
#include <QString>
#include "savefile/save_data.h"
