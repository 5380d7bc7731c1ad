#pragma once
// The dialogs build their windows with the form kit of ui/; its makers are named here as
// well, so that the code of a dialog calls them as its own.

#include "ui/form_kit.h"

namespace dialogs {

using ui::AddButton;
using ui::AddCheckBox;
using ui::AddComboBox;
using ui::AddEdit;
using ui::AddGroupBox;
using ui::AddLabel;
using ui::AddMemo;
using ui::AddPicture;
using ui::AddRadioButton;
using ui::kCheckHeight;
using ui::PlaceDialog;

}  // namespace dialogs
