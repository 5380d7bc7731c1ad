#pragma once
// TFormCheatU: cheat codes typed into a field, and for players who have reached level 10
// seven check boxes. The dialog only records the wishes in the game's CheatResults; the game
// carries them out after it has closed.

#include "dialogs/dialog_context.h"
#include "ui/form.h"

namespace dialogs {

class TFormCheatU : public ui::Form {
 public:
  TFormCheatU(ui::Platform& platform, DialogContext context);

  void FormActivate();
  void CheatFeldChange();
  void CheckBoxClick(int entry);  // the seven check boxes, by their CheatResults entry

  ui::Edit* CheatFeld = nullptr;
  ui::Label* LabelCheatOK1 = nullptr;
  ui::Button* ButtonOK = nullptr;

 private:
  DialogContext context_;
};

}  // namespace dialogs
