#include "editor/brixa_save_form.h"

#include <utility>

namespace editor {

TFormBrixaSave::TFormBrixaSave(ui::Platform& platform, std::filesystem::path startFile)
    : ui::Form(platform, "TFormBrixaSave"), CurrentFileName(std::move(startFile)) {
  Caption = "Brixa Savegames";
  SetWidth(400);
  SetHeight(300);
}

}  // namespace editor
