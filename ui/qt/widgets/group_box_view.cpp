// A group box: a titled frame; the form view makes the controls whose Parent it is its
// child widgets, so their positions are relative to it, as in the model.
#include <QGroupBox>

#include "ui/qt/widgets/control_view.h"

namespace ui::qt {
namespace {

class GroupBoxView : public ControlView {
 public:
  GroupBoxView(GroupBox& model, QWidget* parent, EventSink& sink)
      : ControlView(model, new QGroupBox(parent), sink), model_(model),
        box_(static_cast<QGroupBox*>(Widget())) {}

 private:
  void SyncKind() override {
    const QString title = QString::fromStdString(model_.Caption);
    if (box_->title() != title) box_->setTitle(title);
  }

  GroupBox& model_;
  QGroupBox* box_;
};

}  // namespace

std::unique_ptr<ControlView> MakeGroupBoxView(GroupBox& model, QWidget* parent, EventSink& sink) {
  return std::make_unique<GroupBoxView>(model, parent, sink);
}

}  // namespace ui::qt
