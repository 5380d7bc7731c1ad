#pragma once
// TFormCredits: the version, a title picture, the credits list and the makers' addresses, in
// one of five colour schemes drawn at random. A click on the window, the picture or the list,
// or Enter, closes it. The savegame editor shows the same window.

#include "savefile/save_data.h"
#include "ui/form.h"

namespace dialogs {

class TFormCredits : public ui::Form {
 public:
  // `save` gives the version shown in the caption.
  TFormCredits(ui::Platform& platform, const savefile::TSaveData& save);

  void FormActivate();
  void CloseClick();  // the window's background, ImageHilfe, MemoCredits, or Enter

  int Scheme = 0;  // the colour scheme drawn at the last activation, 1..5

 private:
  const savefile::TSaveData& save_;
};

// "Version " + the first digit + "." + the next two digits of the version in decimal.
std::string VersionCaption(int version);

}  // namespace dialogs
