/*
 * Builds form controls through one generic helper: each Add function has Place create the control
 * in the form under its name and set its parent and rectangle, then fills in that kind's own
 * fields, such as caption, hint or picture. PlaceDialog sets a form's caption and size and centres
 * it on the platform's screen. Check boxes and radio buttons get their width from CheckWidth and
 * their height from kCheckHeight.
 */
#include "ui/form_kit.h"

#include "ui/platform.h"

namespace ui {
namespace {

// The reference returned is the one Form::Add hands back, so the settings the caller makes
// afterwards reach that same control.
template <class C>
C& Place(Form& form, const char* name, Control* parent, int left, int top, int width,
         int height) {
  C& c = form.Add<C>(name);
  c.Parent = parent;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}

// Check boxes and radio buttons without a given width are as wide as their caption and box.
int CheckWidth(int width, const std::string& caption) {
  // Example: width 0 and a caption 60 pixels wide in the default font give 84, with 24 pixels
  // added for the box; any positive width is kept as given.
  return width > 0 ? width : TextWidth(caption, Font{}) + 24;
}

}  // namespace

void PlaceDialog(Form& form, const std::string& caption, int width, int height) {
  form.Caption = caption;
  form.SetWidth(width);
  form.SetHeight(height);
  const ScreenSize screen = form.platform().Screen();
  // Example: a 1024 x 768 screen and a 400 x 300 dialog give Left 312 and Top 234; a dialog larger
  // than the screen gets negative coordinates.
  form.Left = (screen.Width - width) / 2;
  form.Top = (screen.Height - height) / 2;
  form.Centred = true;  // also for the size its activation gives it
}

GroupBox& AddGroupBox(Form& form, const char* name, Control* parent, int left, int top,
                      int width, int height, const std::string& caption) {
  GroupBox& g = Place<GroupBox>(form, name, parent, left, top, width, height);
  g.Caption = caption;
  return g;
}

Label& AddLabel(Form& form, const char* name, Control* parent, int left, int top,
                const std::string& text) {
  Label& l = Place<Label>(form, name, parent, left, top, 0, 0);
  l.SetText(text);
  return l;
}

Button& AddButton(Form& form, const char* name, Control* parent, int left, int top,
                  int width, int height, const std::string& caption, const std::string& hint) {
  Button& b = Place<Button>(form, name, parent, left, top, width, height);
  b.Caption = caption;
  b.Hint = hint;
  return b;
}

CheckBox& AddCheckBox(Form& form, const char* name, Control* parent, int left, int top,
                      int width, const std::string& caption) {
  CheckBox& c =
      Place<CheckBox>(form, name, parent, left, top, CheckWidth(width, caption), kCheckHeight);
  c.Caption = caption;
  return c;
}

RadioButton& AddRadioButton(Form& form, const char* name, Control* parent, int left,
                            int top, int width, const std::string& caption) {
  RadioButton& r =
      Place<RadioButton>(form, name, parent, left, top, CheckWidth(width, caption), kCheckHeight);
  r.Caption = caption;
  return r;
}

Edit& AddEdit(Form& form, const char* name, Control* parent, int left, int top, int width, int height) {
  return Place<Edit>(form, name, parent, left, top, width, height);
}

ComboBox& AddComboBox(Form& form, const char* name, Control* parent, int left, int top, int width,
                      int height) {
  return Place<ComboBox>(form, name, parent, left, top, width, height);
}

Memo& AddMemo(Form& form, const char* name, Control* parent, int left, int top, int width, int height,
              const std::string& text) {
  Memo& m = Place<Memo>(form, name, parent, left, top, width, height);
  m.Caption = text;
  return m;
}

Sprite& AddPicture(Form& form, const char* name, Control* parent, int left, int top,
                   const char* art, int width, int height) {
  Sprite& s = Place<Sprite>(form, name, parent, left, top, width, height);
  s.Transparent = true;
  // Only the width decides: a positive width stretches to the given size and turns auto-size off,
  // while width 0 takes the template's own size even if a height was passed.
  s.Stretch = width > 0;
  s.SetAutoSize(width <= 0);
  s.SetPicture(form.platform().TemplatePicture(art));
  return s;
}

}  // namespace ui
