#pragma once
// A modal dialog built from a form model: one real widget per control at the model's
// position and size, kept in step with the model. What the user does goes to the model as
// ui::TypeText / ui::Click would do it; after every such event the whole form is shown anew
// and, once the model has a modal result, the dialog closes with it.
//
// Keys: a form with its own key handlers (OnKeyDown / OnKeyUp) gets every key press and
// release of the dialog as a virtual-key code. Whether the widgets get them too, and which
// button Esc presses, is the model's rule (ui/dialog_keys.h). Enter is left to the dialog's
// own default-button handling, which the button view feeds with the model's Default flag.

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "ui/form.h"
#include "ui/qt/widgets/control_view.h"

namespace ui::qt {

class FormView : public QDialog, private EventSink {
 public:
  FormView(Form& form, QWidget* parent);
  ~FormView() override;

  // Shows the dialog modally where the form says (centred, or at its Left and Top); returns
  // the form's modal result (mrCancel when it was closed by its close box). Returns at once
  // when the form already has a result.
  int Run();

  // Shows the model on every widget; runs no handler.
  void SyncAll();

  // Told of every action of the player before it reaches the form, as a line of a
  // brixa-sim `dialog` block (a recording keeps them).
  std::function<void(const std::vector<std::string>&)> OnUserAction;

  // Told once the form has its result, while the dialog is still shown: its close handler
  // runs then, so that a question it asks sits over the dialog.
  std::function<void(int result)> OnClosing;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;  // the close box
  bool eventFilter(QObject* watched, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void Deliver(const std::function<void()>& action, const std::vector<std::string>& words) override;
  void Soon(std::function<void()> step) override;
  void RunSoonSteps();
  void Finish(int result);

  Form& form_;
  std::vector<std::unique_ptr<ControlView>> views_;
  std::vector<std::function<void()>> soon_;  // steps waiting for the event to be over
  bool finished_ = false;
  // Enter or Esc went to the form's key handler and goes on to the widgets now.
  bool keyPressesButtons_ = false;
};

}  // namespace ui::qt
