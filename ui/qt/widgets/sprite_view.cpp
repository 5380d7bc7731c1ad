// A picture control in a dialog: the picture from its top-left corner, clipped, or scaled to
// the control with Stretch; with Transparent its key colour shows the dialog behind. A
// mouse press runs OnMouseDown.
#include <QLabel>
#include <QMouseEvent>
#include <functional>
#include <memory>

#include "ui/qt/pixels.h"
#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

class PictureLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> OnPress;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (OnPress) OnPress();
    e->accept();
  }
};

class SpriteView : public ControlView {
 public:
  SpriteView(Sprite& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new PictureLabel(parent), sink), model_(model),
        label_(static_cast<PictureLabel*>(Widget())) {
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->OnPress = [this] {
      Deliver([this] {
        if (model_.OnMouseDown) model_.OnMouseDown();
      }, {"click", model_.Name});
    };
  }

 private:
  void SyncKind() override {
    label_->setScaledContents(model_.Stretch);
    // The pixels are shared and never change, so the same pixels drawn the same way need no
    // new pixmap.
    const auto& pixels = model_.GetPicture().Pixels;
    if (pixels == shownPixels_ && model_.Transparent == shownTransparent_) return;
    shownPixels_ = pixels;
    shownTransparent_ = model_.Transparent;
    if (const QPixmap* pixmap = PixmapFor(model_.GetPicture(), model_.Transparent))
      label_->setPixmap(*pixmap);
    else
      label_->clear();
  }

  Sprite& model_;
  PictureLabel* label_;
  std::shared_ptr<const PixelData> shownPixels_;  // held, so its address cannot be reused
  bool shownTransparent_ = false;
};

}  // namespace

std::unique_ptr<ControlView> MakeSpriteView(Sprite& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<SpriteView>(model, parent, sink);
}

}  // namespace ui::qt
