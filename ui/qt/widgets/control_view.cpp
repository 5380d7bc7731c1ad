#include "ui/qt/widgets/control_view.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QStringList>
#include <QSignalBlocker>
#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "ui/qt/qt_platform.h"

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

QStringList DialogFontFamilies() {
  // The windows were laid out for a narrow sans face whose pixel sizes match Arial's widths;
  // Liberation Sans has exactly those, the others come close.
  return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
          QStringLiteral("sans-serif")};
}

void ShrinkToFit(QFont& font, const std::string& caption, int room) {
  constexpr int kSmallestFont = 8;  // pixels; smaller is no longer readable
  QString text = QString::fromStdString(caption);
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  while (font.pixelSize() > kSmallestFont && QFontMetrics(font).horizontalAdvance(text) > room)
    font.setPixelSize(font.pixelSize() - 1);
}

ControlView::ControlView(Control& model, QWidget* widget, EventSink& sink)
    : model_(model), widget_(widget), sink_(sink), ownPalette_(widget->palette()) {
  widget_->setObjectName(QString::fromStdString(model.Name));
  // A picture handles its own presses; any other control with a press handler (a label, a
  // text box) gets it here, also on inner widgets such as a text box's viewport.
  if (model.OnMouseDown && model.Kind != ControlKind::Sprite) {
    clicks_ = std::make_unique<PressFilter>([this] {
      Deliver([this] {
        if (model_.OnMouseDown) model_.OnMouseDown();
      }, {"click", model_.Name});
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
  widget_->setToolTip(QtText(model_.Hint));

  QFont font = widget_->font();
  const std::string* family = model_.Kind == ControlKind::Label ? &static_cast<Label&>(model_).Typeface : nullptr;
  if (family && !family->empty())
    font.setFamilies({QString::fromStdString(*family), QStringLiteral("serif")});
  else
    font.setFamilies(DialogFontFamilies());
  font.setPixelSize(std::max(1, model_.TextFont.Height));
  font.setBold(model_.TextFont.Bold);
  FitFont(font);
  if (font != widget_->font()) widget_->setFont(font);

  SyncKind();

  // Black text is the default: only other colours are set, so that the desktop's own text
  // colour stays where the model asks for nothing special. A disabled control always keeps
  // the desktop's disabled text colour, so that it looks disabled whatever its colour.
  // Likewise the background is the control's colour only where the kind fills it.
  QPalette palette = widget_->palette();
  const bool coloured = !(model_.TextFont.Colour == kWindowText);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      palette.setColor(group, role, coloured ? ToQColor(model_.TextFont.Colour) : ownPalette_.color(group, role));
    palette.setColor(QPalette::Disabled, role, ownPalette_.color(QPalette::Disabled, role));
  }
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
