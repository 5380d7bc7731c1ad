// A panel: a raised frame filled with its colour, its caption centred.
#include <QLabel>

#include "ui/qt/qt_platform.h"
#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

// A QLabel is the QFrame that can also centre a caption.
class PanelView : public ControlView {
 public:
  PanelView(Panel& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new QLabel(parent), sink), model_(model),
        frame_(static_cast<QLabel*>(Widget())) {
    frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame_->setTextFormat(Qt::PlainText);
    frame_->setAlignment(Qt::AlignCenter);
  }

 private:
  void SyncKind() override {
    const QString text = QtText(model_.Caption);
    if (frame_->text() != text) frame_->setText(text);
    FillBackground(true);
  }

  Panel& model_;
  QLabel* frame_;
};

}  // namespace

std::unique_ptr<ControlView> MakePanelView(Panel& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<PanelView>(model, parent, sink);
}

}  // namespace ui::qt
