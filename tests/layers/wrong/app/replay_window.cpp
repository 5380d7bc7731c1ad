// Right: the replay window is one of the Qt windows of the programs.
#include <QWidget>
#include "ui/qt/form_view.h"
#include "game/brixa_form.h"
