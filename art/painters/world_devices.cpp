// Level devices and the energy bar: dynamite with its fuse cord, the target disc, the glass
// barrel and the cracked pane that shows once it is broken, the egg, the keyhole.

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/painters/painter.h"
#include "art/painters/world_kit.h"

namespace art::world {
namespace {

constexpr double kPi = std::numbers::pi;

// ---- energy bar -----------------------------------------------------------------------

// A red bar, lighter along its top with a soft sheen, darker towards the bottom.
void PaintEnergyBar(QImage& image) {
  const int h = DesignSize().height();
  for (int py = 0, rows = image.height(); py < rows; ++py) {
    const double t = std::clamp(DesignAt(py) / (h - 1), 0.0, 1.0);
    const int y = DesignCell(py, h);  // the sheen and the dark edges are whole design rows
    QColor c = RampColour({{0.0, QColor(255, 120, 105)},
                           {0.3, QColor(236, 44, 34)},
                           {0.75, QColor(190, 20, 16)},
                           {1.0, QColor(120, 8, 8)}},
                          t);
    if (y == 2 || y == 3) c = Mix(c, QColor(255, 200, 190), 0.35);
    if (y == 0 || y == h - 1) c = QColor(100, 0, 0);
    std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(py)), image.width(), c.rgb());
  }
}

// ---- dynamite and fuse ----------------------------------------------------------------

// Three red sticks tied with black tape; the fuse leaves the middle stick on the right at the
// height where the fuse cord sprite continues it.
void DrawDynamite(QPainter& p) {
  const QColor rim(50, 10, 8);
  for (int i = 0; i < 3; ++i) {
    const double y = 0.6 + i * 5.0;
    QLinearGradient g(0, y, 0, y + 5);
    g.setColorAt(0, QColor(255, 120, 100));
    g.setColorAt(0.4, QColor(215, 40, 30));
    g.setColorAt(1, QColor(120, 15, 10));
    p.setPen(QPen(rim, 0.8));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.6, y, 29, 4.8), 1.5, 1.5);
    p.setBrush(QColor(230, 210, 160));
    p.drawEllipse(QRectF(27.5, y + 0.2, 3.2, 4.4));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 34));
  p.drawRect(QRectF(8, 0.3, 3.5, 15.2));
  p.drawRect(QRectF(19, 0.3, 3.5, 15.2));
  p.setPen(QPen(QColor(120, 85, 45), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Curve({{30, 8.2}, {32.5, 7.6}, {35.5, 8.4}}));
}

// The fuse cord, a twisted two-tone string (opaque, three rows).
void PaintFuse(QImage& image) {
  const int h = DesignSize().height();
  for (int py = 0, rows = image.height(); py < rows; ++py)
    for (int px = 0, columns = image.width(); px < columns; ++px) {
      // the twist runs diagonally, a stripe two design pixels wide; larger it stays smooth
      const double twist = DesignAt(px) + DesignAt(py);
      const bool light = twist - 4 * std::floor(twist / 4) < 2;
      QColor c = light ? QColor(205, 160, 95) : QColor(140, 95, 50);
      const int y = DesignCell(py, h);
      if (y == 0) c = Shade(c, 1.15);
      if (y == h - 1) c = Shade(c, 0.7);
      image.setPixel(px, py, c.rgb());
    }
}

// ---- target disc ----------------------------------------------------------------------

// Red and white rings with a yellow centre on a short wooden stand; two bullet holes.
void DrawTarget(QPainter& p) {
  const QColor rim(40, 20, 10);
  p.setPen(QPen(rim, 1.0));
  p.setBrush(QColor(140, 90, 45));
  p.drawRect(QRectF(17, 34, 6, 10.5));
  p.drawRect(QRectF(11, 42, 18, 2.5));
  const QPointF c(20, 19.5);
  const QColor rings[] = {QColor(220, 40, 35), QColor(245, 240, 230), QColor(220, 40, 35),
                          QColor(245, 240, 230), QColor(255, 210, 40)};
  for (int i = 0; i < 5; ++i) {
    const double r = 19 - i * 3.9;
    p.setPen(i == 0 ? QPen(rim, 1.2) : QPen(Qt::NoPen));
    QRadialGradient g(c + QPointF(-4, -4), r * 1.6);
    g.setColorAt(0, Shade(rings[i], 1.15));
    g.setColorAt(1, Shade(rings[i], 0.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 20, 15));
  p.drawEllipse(QPointF(11, 14), 1.2, 1.2);
  p.drawEllipse(QPointF(27, 26), 1.2, 1.2);
}

// ---- the glass barrel -----------------------------------------------------------------

// The glass barrel: a steel lid and base, bulging glass walls with glints, and pale liquid
// inside shown as a sparse pattern, so the level and the alien inside show through.
void PaintGlassBarrel(QImage& image) {
  const QSize size = DesignSize();
  const double w = size.width(), h = size.height();
  const double top = 22, bottom = h - 22;
  const QColor rim(20, 30, 45);
  // half width of the glass at row y: a gentle bulge
  auto half = [&](double y) {
    const double t = (y - top) / (bottom - top);
    return (w / 2 - 5) + 3.5 * std::sin(kPi * std::clamp(t, 0.0, 1.0));
  };
  QImage layer = NewLayer(image.size());
  // glass and liquid as a sparse pattern of whole design pixels
  const double liquid = 50;
  for (int py = 0; py < layer.height(); ++py) {
    const int y = DesignCell(py, size.height());
    if (y < int(top) + 1 || y >= int(bottom)) continue;
    const double hw = half(y);
    for (int px = 0; px < layer.width(); ++px) {
      const int x = DesignCell(px, size.width());
      const double dx = std::abs(x + 0.5 - w / 2);
      if (dx > hw - 1) continue;
      const double edge = dx / hw;  // denser towards the walls, as glass looks
      bool dot = false;
      QColor c;
      if (y >= liquid) {
        dot = (x % 3 == 0 && y % 3 == 0) || (edge > 0.82 && (x + y) % 2 == 0);
        c = Mix(QColor(150, 230, 190), QColor(90, 190, 160), edge);
      } else {
        dot = (x % 4 == 0 && y % 4 == 0) || (edge > 0.88 && (x + y) % 2 == 0);
        c = QColor(190, 230, 245);
      }
      if (dot) layer.setPixel(px, py, qPremultiply(c.rgba()));
    }
  }
  QPainter p(&layer);
  Smooth(p);
  ToDesign(p);
  // the walls
  QPainterPath wallL, wallR;
  wallL.moveTo(w / 2 - half(top), top);
  wallR.moveTo(w / 2 + half(top), top);
  for (int i = 1; i <= 40; ++i) {
    const double y = top + (bottom - top) * i / 40.0;
    wallL.lineTo(w / 2 - half(y), y);
    wallR.lineTo(w / 2 + half(y), y);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 120, 150), 3.0));
  p.drawPath(wallL);
  p.drawPath(wallR);
  p.setPen(QPen(QColor(200, 240, 255), 1.4));
  p.drawPath(wallL.translated(1, 0));
  p.drawPath(wallR.translated(-1, 0));
  // liquid surface
  p.setPen(QPen(QColor(200, 255, 220), 1.6));
  p.drawArc(QRectF(w / 2 - half(liquid) + 2, liquid - 5, 2 * half(liquid) - 4, 10), 180 * 16,
            180 * 16);
  p.setPen(QPen(QColor(120, 210, 170), 1.0));
  p.drawArc(QRectF(w / 2 - half(liquid) + 2, liquid - 5, 2 * half(liquid) - 4, 10), 0, 180 * 16);
  // bubbles
  const QPointF bubbles[] = {{30, 150}, {36, 134}, {84, 170}, {90, 150}, {60, 190}, {75, 140}};
  for (const QPointF& b : bubbles) {
    p.setPen(QPen(QColor(220, 255, 240), 1.0));
    p.drawEllipse(b, 2.5, 2.5);
  }
  // glints
  p.setPen(QPen(QColor(250, 254, 255), 3.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, top + 12), QPointF(15, top + 58));
  p.drawLine(QPointF(15, top + 140), QPointF(16, bottom - 14));
  p.setPen(QPen(QColor(250, 254, 255), 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(23, top + 16), QPointF(23, top + 36));
  p.drawLine(QPointF(w - 14, top + 20), QPointF(w - 13, bottom - 30));
  // steel lid and base
  auto hoop = [&](double y0, double y1, bool lid) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, QColor(200, 205, 215));
    g.setColorAt(0.5, QColor(130, 135, 150));
    g.setColorAt(1, QColor(60, 62, 75));
    p.setPen(QPen(rim, 1.4));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, y0, w - 2, y1 - y0), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 52, 62));
    for (int i = 0; i < 7; ++i) p.drawEllipse(QPointF(10 + i * (w - 20) / 6, (y0 + y1) / 2), 1.6, 1.6);
    if (lid) {
      p.setPen(QPen(rim, 1.4));
      p.setBrush(QColor(170, 175, 190));
      p.drawEllipse(QRectF(4, y0 - 6, w - 8, 12));
      p.setBrush(QColor(110, 115, 130));
      p.drawRoundedRect(QRectF(w / 2 - 12, y0 - 9, 24, 7), 3, 3);
    }
  };
  hoop(8, top + 2, true);
  hoop(bottom - 2, bottom + 12, false);
  // feet
  p.setPen(QPen(rim, 1.2));
  p.setBrush(QColor(70, 72, 85));
  p.drawRect(QRectF(10, bottom + 12, 14, 9.5));
  p.drawRect(QRectF(w - 24, bottom + 12, 14, 9.5));
  p.end();
  StampSeeThrough(layer, image);
}

// The cracked pane over the broken barrel: a jagged sheet of glass with a hole where the
// shot went through and cracks running out from it.
void PaintCrackedPane(QImage& image) {
  const QSize size = DesignSize();
  const double w = size.width(), h = size.height();
  const QPointF hit(w * 0.48, h * 0.42);
  QImage layer = NewLayer(image.size());
  QPainter p(&layer);
  Smooth(p);
  ToDesign(p);
  // rays from the point of impact to the edge of the pane
  const int rays = 11;
  std::vector<QPointF> rim;
  for (int i = 0; i < rays; ++i) {
    const double a = 2 * kPi * (i + 0.3 * Hash(i, 0, 5)) / rays;
    const double dx = std::cos(a), dy = std::sin(a);
    const double reach = std::min(dx != 0 ? (dx > 0 ? (w - 2 - hit.x()) / dx : (2 - hit.x()) / dx) : 1e9,
                                  dy != 0 ? (dy > 0 ? (h - 2 - hit.y()) / dy : (2 - hit.y()) / dy) : 1e9);
    rim.push_back(hit + QPointF(dx, dy) * reach * (0.82 + 0.18 * Hash(i, 1, 5)));
  }
  // the pane: glass dots between the rays
  QPainterPath pane;
  pane.moveTo(rim[0]);
  for (const QPointF& pt : rim) pane.lineTo(pt);
  pane.closeSubpath();
  QPainterPath hole = Poly({hit + QPointF(-7, -4), hit + QPointF(-2, -9), hit + QPointF(5, -6),
                            hit + QPointF(8, 1), hit + QPointF(3, 8), hit + QPointF(-5, 6)});
  pane = pane.subtracted(hole);
  for (int py = 0; py < layer.height(); ++py)
    for (int px = 0; px < layer.width(); ++px) {
      // the glass dots are whole design pixels
      const int x = DesignCell(px, size.width()), y = DesignCell(py, size.height());
      if (Hash(x, y, 11) > 0.86 && pane.contains(QPointF(x + 0.5, y + 0.5)))
        layer.setPixel(px, py, qPremultiply(QColor(190, 235, 250).rgba()));
    }
  p.setBrush(Qt::NoBrush);
  // the pane's broken edge
  p.setPen(QPen(QColor(40, 80, 110), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(pane);
  p.setPen(QPen(QColor(215, 245, 255), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(pane);
  // cracks: zigzag rays and two rings
  for (int i = 0; i < rays; ++i) {
    const QPointF from = hit, to = rim[i];
    QPainterPath crack;
    crack.moveTo(from);
    for (int k = 1; k <= 4; ++k) {
      const double t = k / 4.0;
      const QPointF n(-(to - from).y(), (to - from).x());
      crack.lineTo(from + (to - from) * t + n * (0.04 * (Hash(i, k, 9) - 0.5)));
    }
    p.setPen(QPen(QColor(40, 80, 110), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crack);
    p.setPen(QPen(QColor(240, 252, 255), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(crack);
  }
  for (double ring : {0.32}) {
    QPainterPath loop;
    for (int i = 0; i <= rays; ++i) {
      const QPointF pt = hit + (rim[i % rays] - hit) * (ring + 0.06 * Hash(i % rays, 3, 7));
      if (i == 0)
        loop.moveTo(pt);
      else
        loop.lineTo(pt);
    }
    p.setPen(QPen(QColor(40, 80, 110), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(loop);
    p.setPen(QPen(QColor(230, 248, 255), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(loop);
  }
  p.end();
  StampSeeThrough(layer, image);
}

// ---- egg and keyhole ------------------------------------------------------------------

// A speckled cream egg, 27 x 41 design.
void DrawEgg(QPainter& p) {
  QPainterPath egg;
  egg.moveTo(13.5, 0.8);
  egg.cubicTo(22.5, 0.8, 26.3, 18, 26.3, 26);
  egg.cubicTo(26.3, 35, 20.5, 40.3, 13.5, 40.3);
  egg.cubicTo(6.5, 40.3, 0.7, 35, 0.7, 26);
  egg.cubicTo(0.7, 18, 4.5, 0.8, 13.5, 0.8);
  QRadialGradient g(QPointF(9, 14), 30);
  g.setColorAt(0, QColor(255, 253, 242));
  g.setColorAt(0.5, QColor(240, 225, 190));
  g.setColorAt(1, QColor(175, 150, 110));
  p.setBrush(g);
  p.setPen(QPen(QColor(70, 50, 30), 1.2));
  p.drawPath(egg);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(160, 110, 70));
  for (int i = 0; i < 14; ++i) {
    const QPointF s(5 + Hash(i, 0, 3) * 17, 8 + Hash(i, 1, 3) * 28);
    if (egg.contains(s)) p.drawEllipse(s, 0.9, 0.7);
  }
  p.setBrush(QColor(255, 255, 255));
  p.drawPath(Ellipse({8.5, 12}, 2.2, 4.5, 20));
}

// A brass plate with a black keyhole, 9 x 16 design.
void DrawKeyhole(QPainter& p) {
  QLinearGradient g(0, 0, 9, 16);
  g.setColorAt(0, QColor(255, 230, 130));
  g.setColorAt(0.5, QColor(215, 170, 50));
  g.setColorAt(1, QColor(130, 90, 20));
  p.setBrush(g);
  p.setPen(QPen(QColor(60, 40, 10), 0.9));
  p.drawRoundedRect(QRectF(0.45, 0.45, 8.1, 15.1), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 8, 5));
  p.drawEllipse(QPointF(4.5, 5.6), 2.0, 2.0);
  p.drawPath(Poly({{3.6, 6.5}, {5.4, 6.5}, {6.1, 12.4}, {2.9, 12.4}}));
}

}  // namespace

bool PaintDevicePicture(std::string_view name, QImage& image) {
  if (name == "BrixaEnergiebalken") {
    PaintEnergyBar(image);
    return true;
  }
  if (name == "Dynamit") {
    PaintFacing(image, QSizeF(36, 16), Facing::Right, DrawDynamite);
    return true;
  }
  if (name == "Zundschnur") {
    PaintFuse(image);
    return true;
  }
  if (name == "Zielscheibe") {
    PaintFacing(image, QSizeF(40, 45), Facing::Right, DrawTarget);
    return true;
  }
  if (name == "GlasFass") {
    PaintGlassBarrel(image);
    return true;
  }
  if (name == "SprungScheibe") {
    PaintCrackedPane(image);
    return true;
  }
  if (name == "Ei") {
    PaintFacing(image, QSizeF(27, 41), Facing::Right, DrawEgg);
    return true;
  }
  if (name == "Schlusselloch") {
    PaintFacing(image, QSizeF(9, 16), Facing::Right, DrawKeyhole);
    return true;
  }
  return false;
}

}  // namespace art::world
