/*
 * Implements the setters that let a sprite's or label's size follow its content, a fixed model for
 * measuring text, radio-button exclusivity among siblings, and the user actions that change a
 * control and then run its handler as a person's input would.
 */
#include "ui/controls.h"

#include "ui/form.h"

namespace ui {

void Sprite::SetPicture(const Picture& p) {
  picture_ = p;
  if (autoSize_ && !p.Empty()) {
    Width = p.Width;
    Height = p.Height;
  }
}

void Sprite::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on && !picture_.Empty()) {
    Width = picture_.Width;
    Height = picture_.Height;
  }
}

void Label::SetText(std::string text) {
  Caption = std::move(text);
  UpdateSize();
}

void Label::UpdateSize() {
  if (!AutoSize) return;
  Width = TextWidth(Caption, TextFont);
  Height = TextHeight(TextFont);
}

int TextWidth(const std::string& utf8, const Font& font) {
  // Counts characters, not UTF-8 bytes; digits and letters average a little over half the
  // font height, bold text a little more.
  int chars = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a two-byte letter
  // counts once.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++chars;
  // With Height 20 a character takes (20*55+99)/100 = 11 pixels, or (20*62+99)/100 = 13 in bold,
  // so five characters are 55 or 65 wide.
  const int per = (font.Height * (font.Bold ? 62 : 55) + 99) / 100;
  return chars * per;
}

// The default Height 11 gives 11 + 2 + 1 = 14.
int TextHeight(const Font& font) { return font.Height + font.Height / 4 + 1; }

void RadioButton::SetChecked(bool on) {
  if (on == checked_) return;
  checked_ = on;
  if (!on) return;
  if (Owner) {
    for (auto& c : Owner->Controls()) {
      // Siblings are cleared through checked_ directly, so their handlers do not run; buttons with
      // no parent all form one group.
      if (c.get() != this && c->Kind == ControlKind::RadioButton && c->Parent == Parent)
        static_cast<RadioButton*>(c.get())->checked_ = false;
    }
  }
  if (OnClick) OnClick();
}

void TypeText(ComboBox& box, const std::string& text) {
  box.Caption = text;
  if (box.OnChange) box.OnChange();
}

void TypeText(Edit& edit, const std::string& text) {
  edit.Caption = text;
  if (edit.OnChange) edit.OnChange();
}

bool Select(ComboBox& box, const std::string& text) {
  for (const std::string& item : box.Items)
    if (item == text) {
      TypeText(box, text);
      return true;
    }
  return false;
}

void CloseBox(Form& form) {
  if (form.ModalResult == mrNone) form.ModalResult = mrCancel;
}

void Click(Button& button) {
  if (!button.Enabled || !button.Visible) return;
  if (button.OnClick) button.OnClick();
  if (button.ModalResult != 0 && button.Owner) button.Owner->ModalResult = button.ModalResult;
}

void Click(CheckBox& box) {
  if (!box.Enabled) return;
  box.Checked = !box.Checked;
  if (box.OnClick) box.OnClick();
}

void Click(RadioButton& button) {
  if (!button.Enabled) return;
  // Clicking a button that is already checked still runs its handler, which SetChecked would skip
  // because the state is unchanged.
  if (button.Checked()) {
    if (button.OnClick) button.OnClick();
    return;
  }
  button.SetChecked(true);
}

}  // namespace ui
