// An edit box: text the user edits becomes ui::TypeText; text set by code is only shown.
#include <QLineEdit>

#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

class EditView : public ControlView {
 public:
  EditView(Edit& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new QLineEdit(parent), sink), model_(model),
        edit_(static_cast<QLineEdit*>(Widget())) {
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& text) {
      const std::string t = text.toStdString();
        Deliver([this, t] { ui::TypeText(model_, t); }, {"type", model_.Name, t});
    });
  }

 private:
  void SyncKind() override {
    const QString text = QString::fromStdString(model_.Caption);
    if (edit_->text() != text) edit_->setText(text);  // unchanged text keeps the cursor
    edit_->setEchoMode(model_.Password ? QLineEdit::Password : QLineEdit::Normal);
  }

  Edit& model_;
  QLineEdit* edit_;
};

}  // namespace

std::unique_ptr<ControlView> MakeEditView(Edit& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<EditView>(model, parent, sink);
}

}  // namespace ui::qt
