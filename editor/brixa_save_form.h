#pragma once
// The savegame editor's window.

#include "ui/form.h"

namespace editor {

class TFormBrixaSave : public ui::Form {
 public:
  explicit TFormBrixaSave(ui::Platform& platform);
};

}  // namespace editor
