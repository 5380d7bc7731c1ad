#include "editor/brixa_save_form.h"

namespace editor {

TFormBrixaSave::TFormBrixaSave(ui::Platform& platform) : ui::Form(platform, "TFormBrixaSave") {
  Caption = "Brixa Savegames";
  SetWidth(400);
  SetHeight(300);
}

}  // namespace editor
