/*
 * Keeps a stack of the forms shown modally. With it, pad input reaches the form on top, each
 * form's close handler runs once, and a form is activated again after a box or form over it goes
 * away.
 */
#include "ui/platform.h"

namespace ui {

int Platform::MessageBox(const std::string& caption, const std::string& text, Buttons buttons) {
  const int r = DoMessageBox(caption, text, buttons);
  ReactivateTop();
  return r;
}

int Platform::ShowModal(Form& form) {
  form.ModalResult = mrNone;
  modalStack_.push_back({&form, false});
  form.Activate();
  int r = DoShowModal(form);
  // Callers never see mrNone. When the backend already ran CloseTop while the window was shown,
  // the CloseTop call below does nothing.
  if (r == mrNone) r = mrCancel;
  CloseTop(r);
  modalStack_.pop_back();
  ReactivateTop();
  return r;
}

void Platform::CloseTop(int result) {
  if (modalStack_.empty() || modalStack_.back().Closed) return;
  modalStack_.back().Closed = true;
  Form& form = *modalStack_.back().Shown;
  form.ModalResult = result == mrNone ? mrCancel : result;
  // Still the top window while its close handler runs: a box it shows sits over it.
  if (form.OnClose) form.OnClose();
}

bool Platform::OfferPadInput(const PadType& type, int input) {
  Form* top = TopModal();
  return top && top->OnPadInput && top->OnPadInput(type, input);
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
