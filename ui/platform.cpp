#include "ui/platform.h"

namespace ui {

int Platform::MessageBox(const std::string& caption, const std::string& text, Buttons buttons) {
  const int r = DoMessageBox(caption, text, buttons);
  ReactivateTop();
  return r;
}

int Platform::ShowModal(Form& form) {
  form.ModalResult = mrNone;
  modalStack_.push_back(&form);
  form.Activate();
  int r = DoShowModal(form);
  modalStack_.pop_back();
  if (r == mrNone) r = mrCancel;
  form.ModalResult = r;
  ReactivateTop();
  return r;
}

Picture Platform::StretchPicture(const Picture& picture, int width, int height) {
  Picture p = picture;
  p.Width = width;
  p.Height = height;
  return p;
}

void Platform::ReactivateTop() {
  if (Form* top = TopModal()) top->Activate();
}

}  // namespace ui
