#include "ui/qt/widgets/control_view.h"

#include <QColor>
#include <QFont>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>

namespace ui::qt {

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

ControlView::ControlView(Control& model, QWidget* widget, EventSink& sink)
    : model_(model), widget_(widget), sink_(sink), ownPalette_(widget->palette()) {
  widget_->setObjectName(QString::fromStdString(model.Name));
}

void ControlView::Sync() {
  const QSignalBlocker block(widget_);
  widget_->setGeometry(model_.Left, model_.Top, std::max(0, model_.Width), std::max(0, model_.Height));
  widget_->setEnabled(model_.Enabled);
  widget_->setToolTip(QString::fromStdString(model_.Hint));

  QFont font = widget_->font();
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
