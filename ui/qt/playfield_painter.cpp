#include "ui/qt/playfield_painter.h"

#include <QPaintDevice>
#include <QStaticText>
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "ui/controls.h"
#include "ui/qt/display_scale.h"
#include "ui/qt/pixels.h"

namespace ui::qt {
namespace {

// The width of the rim around a label's text, in logical pixels.
constexpr int kHalo = 1;

// The rim in device pixels: as wide as one logical pixel shows.
int HaloAt(double factor) { return std::max(kHalo, static_cast<int>(std::lround(kHalo * factor))); }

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
  double Factor = 1;
  QPixmap Painted;  // the caption with its rim, one rim larger than the text on every side
};

// The text with its rim in all eight directions, then the text itself on top.
QPixmap PaintCaption(const std::string& caption, const ui::Font& font, double factor) {
  const QFont qfont = PlayfieldFont(font, factor);
  const int halo = HaloAt(factor);
  QStaticText text(QString::fromStdString(caption));
  text.setTextFormat(Qt::PlainText);
  text.prepare(QTransform(), qfont);
  const QSize size = text.size().toSize() + QSize(2 * halo + 1, 2 * halo + 1);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(qfont);
  painter.setPen(HaloFor(font.Colour));
  for (int dy = -halo; dy <= halo; ++dy)
    for (int dx = -halo; dx <= halo; ++dx)
      if (dx != 0 || dy != 0) painter.drawStaticText(halo + dx, halo + dy, text);
  painter.setPen(ToQColor(font.Colour));
  painter.drawStaticText(halo, halo, text);
  painter.end();
  return QPixmap::fromImage(std::move(image));
}

const LabelText& CachedText(const ui::Label& label, double factor) {
  // Keyed by the control's address; a recycled address is caught by the caption and font
  // comparison below. The cap only guards against a program that creates labels endlessly.
  static std::unordered_map<const ui::Control*, LabelText> cache;
  if (cache.size() > 256 && !cache.contains(&label)) cache.clear();
  LabelText& entry = cache[&label];
  const ui::Font& font = label.TextFont;
  if (entry.Painted.isNull() || entry.Caption != label.Caption || entry.TextFont.Height != font.Height ||
      entry.TextFont.Bold != font.Bold || !(entry.TextFont.Colour == font.Colour) ||
      entry.Factor != factor) {
    entry.Caption = label.Caption;
    entry.TextFont = font;
    entry.Factor = factor;
    entry.Painted = PaintCaption(label.Caption, font, factor);
  }
  return entry;
}

// Where the caption's pixmap lies, in device pixels.
QRect CaptionArea(const ui::Label& label, double factor) {
  const int halo = HaloAt(factor);
  return QRect(QPoint(ToPhysical(label.Left, factor) - halo, ToPhysical(label.Top, factor) - halo),
               CachedText(label, factor).Painted.size());
}

void PaintScaledSprite(QPainter& painter, const ui::Sprite& sprite, double factor, QPointF at) {
  const Picture& picture = sprite.GetPicture();
  const QPixmap* pixmap = PixmapFor(picture, sprite.Transparent, factor);
  if (!pixmap || pixmap->isNull() || picture.Width <= 0 || picture.Height <= 0) return;
  const bool sameSize = picture.Width == sprite.Width && picture.Height == sprite.Height;
  if (sprite.Stretch && !sameSize) {
    if (sprite.Width > 0 && sprite.Height > 0)
      painter.drawPixmap(ToPhysical(at, QSize(sprite.Width, sprite.Height), factor), *pixmap);
    return;
  }
  // As unscaled below, in device pixels: the part of the picture the sprite shows, from
  // its rounded left edge to its rounded right edge. The picture was made at the factor,
  // each side rounded up, so it always holds that much: it is cut, never stretched.
  const int w = std::min(sprite.Width, picture.Width);
  const int h = std::min(sprite.Height, picture.Height);
  if (w <= 0 || h <= 0) return;
  const QRect target = ToPhysical(at, QSize(w, h), factor);
  painter.drawPixmap(target.topLeft(), *pixmap,
                     QRect(0, 0, std::min(pixmap->width(), target.width()), std::min(pixmap->height(), target.height())));
}

void PaintSprite(QPainter& painter, const ui::Sprite& sprite, double factor, QPointF at) {
  if (factor != 1 || at != QPointF(sprite.Left, sprite.Top))
    return PaintScaledSprite(painter, sprite, factor, at);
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

void PaintLabel(QPainter& painter, const ui::Label& label, double factor) {
  if (!label.TransparentBackground && label.Width > 0 && label.Height > 0)
    painter.fillRect(ToPhysical(QRect(label.Left, label.Top, label.Width, label.Height), factor),
                     ToQColor(label.Colour));
  if (label.Caption.empty()) return;
  painter.drawPixmap(CaptionArea(label, factor).topLeft(), CachedText(label, factor).Painted);
}

// What a label paints, in device pixels.
QRect PaintedLabelArea(const ui::Label& label, double factor) {
  QRect area;
  if (!label.TransparentBackground && label.Width > 0 && label.Height > 0)
    area = ToPhysical(QRect(label.Left, label.Top, label.Width, label.Height), factor);
  if (!label.Caption.empty()) area |= CaptionArea(label, factor);
  return area;
}

}  // namespace

QFont PlayfieldFont(const ui::Font& font, double factor) {
  // The form's design font is not on this system; DejaVu Sans has similar proportions and
  // ships with every desktop we run on. The hint picks another sans-serif if it is missing.
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Height * factor))));
  f.setBold(font.Bold);
  return f;
}

QRect LabelArea(const ui::Label& label, double factor) {
  return ToLogical(PaintedLabelArea(label, factor), factor);
}

void PaintPlayfield(QPainter& painter, const ui::Form& form) {
  const QPaintDevice* device = painter.device();
  PaintPlayfield(painter, form, device ? QRect(0, 0, device->width(), device->height()) : QRect());
}

namespace {

void PaintControls(QPainter& painter, const ui::Form& form, const QRect& area, double factor,
                   const Motion* motion, double progress) {
  painter.fillRect(area, ToQColor(form.Colour));

  for (const auto& control : form.Controls()) {
    const ui::Control& c = *control;
    if (!c.Visible) continue;
    switch (c.Kind) {
      case ControlKind::Sprite: {
        const QPointF at = motion ? motion->Place(c, progress) : QPointF(c.Left, c.Top);
        // Most of a level lies outside the window; skipping it early keeps the frame cheap.
        if (!area.intersects(ToPhysical(at, QSize(c.Width, c.Height), factor))) continue;
        PaintSprite(painter, static_cast<const ui::Sprite&>(c), factor, at);
        break;
      }
      case ControlKind::Label:
        if (!area.intersects(PaintedLabelArea(static_cast<const ui::Label&>(c), factor))) continue;
        PaintLabel(painter, static_cast<const ui::Label&>(c), factor);
        break;
      default:
        break;  // panels only mark the level's extent; no other kind lives on the playfield
    }
  }
}

}  // namespace

void PaintPlayfield(QPainter& painter, const ui::Form& form, const QRect& area, double factor) {
  PaintControls(painter, form, area, factor, nullptr, 1);
}

void PaintPlayfield(QPainter& painter, const ui::Form& form, const QRect& area, double factor,
                    const Motion& motion, double progress) {
  PaintControls(painter, form, area, factor, &motion, progress);
}

}  // namespace ui::qt
