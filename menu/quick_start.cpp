#include "menu/quick_start.h"

#include "menu/brixa_menu.h"
#include "ui/controls.h"

namespace menu {

bool PlayChoice(TFormBrixaMenu& menu, const MenuChoice& choice) {
  // The activation seeds the random generator and lists the profiles, as showing would.
  menu.FormActivate();
  ui::TypeText(*menu.ComboBoxName, choice.Name);
  ui::TypeText(*menu.ComboBoxLevel, choice.Level);
  ui::Click(*menu.ButtonSpielen);
  return menu.ModalResult == ui::mrOk;
}

}  // namespace menu
