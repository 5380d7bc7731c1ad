#include "ui/qt/form_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <unordered_map>

#include "ui/dialog_keys.h"
#include "ui/qt/keymap.h"

namespace ui::qt {

FormView::FormView(Form& form, QWidget* parent) : QDialog(parent), form_(form) {
  setObjectName(QString::fromStdString(form.ClassName()));
  Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
  flags |= form.Borderless ? Qt::FramelessWindowHint
                           : Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  if (form.CursorHidden)
    setCursor(Qt::BlankCursor);
  else if (form.CrossCursor)
    setCursor(Qt::CrossCursor);
  if (!(form.Colour == kButtonFace)) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(form.Colour));
    setPalette(p);
  }

  std::unordered_map<const Control*, QWidget*> widgetOf;
  for (const auto& control : form.Controls()) {
    views_.push_back(MakeControlView(*control, this, *this));
    widgetOf[control.get()] = views_.back()->Widget();
  }
  // Children go into their group box once every widget exists, whatever the creation order.
  for (const auto& view : views_)
    if (const Control* parentControl = view->Model().Parent)
      if (auto it = widgetOf.find(parentControl); it != widgetOf.end())
        view->Widget()->setParent(it->second);
  SyncAll();

  if (form.OnKeyDown || form.OnKeyUp) {
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  }
}

FormView::~FormView() {
  // The widgets outlive the views by a moment (Qt deletes them with the dialog): nothing
  // they emit on the way out may reach a view.
  finished_ = true;
  for (QWidget* w : findChildren<QWidget*>()) {
    w->blockSignals(true);
    w->removeEventFilter(this);
  }
}

int FormView::Run() {
  if (form_.ModalResult != mrNone) return form_.ModalResult;
  // Its size now is the one its activation gave it (the cheat window's width).
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!form_.Centred)
    move(form_.Left, form_.Top);
  else if (screen)
    move(screen->geometry().center() - rect().center());
  exec();
  if (form_.ModalResult == mrNone) form_.ModalResult = mrCancel;
  return form_.ModalResult;
}

void FormView::SyncAll() {
  const QString caption = QString::fromStdString(form_.Caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  const QSize size(std::max(1, form_.Width()), std::max(1, form_.Height()));
  if (minimumSize() != size || maximumSize() != size) setFixedSize(size);
  for (const auto& view : views_) view->Sync();
}

void FormView::Soon(std::function<void()> step) {
  soon_.push_back(std::move(step));
  QTimer::singleShot(0, this, [this] { RunSoonSteps(); });
}

void FormView::RunSoonSteps() {
  while (!soon_.empty() && !finished_) {
    const std::function<void()> step = std::move(soon_.front());
    soon_.erase(soon_.begin());
    step();
  }
}

void FormView::Deliver(const std::function<void()>& action, const std::vector<std::string>& words) {
  RunSoonSteps();  // what happened first is handled first
  if (finished_) return;
  // A button that Enter or Esc pressed after the form heard the key is part of that key: a
  // script's key presses it too.
  const bool partOfKey = keyPressesButtons_ && !words.empty() && (words[0] == "click" || words[0] == "close");
  if (OnUserAction && !words.empty() && !partOfKey) OnUserAction(words);
  action();
  // The handler may have changed any control, or opened a box after which the form was
  // activated again: show all of it.
  SyncAll();
  if (form_.ModalResult != mrNone) Finish(form_.ModalResult);
}

void FormView::Finish(int result) {
  if (finished_) return;
  finished_ = true;
  if (OnClosing) OnClosing(result);
  done(result);
}

void FormView::mousePressEvent(QMouseEvent* e) {
  // A click on the window's own background, not on a control.
  if (form_.OnMouseDown) Deliver([this] { form_.OnMouseDown(); }, {"click", form_.ClassName()});
  QDialog::mousePressEvent(e);
}

bool FormView::event(QEvent* e) {
  // Becoming active again is no model event (the platform runs the activation handler),
  // but the model may have changed meanwhile; showing it costs little.
  if (e->type() == QEvent::WindowActivate && !finished_) SyncAll();
  return QDialog::event(e);
}

void FormView::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Cancel)) {
    // Esc is a Cancel button's key; without one it means nothing (QDialog would close).
    if (Button* cancel = ButtonForKey(form_, kEscKey); cancel && !finished_)
      Deliver([cancel] { ui::Click(*cancel); }, {"click", cancel->Name});
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void FormView::reject() {
  if (!finished_ && form_.ModalResult == mrNone) {
    if (OnUserAction && !keyPressesButtons_) OnUserAction({"close"});
    form_.ModalResult = mrCancel;
  }
  if (finished_)
    QDialog::reject();
  else
    Finish(form_.ModalResult);
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::ShortcutOverride:
      // Claiming the key keeps mnemonics (Alt+letter) from clicking buttons.
      if (!ControlsGetKeys(form_)) {
        e->accept();
        return true;
      }
      return QDialog::eventFilter(watched, e);
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(e);
      const bool press = e->type() == QEvent::KeyPress;
      // Asked before the form hears the key: the key that ends a capture is still captured.
      const bool widgetsToo = ControlsGetKeys(form_);
      // A held key repeats its press only; its release comes once, at the end.
      if (!press && key->isAutoRepeat()) return !widgetsToo;
      const int vk = VirtualKey(*key);
      // Set from the press of Enter or Esc until its release or the next mouse press.
      keyPressesButtons_ = press && widgetsToo && (vk == kEnterKey || vk == kEscKey);
      if (vk != 0)  // a key without a virtual-key code is nothing to tell the form
        Deliver([this, press, vk] {
          if (press && form_.OnKeyDown) form_.OnKeyDown(vk);
          if (!press && form_.OnKeyUp) form_.OnKeyUp(vk);
        }, {press ? "down" : "up", std::to_string(vk)});
      // The form may have closed meanwhile: then nothing else may act on the key.
      return !widgetsToo || finished_;
    }
    case QEvent::MouseButtonPress:
      keyPressesButtons_ = false;
      return QDialog::eventFilter(watched, e);
    default:
      return QDialog::eventFilter(watched, e);
  }
}

}  // namespace ui::qt
