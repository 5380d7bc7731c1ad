// A check box: a click toggles the model (ui::Click), which then decides what is shown.
#include <QCheckBox>

#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

class CheckBoxView : public ControlView {
 public:
  CheckBoxView(CheckBox& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new QCheckBox(parent), sink), model_(model),
        box_(static_cast<QCheckBox*>(Widget())) {
    QObject::connect(box_, &QCheckBox::clicked, box_,
                     [this] { Deliver([this] { ui::Click(model_); }, {"click", model_.Name}); });
  }

 private:
  // The caption shares the width with the indicator in front of it.
  void FitFont(QFont& font) const override { ShrinkToFit(font, model_.Caption, model_.Width - kIndicator); }

  void SyncKind() override {
    const QString text = QString::fromStdString(model_.Caption);
    if (box_->text() != text) box_->setText(text);
    box_->setChecked(model_.Checked);
  }

  static constexpr int kIndicator = 22;
  CheckBox& model_;
  QCheckBox* box_;
};

}  // namespace

std::unique_ptr<ControlView> MakeCheckBoxView(CheckBox& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<CheckBoxView>(model, parent, sink);
}

}  // namespace ui::qt
