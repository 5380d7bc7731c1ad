/*
 * Builds a window that binds pad inputs to game actions per pad type, editing the copy Working and
 * copying only its Mappings back into the caller's options on OK. The constructor lays out one
 * button and one label per kActions row, then ListPads fills the pad list from attached pads and
 * stored types, and ShowBindings fills the labels. Clicking an action button sets Waiting; while
 * it is set, keys are captured and PadInput takes every pad press, binding the first one from the
 * edited type and clearing Waiting. Each handler that changes Waiting or the mappings ends in
 * ShowBindings, which also resets the enabled states through EnableEditing.
 */
#include "dialogs/pad_buttons_form.h"

#include <array>
#include <iterator>
#include <utility>

#include "dialogs/form_kit.h"
#include "ui/dialog_keys.h"
#include "ui/platform.h"

namespace dialogs {
namespace {

// The inputs as players call them: the buttons by what most pads print on them, the
// directions in German.
constexpr std::array<const char*, pad::kInputCount> kInputNames{
    "A", "B", "X", "Y", "Back", "Start", "LB", "RB",
    "Steuerkreuz oben", "Steuerkreuz unten", "Steuerkreuz links", "Steuerkreuz rechts",
    "linker Stick oben", "linker Stick unten", "linker Stick links", "linker Stick rechts",
};

// The actions, one row each: its button and the label that names its inputs.
struct ActionRow {
  pad::Action What;
  // Button and Label are control names, not pointers: the constructor creates the controls under
  // these names, and ShowBindings and EnableEditing get them back with Find, so the names here and
  // there must match.
  const char* Button;
  const char* Caption;
  const char* Label;
};
constexpr ActionRow kActions[] = {
    {pad::Action::Jump, "ButtonSpringen", "Springen", "LabelSpringen"},
    {pad::Action::Shoot, "ButtonSchiessen", "Schießen", "LabelSchiessen"},
    {pad::Action::NextItem, "ButtonNaechster", "Nächster Gegenstand", "LabelNaechster"},
    {pad::Action::Backwards, "ButtonRueckwaerts", "Rückwärts", "LabelRueckwaerts"},
    {pad::Action::Pause, "ButtonPause", "Pause", "LabelPause"},
    {pad::Action::Escape, "ButtonEscFrage", "Esc-Frage", "LabelEscFrage"},
    {pad::Action::Up, "ButtonOben", "Oben", "LabelOben"},
    {pad::Action::Down, "ButtonUnten", "Unten", "LabelUnten"},
    {pad::Action::Left, "ButtonLinks", "Links", "LabelLinks"},
    {pad::Action::Right, "ButtonRechts", "Rechts", "LabelRechts"},
};

constexpr int kWidth = 460;
constexpr int kRowTop = 24;
constexpr int kRowStep = 30;
constexpr int kGroupTop = 48;
// With the ten rows this is 24 + 10 * 30 + 4 = 328, so the button row sits at 48 + 328 + 12 = 388
// and the window is 388 + 25 + 12 = 425 high.
constexpr int kGroupHeight = kRowTop + int(std::size(kActions)) * kRowStep + 4;
constexpr int kButtonRow = kGroupTop + kGroupHeight + 12;

constexpr const char* kWaitText = "Drücke eine Taste am Gamepad ...";
constexpr const char* kStoredMark = " (gespeichert)";

// Scans every input slot and joins the names of those mapped to `action` in input order, so Jump
// on A and the pad cross up reads "A, Steuerkreuz oben"; an action with no input reads "keine".
std::string InputsOf(const pad::Mapping& mapping, pad::Action action) {
  std::string text;
  for (std::size_t i = 0; i < pad::kInputCount; ++i)
    if (mapping[i] == action) text += (text.empty() ? "" : ", ") + std::string(kInputNames[i]);
  return text.empty() ? "keine" : text;
}

}  // namespace

TFormGamepadTasten::TFormGamepadTasten(ui::Platform& platform, pad::PadOptions& options)
    : ui::Form(platform, "TFormGamepadTasten"), Working(options), options_(options) {
  PlaceDialog(*this, "Gamepad-Tasten", kWidth, kButtonRow + 25 + 12);

  LabelGamepad = &AddLabel(*this, "LabelGamepad", nullptr, 16, 20, "Gamepad:");
  ComboBoxGamepad = &AddComboBox(*this, "ComboBoxGamepad", nullptr, 90, 16, kWidth - 106, 21);
  ComboBoxGamepad->Editable = false;
  ComboBoxGamepad->OnChange = [this] { ShowBindings(); };
  LabelKeinGamepad = &AddLabel(*this, "LabelKeinGamepad", nullptr, 90, 20, "Kein Gamepad angeschlossen.");

  GroupBoxTasten = &AddGroupBox(*this, "GroupBoxTasten", nullptr, 0, kGroupTop, kWidth, kGroupHeight, "Tasten");
  int top = kRowTop;
  for (const ActionRow& row : kActions) {
    ui::Button& b = AddButton(*this, row.Button, GroupBoxTasten, 16, top, 130, 25, row.Caption);
    // The action is captured by value per row, so each button starts the wait for its own action.
    b.OnClick = [this, action = row.What] { ChooseAction(action); };
    // Left empty here; ShowBindings at the end of the constructor writes each label.
    AddLabel(*this, row.Label, GroupBoxTasten, 158, top + 6, "");
    top += kRowStep;
  }

  ButtonStandard = &AddButton(*this, "ButtonStandard", nullptr, 16, kButtonRow, 75, 25, "&Standard",
                              "Die Tasten dieses Gamepads auf den Standard zurücksetzen");
  ButtonStandard->OnClick = [this] { ButtonStandardClick(); };
  ButtonOK = &AddButton(*this, "ButtonOK", nullptr, kWidth - 178, kButtonRow, 75, 25, "&OK");
  ButtonOK->Default = true;
  ButtonOK->OnClick = [this] { ButtonOKClick(); };
  ButtonAbbrechen = &AddButton(*this, "ButtonAbbrechen", nullptr, kWidth - 91, kButtonRow, 75, 25, "&Abbrechen");
  ButtonAbbrechen->Cancel = true;
  // Abbrechen only sets the result, so options_ is never touched and everything in Working is
  // dropped.
  ButtonAbbrechen->ModalResult = ui::mrCancel;

  OnKeyDown = [this](int key) { FormKeyDown(key); };
  // While an action waits, no key clicks or moves the focus; Esc stops the wait.
  KeysCaptured = [this] { return Waiting != pad::Action::None; };
  OnPadInput = [this](const ui::PadType& type, int input) { return PadInput(type, input); };

  // ListPads must run first: it sets the combo box caption, and Edited finds the chosen entry by
  // that caption.
  ListPads();
  ShowBindings();
}

void TFormGamepadTasten::ListPads() {
  // Entries are kept unique by type, and the first one wins, so an attached pad listed first hides
  // the stored entry of the same type; a caption already taken gets the type appended, which keeps
  // Edited's lookup by caption unambiguous.
  auto add = [this](std::string caption, std::string type, bool attached) {
    for (const Entry& e : entries_) {
      if (e.Type == type) return;  // a second pad of a type already listed
      if (e.Caption == caption) caption += " (" + type + ")";  // two makes of one name
    }
    ComboBoxGamepad->Items.push_back(caption);
    entries_.push_back({std::move(caption), std::move(type), attached});
  };
  for (const ui::PadType& pad : platform().PadTypes()) {
    // The key its buttons are already kept under (as the pads look them up: GUID first),
    // else its GUID: a name may be shared by pads of different makes.
    std::string type = pad.Guid.empty() ? pad.Name : pad.Guid;
    if (!Working.Mappings.contains(pad.Guid) && Working.Mappings.contains(pad.Name)) type = pad.Name;
    // An attached pad is shown by its name, or by its GUID when it has no name.
    add(pad.Name.empty() ? pad.Guid : pad.Name, type, true);
  }
  // Stored types are listed after the attached pads, marked " (gespeichert)" and not attached, so
  // they can be reset but not bound.
  for (const auto& [type, mapping] : Working.Mappings) add(type + kStoredMark, type, false);
  if (!entries_.empty()) ComboBoxGamepad->Caption = entries_.front().Caption;
  ComboBoxGamepad->Visible = !entries_.empty();
  LabelKeinGamepad->Visible = entries_.empty();
}

// Returns a pointer into entries_, which only ListPads fills, or null when no entry matches the
// caption, as with an empty list.
const TFormGamepadTasten::Entry* TFormGamepadTasten::Edited() const {
  for (const Entry& e : entries_)
    if (e.Caption == ComboBoxGamepad->Caption) return &e;
  return nullptr;
}

std::string TFormGamepadTasten::EditedType() const {
  const Entry* e = Edited();
  return e ? e->Type : std::string();
}

void TFormGamepadTasten::ShowBindings() {
  const Entry* e = Edited();
  const pad::Mapping& mapping = e ? Working.MappingFor(e->Type, e->Type) : pad::DefaultMapping();
  for (const ActionRow& row : kActions)
    static_cast<ui::Label*>(Find(row.Label))
        ->SetText(row.What == Waiting ? kWaitText : InputsOf(mapping, row.What));
  EnableEditing();
}

void TFormGamepadTasten::EnableEditing() {
  const Entry* e = Edited();
  const bool idle = Waiting == pad::Action::None;
  // Only a pad that is there can be pressed; a stored type can still be reset.
  for (const ActionRow& row : kActions) Find(row.Button)->Enabled = idle && e && e->Attached;
  ButtonStandard->Enabled = idle && e;
  ComboBoxGamepad->Enabled = idle;
  ButtonOK->Enabled = idle;
}

void TFormGamepadTasten::ChooseAction(pad::Action action) {
  const Entry* e = Edited();
  // Repeats the guard of the disabled buttons: a stored type without an attached pad cannot take a
  // press.
  if (!e || !e->Attached) return;
  Waiting = action;
  ShowBindings();
}

bool TFormGamepadTasten::PadInput(const ui::PadType& type, int input) {
  // When idle the press is not taken and the platform handles it as usual.
  if (Waiting == pad::Action::None) return false;
  const std::string edited = EditedType();
  // A press from another pad type or out of range is taken but ignored, and the wait goes on; the
  // type may match by GUID or by name because the edited key can be either.
  if (input < 0 || input >= int(pad::kInputCount) || (type.Guid != edited && type.Name != edited)) return true;
  // std::exchange clears Waiting and passes the waiting action in one step, so ShowBindings
  // already sees the form idle and enables the controls again.
  Working.Bind(edited, static_cast<pad::Input>(input), std::exchange(Waiting, pad::Action::None));
  ShowBindings();
  return true;
}

void TFormGamepadTasten::FormKeyDown(int key) {
  // Esc only matters during a wait; otherwise the key is left alone here.
  if (Waiting == pad::Action::None || key != ui::kEscKey) return;
  Waiting = pad::Action::None;
  ShowBindings();
}

void TFormGamepadTasten::ButtonStandardClick() {
  // Standard is disabled when there is no entry, so a type is there to reset.
  Working.Reset(EditedType());
  ShowBindings();
}

void TFormGamepadTasten::ButtonOKClick() {
  // Only the mappings go back; other fields of the caller's options, such as Rumble, stay as they
  // were.
  options_.Mappings = Working.Mappings;
  ModalResult = ui::mrOk;
}

}  // namespace dialogs
