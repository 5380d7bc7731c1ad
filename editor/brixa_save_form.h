#pragma once
// The savegame editor's window.

#include <filesystem>

#include "ui/form.h"

namespace editor {

class TFormBrixaSave : public ui::Form {
 public:
  // startFile: the save file the editor opens at start, the one the game uses.
  explicit TFormBrixaSave(ui::Platform& platform, std::filesystem::path startFile = {});

  // The file that loading and saving use.
  std::filesystem::path CurrentFileName;
};

}  // namespace editor
