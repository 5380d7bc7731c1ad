// A combo box: every change of its text by the user, typed or picked from the list, becomes
// ui::TypeText with the whole new text. The focus moving on to another control of the same
// window runs the exit handler.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

// Watches the combo box and its text field for the focus going to another control of the
// same window. The window losing the activation (a message box, another program) or the
// drop-down list taking the focus (a window of its own) is no exit. Where the focus went is
// known when it leaves (Qt moves it first, then tells the old holder); the handler runs soon
// after, outside the focus change, because it may open a message box.
class ExitFilter : public QObject {
 public:
  ExitFilter(QComboBox* combo, std::function<void(std::function<void()>)> soon, std::function<void()> onExit)
      : combo_(combo), soon_(std::move(soon)), onExit_(std::move(onExit)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::FocusOut && !pending_) {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && LeftForAnotherControl()) {
        pending_ = true;  // the box and its text field both lose the focus: one exit
        soon_([this] {
          pending_ = false;
          onExit_();
        });
      }
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  bool LeftForAnotherControl() const {
    const QWidget* now = QApplication::focusWidget();
    return now && now != combo_ && !combo_->isAncestorOf(now) && now->window() == combo_->window();
  }

  QComboBox* combo_;
  std::function<void(std::function<void()>)> soon_;
  std::function<void()> onExit_;
  bool pending_ = false;
};

class ComboBoxView : public ControlView {
 public:
  ComboBoxView(ComboBox& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new QComboBox(parent), sink), model_(model),
        combo_(static_cast<QComboBox*>(Widget())) {
    combo_->setEditable(model.Editable);
    if (model.Editable) {
      // The list belongs to the model: Enter must not add the text to it, and the text is
      // exactly what was typed, not a completion of it.
      combo_->setInsertPolicy(QComboBox::NoInsert);
      combo_->setCompleter(nullptr);
      QObject::connect(combo_, &QComboBox::editTextChanged, combo_, [this](const QString& text) {
        const std::string t = text.toStdString();
        Deliver([this, t] { ui::TypeText(model_, t); }, {"type", model_.Name, t});
      });
    } else {
      QObject::connect(combo_, &QComboBox::textActivated, combo_, [this](const QString& text) {
        const std::string t = text.toStdString();
        Deliver([this, t] { ui::TypeText(model_, t); }, {"type", model_.Name, t});
      });
    }
    if (model.OnExit) {
      exits_ = std::make_unique<ExitFilter>(
          combo_, [this](std::function<void()> step) { Soon(std::move(step)); },
          [this] {
            Deliver([this] {
              if (model_.OnExit) model_.OnExit();
            }, {"leave", model_.Name});
          });
      combo_->installEventFilter(exits_.get());
      if (combo_->lineEdit()) combo_->lineEdit()->installEventFilter(exits_.get());
    }
  }
  ~ComboBoxView() override {
    combo_->removeEventFilter(exits_.get());
    if (combo_->lineEdit()) combo_->lineEdit()->removeEventFilter(exits_.get());
  }

 private:
  void SyncKind() override {
    if (!listShown_ || shownItems_ != model_.Items) {
      combo_->clear();
      for (const std::string& item : model_.Items) combo_->addItem(QString::fromStdString(item));
      combo_->setCurrentIndex(-1);  // filling the list must not put its first entry in the text
      shownItems_ = model_.Items;
      listShown_ = true;
    }
    const QString text = QString::fromStdString(model_.Caption);
    if (model_.Editable) {
      // Only a different text is set, so that typing keeps its cursor position.
      if (combo_->currentText() != text) combo_->setEditText(text);
    } else {
      combo_->setCurrentIndex(combo_->findText(text, Qt::MatchExactly));
    }
  }

  ComboBox& model_;
  QComboBox* combo_;
  std::vector<std::string> shownItems_;
  bool listShown_ = false;
  std::unique_ptr<ExitFilter> exits_;
};

}  // namespace

std::unique_ptr<ControlView> MakeComboBoxView(ComboBox& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<ComboBoxView>(model, parent, sink);
}

}  // namespace ui::qt
