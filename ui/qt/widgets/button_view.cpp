// A button: a QPushButton whose caption keeps its "&" mnemonic; the default button is the
// one Enter presses.
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>

#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

class ButtonView : public ControlView {
 public:
  ButtonView(Button& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new QPushButton(parent), sink), model_(model),
        button_(static_cast<QPushButton*>(Widget())) {
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [this] { Deliver([this] { ui::Click(model_); }); });
  }

 private:
  // The sizes were made for a narrower desktop font than most Linux desktops use: a caption
  // that would be cut off gets a smaller font instead.
  void FitFont(QFont& font) const override {
    QString text = QString::fromStdString(model_.Caption);
    // "&" marks the mnemonic and is not drawn; "&&" draws one "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const int room = model_.Width - kPadding;
    while (font.pixelSize() > kSmallestFont && QFontMetrics(font).horizontalAdvance(text) > room)
      font.setPixelSize(font.pixelSize() - 1);
  }

  void SyncKind() override {
    const QString text = QString::fromStdString(model_.Caption);
    if (button_->text() != text) button_->setText(text);
    button_->setDefault(model_.Default);
    if (model_.Glyph == "folder" && button_->icon().isNull())
      button_->setIcon(button_->style()->standardIcon(QStyle::SP_DirOpenIcon));
  }

  static constexpr int kPadding = 4;       // the frame on both sides
  static constexpr int kSmallestFont = 8;  // pixels; smaller is no longer readable
  Button& model_;
  QPushButton* button_;
};

}  // namespace

std::unique_ptr<ControlView> MakeButtonView(Button& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<ButtonView>(model, parent, sink);
}

}  // namespace ui::qt
