#pragma once
// One real widget per control of a modal form. A view creates its widget, shows the model on
// it (Sync), and turns what the user does into the same model calls a script makes
// (ui::TypeText, ui::Click), handed to the form's EventSink. Each control kind has its own
// small file; this header is all they share.

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"

class QWidget;

namespace ui::qt {

// Where views send user actions: the sink runs the action on the model, then shows the
// whole form anew and closes it once a modal result is set.
class EventSink {
 public:
  virtual ~EventSink() = default;
  // `words` say the action as a line of a brixa-sim `dialog` block ({"click", "ButtonOK"});
  // empty for an action no block line can say.
  virtual void Deliver(const std::function<void()>& action, const std::vector<std::string>& words) = 0;
  // Runs `step` once the event now handled is over (a handler may open a box, which must not
  // happen inside a focus change), and at the latest before the next action is delivered:
  // a box left by a click runs its exit handler before the click's.
  virtual void Soon(std::function<void()> step) = 0;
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
  void Deliver(const std::function<void()>& action, const std::vector<std::string>& words = {}) {
    sink_.Deliver(action, words);
  }
  void Soon(std::function<void()> step) { sink_.Soon(std::move(step)); }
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

// The font faces of every control, best first.
QStringList DialogFontFamilies();

// The sizes were made for a narrower desktop font than most Linux desktops use: a caption
// that would not fit `room` pixels gets a smaller font instead, down to a readable size.
// "&" marks a mnemonic and takes no room; "&&" is one "&".
void ShrinkToFit(QFont& font, const std::string& caption, int room);

}  // namespace ui::qt
