// A memo: several lines of text, usually read-only; "\r" in the model is a line break.
// Long lines wrap at the box's width; a tab goes on to the next multiple of eight average
// characters, where the texts expect their second column.
#include <QFontMetrics>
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
    // A box without a scroll bar of its own still gets one when its text is longer than the
    // box: the player must be able to read every line.
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->document()->setDocumentMargin(kMargin);
    memo_->setTabStopDistance(TabStop(memo_->font()));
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

  // Eight average characters, the average taken over the letters as the desktop's text boxes
  // take it (half the width of one upper and one lower case letter, rounded).
  static qreal TabStop(const QFont& font) {
    const int letters = QFontMetrics(font).horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return 8 * ((letters / 26 + 1) / 2);
  }

  static constexpr int kMargin = 2;  // between the frame and the text
  Memo& model_;
  QPlainTextEdit* memo_;
};

}  // namespace

std::unique_ptr<ControlView> MakeMemoView(Memo& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<MemoView>(model, parent, sink);
}

}  // namespace ui::qt
