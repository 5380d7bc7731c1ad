/*
 * Helpers the dialogs use to create a control on a form and place it in one call. Each Add
 * function goes through Place, which has the form create the control by name and sets its parent
 * and rectangle, then sets the few properties of that kind. PlaceDialog sizes a form and centres
 * it on the platform's screen.
 */
#include "dialogs/form_kit.h"

#include "ui/platform.h"

namespace dialogs {
namespace {

// Callers keep the returned reference as their handle to the control; a null parent is passed on
// as is.
template <class C>
C& Place(ui::Form& form, const char* name, ui::Control* parent, int left, int top, int width,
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
  return width > 0 ? width : ui::TextWidth(caption, ui::Font{}) + 24;
}

}  // namespace

void PlaceDialog(ui::Form& form, const std::string& caption, int width, int height) {
  form.Caption = caption;
  form.SetWidth(width);
  form.SetHeight(height);
  const ui::ScreenSize screen = form.platform().Screen();
  // Example: a 192 by 150 dialog on a 1024 by 768 screen gets left 416 and top 309.
  form.Left = (screen.Width - width) / 2;
  form.Top = (screen.Height - height) / 2;
  form.Centred = true;  // also for the size its activation gives it
}

ui::GroupBox& AddGroupBox(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                          int width, int height, const std::string& caption) {
  ui::GroupBox& g = Place<ui::GroupBox>(form, name, parent, left, top, width, height);
  g.Caption = caption;
  return g;
}

ui::Label& AddLabel(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                    const std::string& text) {
  // Labels get no size here; only their position is fixed.
  ui::Label& l = Place<ui::Label>(form, name, parent, left, top, 0, 0);
  l.SetText(text);
  return l;
}

ui::Button& AddButton(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                      int width, int height, const std::string& caption, const std::string& hint) {
  ui::Button& b = Place<ui::Button>(form, name, parent, left, top, width, height);
  b.Caption = caption;
  b.Hint = hint;
  return b;
}

ui::CheckBox& AddCheckBox(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                          int width, const std::string& caption) {
  ui::CheckBox& c =
      Place<ui::CheckBox>(form, name, parent, left, top, CheckWidth(width, caption), kCheckHeight);
  c.Caption = caption;
  return c;
}

ui::RadioButton& AddRadioButton(ui::Form& form, const char* name, ui::Control* parent, int left,
                                int top, int width, const std::string& caption) {
  ui::RadioButton& r =
      Place<ui::RadioButton>(form, name, parent, left, top, CheckWidth(width, caption), kCheckHeight);
  r.Caption = caption;
  return r;
}

ui::Sprite& AddPicture(ui::Form& form, const char* name, ui::Control* parent, int left, int top,
                       const char* art, int width, int height) {
  ui::Sprite& s = Place<ui::Sprite>(form, name, parent, left, top, width, height);
  s.Transparent = true;
  // A positive width stretches the picture into the given rectangle; otherwise the sprite takes
  // the picture's own size through autosize.
  s.Stretch = width > 0;
  s.SetAutoSize(width <= 0);
  s.SetPicture(form.platform().TemplatePicture(art));
  return s;
}

}  // namespace dialogs
