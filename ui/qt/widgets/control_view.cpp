#include "ui/qt/widgets/control_view.h"

#include <QColor>
#include <QFont>
#include <QSignalBlocker>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace ui::qt {
namespace {

// Runs an action on every mouse press of the widgets it watches.
class PressFilter : public QObject {
 public:
  explicit PressFilter(std::function<void()> onPress) : onPress_(std::move(onPress)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) {
      onPress_();
      return true;
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  std::function<void()> onPress_;
};

}  // namespace

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

ControlView::ControlView(Control& model, QWidget* widget, EventSink& sink)
    : model_(model), widget_(widget), sink_(sink), ownPalette_(widget->palette()) {
  widget_->setObjectName(QString::fromStdString(model.Name));
  // A picture handles its own presses; any other control with a press handler (a label, a
  // text box) gets it here, also on inner widgets such as a text box's viewport.
  if (model.OnMouseDown && model.Kind != ControlKind::Sprite) {
    clicks_ = std::make_unique<PressFilter>([this] {
      Deliver([this] {
        if (model_.OnMouseDown) model_.OnMouseDown();
      });
    });
    widget_->installEventFilter(clicks_.get());
    for (QWidget* inner : widget_->findChildren<QWidget*>()) inner->installEventFilter(clicks_.get());
  }
}

ControlView::~ControlView() {
  if (clicks_) {
    widget_->removeEventFilter(clicks_.get());
    for (QWidget* inner : widget_->findChildren<QWidget*>()) inner->removeEventFilter(clicks_.get());
  }
}

void ControlView::Sync() {
  const QSignalBlocker block(widget_);
  widget_->setGeometry(model_.Left, model_.Top, std::max(0, model_.Width), std::max(0, model_.Height));
  widget_->setEnabled(model_.Enabled);
  widget_->setToolTip(QString::fromStdString(model_.Hint));

  QFont font = widget_->font();
  if (model_.Kind == ControlKind::Label) {
    const std::string& family = static_cast<Label&>(model_).Typeface;
    if (!family.empty()) font.setFamilies({QString::fromStdString(family), QStringLiteral("serif")});
  }
  font.setPixelSize(std::max(1, model_.TextFont.Height));
  font.setBold(model_.TextFont.Bold);
  FitFont(font);
  if (font != widget_->font()) widget_->setFont(font);

  SyncKind();

  // Black text is the default: only other colours are set, so that the desktop's own text
  // colour stays where the model asks for nothing special. Likewise the background is the
  // control's colour only where the kind fills it.
  QPalette palette = widget_->palette();
  const bool coloured = !(model_.TextFont.Colour == kWindowText);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, coloured ? ToQColor(model_.TextFont.Colour) : ownPalette_.color(role));
  palette.setColor(QPalette::Window, widget_->autoFillBackground()
                                         ? ToQColor(model_.Colour)
                                         : ownPalette_.color(QPalette::Window));
  if (palette != widget_->palette()) widget_->setPalette(palette);

  widget_->setVisible(model_.Visible);
}

void ControlView::FillBackground(bool on) { widget_->setAutoFillBackground(on); }

std::unique_ptr<ControlView> MakeControlView(Control& c, QWidget* parent, EventSink& sink) {
  switch (c.Kind) {
    case ControlKind::Sprite: return MakeSpriteView(static_cast<Sprite&>(c), parent, sink);
    case ControlKind::Label: return MakeLabelView(static_cast<Label&>(c), parent, sink);
    case ControlKind::Panel: return MakePanelView(static_cast<Panel&>(c), parent, sink);
    case ControlKind::Button: return MakeButtonView(static_cast<Button&>(c), parent, sink);
    case ControlKind::ComboBox: return MakeComboBoxView(static_cast<ComboBox&>(c), parent, sink);
    case ControlKind::Edit: return MakeEditView(static_cast<Edit&>(c), parent, sink);
    case ControlKind::Memo: return MakeMemoView(static_cast<Memo&>(c), parent, sink);
    case ControlKind::CheckBox: return MakeCheckBoxView(static_cast<CheckBox&>(c), parent, sink);
    case ControlKind::RadioButton:
      return MakeRadioButtonView(static_cast<RadioButton&>(c), parent, sink);
    case ControlKind::GroupBox: return MakeGroupBoxView(static_cast<GroupBox&>(c), parent, sink);
  }
  return nullptr;
}

}  // namespace ui::qt
