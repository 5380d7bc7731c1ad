// Brixa's own pictures: the entry point, and the small drawing kit that the other heroine
// files share.
//
// A picture is built up part by part on a transparent canvas. Each part (a boot, the hair, the
// slide of the pistol) is painted smooth on a layer of its own; its edge is then hardened to
// whole pixels, so that no half-transparent fringe turns pinkish against the key colour, and it
// gets a dark rim one pixel wide, like a hand-made sprite. Shading and small details are blended
// onto parts that are already there and never widen the silhouette. At the end the transparent
// pixels become the key colour.

#include <QPainter>
#include <cmath>
#include <functional>
#include <string_view>

#include "art/painters/heroine_kit.h"
#include "art/painters/painter.h"

namespace art::heroine {

namespace {

// Set for the length of one picture by PaintHeroinePicture.
thread_local double gFactor = 1;

bool Solid(QRgb pixel) { return qAlpha(pixel) != 0; }

// Pixels at least half covered become solid in their own colour; the others vanish.
void Harden(QImage& layer) {
  for (int y = 0, rows = layer.height(); y < rows; ++y) {
    auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0, columns = layer.width(); x < columns; ++x) {
      const QRgb p = line[x];
      if (qAlpha(p) >= 128) {
        const QRgb u = qUnpremultiply(p);
        line[x] = qRgba(qRed(u), qGreen(u), qBlue(u), 255);
      } else {
        line[x] = 0;
      }
    }
  }
}

// One ring of `rim` around the solid pixels (the four direct neighbours).
void Grow(QImage& layer, QRgb rim) {
  const QImage before = layer.copy();
  const int w = layer.width(), h = layer.height();
  for (int y = 0; y < h; ++y) {
    const auto* up = y > 0 ? reinterpret_cast<const QRgb*>(before.constScanLine(y - 1)) : nullptr;
    const auto* mid = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* down = y + 1 < h ? reinterpret_cast<const QRgb*>(before.constScanLine(y + 1)) : nullptr;
    auto* out = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0; x < w; ++x) {
      if (Solid(mid[x])) continue;
      const bool next = (x > 0 && Solid(mid[x - 1])) || (x + 1 < w && Solid(mid[x + 1])) ||
                        (up && Solid(up[x])) || (down && Solid(down[x]));
      if (next) out[x] = rim | 0xFF000000u;
    }
  }
}

QImage PaintLayer(const QSize& size, const QTransform& place,
                  const std::function<void(QPainter&)>& paint) {
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  QPainter p(&layer);
  p.setRenderHint(QPainter::Antialiasing);
  p.setTransform(place * QTransform::fromScale(gFactor, gFactor));
  p.setPen(Qt::NoPen);
  paint(p);
  p.end();
  return layer;
}

QImage Blank(QSize size) {
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  return canvas;
}

}  // namespace

double Factor() { return gFactor; }

int Scaled(double design) { return static_cast<int>(std::lround(design * gFactor)); }

QRectF DesignRect(const QImage& canvas) {
  return QRectF(0, 0, canvas.width() / gFactor, canvas.height() / gFactor);
}

QImage NewCanvas(int width, int height) { return Blank(QSize(Scaled(width), Scaled(height))); }

void AddPart(QImage& canvas, const QTransform& place, const std::function<void(QPainter&)>& paint,
             QRgb rim, int rimWidth) {
  QImage layer = PaintLayer(canvas.size(), place, paint);
  Harden(layer);
  for (int i = 0, rings = Scaled(rimWidth); i < rings; ++i) Grow(layer, rim);
  for (int y = 0, rows = canvas.height(); y < rows; ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    for (int x = 0, columns = canvas.width(); x < columns; ++x)
      if (Solid(src[x])) dst[x] = src[x];
  }
}

void AddShade(QImage& canvas, const QTransform& place, const std::function<void(QPainter&)>& paint) {
  const QImage layer = PaintLayer(canvas.size(), place, paint);
  for (int y = 0, rows = canvas.height(); y < rows; ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    for (int x = 0, columns = canvas.width(); x < columns; ++x) {
      const int a = qAlpha(src[x]);
      if (a == 0 || !Solid(dst[x])) continue;
      const auto mix = [&](int s, int d) { return s + d * (255 - a) / 255; };
      dst[x] = qRgba(mix(qRed(src[x]), qRed(dst[x])), mix(qGreen(src[x]), qGreen(dst[x])),
                     mix(qBlue(src[x]), qBlue(dst[x])), 255);
    }
  }
}

void EraseUnder(QImage& canvas, const QImage& cover, QPoint coverAt) {
  const QImage covering = cover.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = canvas.width(), h = canvas.height(), cw = covering.width(), ch = covering.height();
  for (int y = 0; y < h; ++y) {
    const int cy = y - Scaled(coverAt.y());
    if (cy < 0 || cy >= ch) continue;
    const auto* over = reinterpret_cast<const QRgb*>(covering.constScanLine(cy));
    auto* dst = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int cx = x - Scaled(coverAt.x());
      if (cx >= 0 && cx < cw && Solid(over[cx])) dst[x] = 0;
    }
  }
}

}  // namespace art::heroine

namespace art {

bool PaintHeroinePicture(std::string_view name, QImage& image, double factor) {
  const int w = image.width(), h = image.height();
  QImage canvas = heroine::Blank(image.size());
  heroine::gFactor = factor;
  const bool painted = heroine::PaintFigurePicture(name, canvas) || heroine::PaintItemPicture(name, canvas);
  heroine::gFactor = 1;
  if (!painted) return false;
  image = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      QRgb colour = heroine::Solid(src[x]) ? (src[x] | 0xFF000000u) : kKeyColour;
      // The key colour belongs to the background alone: a painted pixel that happens to hit it
      // is nudged off by one step.
      if (heroine::Solid(src[x]) && colour == kKeyColour) colour = qRgb(254, 0, 254);
      dst[x] = colour;
    }
  }
  // The bottom-left pixel names the see-through colour, so it always shows the key.
  image.setPixel(0, image.height() - 1, kKeyColour);
  return true;
}

}  // namespace art
