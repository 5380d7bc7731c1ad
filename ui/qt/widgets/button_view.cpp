// A button: a QPushButton whose caption keeps its "&" mnemonic; the default button is the
// one Enter presses.
#include <QPushButton>
#include <QStyle>

#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

// Each click goes through Deliver, which runs ui::Click on the model and records "click" with the
// control's name.
class ButtonView : public ControlView {
 public:
  ButtonView(Button& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new QPushButton(parent), sink), model_(model),
        button_(static_cast<QPushButton*>(Widget())) {
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [this] { Deliver([this] { ui::Click(model_); }, {"click", model_.Name}); });
  }

 private:
  // The caption shrinks until it fits the width minus the frame.
  void FitFont(QFont& font) const override { ShrinkToFit(font, model_.Caption, model_.Width - kPadding); }

  // Text is set only when it changed; an icon is set once, on the first sync with a glyph, and a
  // later glyph change does not replace it. Floppy gets the save icon, any other glyph the
  // open-folder icon.
  void SyncKind() override {
    const QString text = QString::fromStdString(model_.Caption);
    if (button_->text() != text) button_->setText(text);
    button_->setDefault(model_.Default);
    if (model_.Glyph != Glyph::None && button_->icon().isNull())
      button_->setIcon(button_->style()->standardIcon(model_.Glyph == Glyph::Floppy ? QStyle::SP_DialogSaveButton
                                                                                    : QStyle::SP_DirOpenIcon));
  }

  static constexpr int kPadding = 4;  // the frame on both sides
  Button& model_;
  QPushButton* button_;
};

}  // namespace

std::unique_ptr<ControlView> MakeButtonView(Button& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<ButtonView>(model, parent, sink);
}

}  // namespace ui::qt
