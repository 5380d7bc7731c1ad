#include "ui/qt/playfield_painter.h"

#include <QPaintDevice>
#include <QStaticText>
#include <algorithm>
#include <string>
#include <unordered_map>

#include "ui/controls.h"
#include "ui/qt/pixels.h"

namespace ui::qt {
namespace {

QColor ToQColor(const ui::Color& c) { return QColor(c.r, c.g, c.b); }

// The halo is the opposite of the text in brightness: the HUD's window-text black and the
// gallery's red get a light rim on the navy sky; a light text would get a dark one.
QColor HaloFor(const ui::Color& text) {
  const int luminance = (299 * text.r + 587 * text.g + 114 * text.b) / 1000;
  return luminance < 140 ? QColor(235, 235, 245) : QColor(0, 0, 0);
}

// One label's laid-out text. Rebuilt only when the caption or the font changes, so a frame
// that shows the same captions as the last one does no text layout at all.
struct LabelText {
  std::string Caption;
  int PixelHeight = -1;
  bool Bold = false;
  QFont Font;
  QStaticText Text;
};

const LabelText& CachedText(const ui::Control& label) {
  // Keyed by the control's address; a recycled address is caught by the caption and font
  // comparison below. The cap only guards against a program that creates labels endlessly.
  static std::unordered_map<const ui::Control*, LabelText> cache;
  if (cache.size() > 256 && !cache.contains(&label)) cache.clear();
  LabelText& entry = cache[&label];
  if (entry.Caption != label.Caption || entry.PixelHeight != label.TextFont.Height ||
      entry.Bold != label.TextFont.Bold) {
    entry.Caption = label.Caption;
    entry.PixelHeight = label.TextFont.Height;
    entry.Bold = label.TextFont.Bold;
    entry.Font = PlayfieldFont(label.TextFont);
    entry.Text = QStaticText(QString::fromStdString(label.Caption));
    entry.Text.setTextFormat(Qt::PlainText);
    entry.Text.setPerformanceHint(QStaticText::AggressiveCaching);
    entry.Text.prepare(QTransform(), entry.Font);
  }
  return entry;
}

void PaintSprite(QPainter& painter, const ui::Sprite& sprite) {
  const QPixmap* pixmap = PixmapFor(sprite.GetPicture(), sprite.Transparent);
  if (!pixmap || pixmap->isNull()) return;  // an empty picture draws nothing
  // A picture already made at the sprite's size (the stretched boss picture) is drawn as is.
  const bool sameSize = pixmap->width() == sprite.Width && pixmap->height() == sprite.Height;
  if (sprite.Stretch && !sameSize) {
    if (sprite.Width > 0 && sprite.Height > 0)
      painter.drawPixmap(QRect(sprite.Left, sprite.Top, sprite.Width, sprite.Height), *pixmap);
    return;
  }
  // Unscaled from the picture's top-left corner, cut off at the sprite's own size: block
  // sprites are one pixel larger than their pictures, the energy bar shorter than its own.
  const int w = std::min(sprite.Width, pixmap->width());
  const int h = std::min(sprite.Height, pixmap->height());
  if (w > 0 && h > 0) painter.drawPixmap(sprite.Left, sprite.Top, *pixmap, 0, 0, w, h);
}

void PaintLabel(QPainter& painter, const ui::Label& label) {
  if (!label.TransparentBackground && label.Width > 0 && label.Height > 0)
    painter.fillRect(label.Left, label.Top, label.Width, label.Height, ToQColor(label.Colour));
  if (label.Caption.empty()) return;
  const LabelText& text = CachedText(label);
  painter.setFont(text.Font);
  // A one-pixel rim in all eight directions, then the text itself on top.
  painter.setPen(HaloFor(label.TextFont.Colour));
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) painter.drawStaticText(label.Left + dx, label.Top + dy, text.Text);
  painter.setPen(ToQColor(label.TextFont.Colour));
  painter.drawStaticText(label.Left, label.Top, text.Text);
}

}  // namespace

QFont PlayfieldFont(const ui::Font& font) {
  // The form's design font is not on this system; DejaVu Sans has similar proportions and
  // ships with every desktop we run on. The hint picks another sans-serif if it is missing.
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, font.Height));
  f.setBold(font.Bold);
  return f;
}

void PaintPlayfield(QPainter& painter, const ui::Form& form) {
  const QPaintDevice* device = painter.device();
  const QRect area = device ? QRect(0, 0, device->width(), device->height()) : QRect();
  painter.fillRect(area, ToQColor(form.Colour));

  for (const auto& control : form.Controls()) {
    const ui::Control& c = *control;
    if (!c.Visible) continue;
    switch (c.Kind) {
      case ControlKind::Sprite:
        // Most of a level lies outside the window; skipping it early keeps the frame cheap.
        if (!area.intersects(QRect(c.Left, c.Top, c.Width, c.Height))) continue;
        PaintSprite(painter, static_cast<const ui::Sprite&>(c));
        break;
      case ControlKind::Label:
        PaintLabel(painter, static_cast<const ui::Label&>(c));
        break;
      default:
        break;  // panels only mark the level's extent; no other kind lives on the playfield
    }
  }
}

}  // namespace ui::qt
