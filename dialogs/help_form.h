#pragma once
// TFormHilfe: a fixed help text on the left and six pages on the right (Info, Waffen, Alien,
// Steine, Extras, Cheats), chosen by radio buttons. The cheats page lists the codes only for
// players who have reached level 10.

#include <string>
#include <vector>

#include "dialogs/dialog_context.h"
#include "ui/form.h"

namespace dialogs {

class TFormHilfe : public ui::Form {
 public:
  TFormHilfe(ui::Platform& platform, DialogContext context);

  void FormActivate();
  void HideAllPages();
  void ShowInfo();
  void ShowWaffen();
  void ShowAlien();
  void ShowSteine();
  void ShowExtras();
  void ShowCheats();
  void ExtraClick(const std::string& text);  // a picture of the Extras page

  ui::Memo* MemoHilfe = nullptr;
  ui::GroupBox* GroupBoxWaffen = nullptr;
  ui::Memo* Memo = nullptr;

 private:
  void ShowPage(const char* page);  // hides every page, then shows this one
  void PlaceMemo(int left, int top, int width, int height);

  DialogContext context_;
  std::vector<ui::Control*> pageControls_;  // everything HideAllPages hides
};

}  // namespace dialogs
