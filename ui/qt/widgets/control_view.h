#pragma once
// One real widget per control of a modal form. A view creates its widget, shows the model on
// it (Sync), and turns what the user does into the same model calls a script makes
// (ui::TypeText, ui::Click), handed to the form's EventSink. Each control kind has its own
// small file; this header is all they share.

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "ui/controls.h"

class QWidget;

namespace ui::qt {

// Where views send user actions: the sink runs the action on the model, then shows the
// whole form anew and closes it once a modal result is set.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void Deliver(const std::function<void()>& action) = 0;
};

class ControlView {
 public:
  // Takes a widget already parented to the form (or to nothing yet); names it after the
  // control so that it can be found by name.
  ControlView(Control& model, QWidget* widget, EventSink& sink);
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  Control& Model() const { return model_; }
  QWidget* Widget() const { return widget_; }

  // Shows the model: position, size, visibility, enabled state, hint, font, text colour and
  // whatever the kind adds. The widget's signals are blocked meanwhile, so showing a value
  // never runs a handler.
  void Sync();

 protected:
  virtual void SyncKind() {}
  // May change the font the model asks for before it is set (a caption that must fit).
  virtual void FitFont(QFont& /*font*/) const {}
  void Deliver(const std::function<void()>& action) { sink_.Deliver(action); }
  // Fills the widget's background with the control's colour (from SyncKind).
  void FillBackground(bool on);

 private:
  Control& model_;
  QWidget* widget_;
  EventSink& sink_;
  QPalette ownPalette_;  // the widget's palette before the model coloured it
  std::unique_ptr<QObject> clicks_;  // passes mouse presses to OnMouseDown
};

// The view for a control of any kind, its widget a child of `parent`.
std::unique_ptr<ControlView> MakeControlView(Control& control, QWidget* parent, EventSink& sink);

// One per kind, each in its own file.
std::unique_ptr<ControlView> MakeSpriteView(Sprite& model, QWidget* parent, EventSink& sink);
std::unique_ptr<ControlView> MakeLabelView(Label& model, QWidget* parent, EventSink& sink);
std::unique_ptr<ControlView> MakePanelView(Panel& model, QWidget* parent, EventSink& sink);
std::unique_ptr<ControlView> MakeButtonView(Button& model, QWidget* parent, EventSink& sink);
std::unique_ptr<ControlView> MakeComboBoxView(ComboBox& model, QWidget* parent, EventSink& sink);
std::unique_ptr<ControlView> MakeEditView(Edit& model, QWidget* parent, EventSink& sink);
std::unique_ptr<ControlView> MakeMemoView(Memo& model, QWidget* parent, EventSink& sink);
std::unique_ptr<ControlView> MakeCheckBoxView(CheckBox& model, QWidget* parent, EventSink& sink);
std::unique_ptr<ControlView> MakeRadioButtonView(RadioButton& model, QWidget* parent, EventSink& sink);
std::unique_ptr<ControlView> MakeGroupBoxView(GroupBox& model, QWidget* parent, EventSink& sink);

QColor ToQColor(Color c);

}  // namespace ui::qt
