// A memo: several lines of text, usually read-only; "\r" in the model is a line break.
#include <QPlainTextEdit>

#include "ui/qt/qt_platform.h"
#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

class MemoView : public ControlView {
 public:
  MemoView(Memo& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new QPlainTextEdit(parent), sink), model_(model),
        memo_(static_cast<QPlainTextEdit*>(Widget())) {
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A memo has no change event; an editable one still keeps its text in the model.
    QObject::connect(memo_, &QPlainTextEdit::textChanged, memo_, [this] {
      if (model_.ReadOnly) return;
      Deliver([this, t = memo_->toPlainText()] {
        model_.Caption = QString(t).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
      });
    });
  }

 private:
  void SyncKind() override {
    memo_->setReadOnly(model_.ReadOnly);
    // A coloured memo (the credits) shows its colour behind the text, without a frame.
    if (!(model_.Colour == kButtonFace)) {
      QPalette p = memo_->palette();
      p.setColor(QPalette::Base, ToQColor(model_.Colour));
      p.setColor(QPalette::Text, ToQColor(model_.TextFont.Colour));
      if (p != memo_->palette()) memo_->setPalette(p);
      memo_->setFrameShape(QFrame::NoFrame);
    }
    const QString text = QtText(model_.Caption);
    if (memo_->toPlainText() != text) memo_->setPlainText(text);
  }

  Memo& model_;
  QPlainTextEdit* memo_;
};

}  // namespace

std::unique_ptr<ControlView> MakeMemoView(Memo& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<MemoView>(model, parent, sink);
}

}  // namespace ui::qt
