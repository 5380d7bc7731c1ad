// A label: plain text (never markup), "\r" as a line break. An auto-sized label takes the
// size of its real text, since the model's size is only an estimate from a fixed character
// width;
// a label of fixed size wraps its text inside its width and grows downwards when the text
// needs another line, so that no word is cut off.
#include <QLabel>
#include <algorithm>

#include "ui/qt/qt_platform.h"
#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

class LabelView : public ControlView {
 public:
  LabelView(Label& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new QLabel(parent), sink), model_(model),
        label_(static_cast<QLabel*>(Widget())) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

 private:
  void SyncKind() override {
    const QString text = QtText(model_.Caption);
    if (label_->text() != text) label_->setText(text);
    label_->setWordWrap(!model_.AutoSize);
    FillBackground(!model_.TransparentBackground);
    if (model_.AutoSize) {
      label_->resize(label_->sizeHint());
    } else {
      label_->resize(model_.Width, std::max(model_.Height, label_->heightForWidth(model_.Width)));
    }
  }

  Label& model_;
  QLabel* label_;
};

}  // namespace

std::unique_ptr<ControlView> MakeLabelView(Label& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<LabelView>(model, parent, sink);
}

}  // namespace ui::qt
