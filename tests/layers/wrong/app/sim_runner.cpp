// Wrong on purpose: brixa-sim runs headless and may use neither Qt nor the Qt backend.
#include <QString>
#include "ui/qt/qt_platform.h"
#include "ui/headless/headless_platform.h"
