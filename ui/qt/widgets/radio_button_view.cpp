// A radio button. The model keeps radio buttons exclusive (per parent) and runs the click
// handler; Qt's own exclusivity is off, because it refuses to uncheck a button from code
// and would fight the model.
#include <QRadioButton>

#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

class RadioButtonView : public ControlView {
 public:
  RadioButtonView(RadioButton& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new QRadioButton(parent), sink), model_(model),
        button_(static_cast<QRadioButton*>(Widget())) {
    button_->setAutoExclusive(false);
    QObject::connect(button_, &QRadioButton::clicked, button_,
                     [this] { Deliver([this] { ui::Click(model_); }, {"click", model_.Name}); });
  }

 private:
  // The caption shares the width with the indicator in front of it.
  void FitFont(QFont& font) const override { ShrinkToFit(font, model_.Caption, model_.Width - kIndicator); }

  void SyncKind() override {
    const QString text = QString::fromStdString(model_.Caption);
    if (button_->text() != text) button_->setText(text);
    button_->setChecked(model_.Checked());
  }

  static constexpr int kIndicator = 22;
  RadioButton& model_;
  QRadioButton* button_;
};

}  // namespace

std::unique_ptr<ControlView> MakeRadioButtonView(RadioButton& model, QWidget* parent,
                                                 EventSink& sink) {
  return std::make_unique<RadioButtonView>(model, parent, sink);
}

}  // namespace ui::qt
