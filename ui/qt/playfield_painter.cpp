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

// The width of the rim around a label's text, in pixels.
constexpr int kHalo = 1;

QColor ToQColor(const ui::Color& c) { return QColor(c.r, c.g, c.b); }

// The halo is the opposite of the text in brightness: the HUD's window-text black and the
// gallery's red get a light rim on the navy sky; a light text would get a dark one.
QColor HaloFor(const ui::Color& text) {
  const int luminance = (299 * text.r + 587 * text.g + 114 * text.b) / 1000;
  return luminance < 140 ? QColor(235, 235, 245) : QColor(0, 0, 0);
}

// One label's caption painted with its halo, once: a frame whose captions did not change
// draws each label as one pixmap instead of laying out and drawing its text nine times.
struct LabelText {
  std::string Caption;
  ui::Font TextFont;
  QPixmap Painted;  // the caption with its rim, one pixel larger than the text on every side
};

// The text with a one-pixel rim in all eight directions, then the text itself on top.
QPixmap PaintCaption(const std::string& caption, const ui::Font& font) {
  const QFont qfont = PlayfieldFont(font);
  QStaticText text(QString::fromStdString(caption));
  text.setTextFormat(Qt::PlainText);
  text.prepare(QTransform(), qfont);
  const QSize size = text.size().toSize() + QSize(2 * kHalo + 1, 2 * kHalo + 1);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(qfont);
  painter.setPen(HaloFor(font.Colour));
  for (int dy = -kHalo; dy <= kHalo; ++dy)
    for (int dx = -kHalo; dx <= kHalo; ++dx)
      if (dx != 0 || dy != 0) painter.drawStaticText(kHalo + dx, kHalo + dy, text);
  painter.setPen(ToQColor(font.Colour));
  painter.drawStaticText(kHalo, kHalo, text);
  painter.end();
  return QPixmap::fromImage(std::move(image));
}

const LabelText& CachedText(const ui::Label& label) {
  // Keyed by the control's address; a recycled address is caught by the caption and font
  // comparison below. The cap only guards against a program that creates labels endlessly.
  static std::unordered_map<const ui::Control*, LabelText> cache;
  if (cache.size() > 256 && !cache.contains(&label)) cache.clear();
  LabelText& entry = cache[&label];
  const ui::Font& font = label.TextFont;
  if (entry.Painted.isNull() || entry.Caption != label.Caption || entry.TextFont.Height != font.Height ||
      entry.TextFont.Bold != font.Bold || !(entry.TextFont.Colour == font.Colour)) {
    entry.Caption = label.Caption;
    entry.TextFont = font;
    entry.Painted = PaintCaption(label.Caption, font);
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
  painter.drawPixmap(label.Left - kHalo, label.Top - kHalo, CachedText(label).Painted);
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

QRect LabelArea(const ui::Label& label) {
  QRect area;
  if (!label.TransparentBackground && label.Width > 0 && label.Height > 0)
    area = QRect(label.Left, label.Top, label.Width, label.Height);
  if (!label.Caption.empty())
    area |= QRect(QPoint(label.Left - kHalo, label.Top - kHalo), CachedText(label).Painted.size());
  return area;
}

void PaintPlayfield(QPainter& painter, const ui::Form& form) {
  const QPaintDevice* device = painter.device();
  PaintPlayfield(painter, form, device ? QRect(0, 0, device->width(), device->height()) : QRect());
}

void PaintPlayfield(QPainter& painter, const ui::Form& form, const QRect& area) {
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
        if (!area.intersects(LabelArea(static_cast<const ui::Label&>(c)))) continue;
        PaintLabel(painter, static_cast<const ui::Label&>(c));
        break;
      default:
        break;  // panels only mark the level's extent; no other kind lives on the playfield
    }
  }
}

}  // namespace ui::qt
