#pragma once
// TFormGamepadTasten: which pad input does which action, per pad type. The pad type is
// picked from the pads attached now and the types the settings already hold; an action's
// button is clicked, then the next press of a pad of that type is bound to it (the input
// leaves its old action). Esc stops the wait, "Standard" gives the type the default
// buttons again. OK hands the changes to the settings window, which writes them with the
// rest; Abbrechen drops them.

#include <string>
#include <vector>

#include "pad/options.h"
#include "ui/form.h"

namespace dialogs {

class TFormGamepadTasten : public ui::Form {
 public:
  // Edits a copy of `options`; OK copies the changes back.
  TFormGamepadTasten(ui::Platform& platform, pad::PadOptions& options);

  void ChooseAction(pad::Action action);  // the action buttons
  void ButtonStandardClick();
  void ButtonOKClick();
  void FormKeyDown(int key);
  // A press of `input` on a pad of `type`, offered by the platform: taken while an action
  // waits (every press, also of other pads, so that none moves the focus meanwhile).
  bool PadInput(const ui::PadType& type, int input);

  // The pad type being edited: its key in the settings, empty when there is none.
  std::string EditedType() const;

  pad::PadOptions Working;
  pad::Action Waiting = pad::Action::None;  // the action waiting for a pad input

  ui::Label* LabelGamepad = nullptr;
  ui::ComboBox* ComboBoxGamepad = nullptr;
  ui::Label* LabelKeinGamepad = nullptr;
  ui::GroupBox* GroupBoxTasten = nullptr;
  ui::Button* ButtonStandard = nullptr;
  ui::Button* ButtonOK = nullptr;
  ui::Button* ButtonAbbrechen = nullptr;

 private:
  // One entry of the pad list: what it shows and the key its settings are kept under.
  struct Entry {
    std::string Caption;
    std::string Type;
    bool Attached = false;
  };
  void ListPads();
  const Entry* Edited() const;
  void ShowBindings();
  void EnableEditing();

  std::vector<Entry> entries_;
  pad::PadOptions& options_;
};

}  // namespace dialogs
