// The end boss: the flying saucer (heading right or left), its rider, the floppy disks it
// carries and one slice of its tractor beam.
//
// The saucer is drawn over the rider and the floppy disks, which the game places inside the
// glass bubble at the front (about 290..326 x 25..73 on the right-heading saucer). So the
// bubble is left see-through: only its rim and a few glints are painted.
//
// The saucer's see-through colour is the sky's navy, not the usual magenta: the game draws
// the boss opaque for a profile that wants its own picture opaque, and then the saucer
// still stands in the sky instead of in a magenta box.

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "art/painters/painter.h"
#include "art/painters/world_kit.h"

namespace art::world {
namespace {

const QColor kHullRim(20, 22, 34);

QLinearGradient Metal(double y0, double y1, QColor base) {
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0.0, Shade(base, 1.5));
  g.setColorAt(0.35, Shade(base, 1.15));
  g.setColorAt(0.7, base);
  g.setColorAt(1.0, Shade(base, 0.5));
  return g;
}

// The saucer heading right, 412 x 211.
void DrawSaucer(QPainter& p) {
  const QColor steel(150, 158, 176);
  const QPointF bubble(307, 80);
  const double bubbleRx = 62, bubbleRy = 70;

  // tractor-beam emitter under the middle
  p.setPen(QPen(kHullRim, 1.5));
  p.setBrush(Metal(160, 200, QColor(90, 95, 110)));
  p.drawPath(Poly({{170, 160}, {242, 160}, {228, 196}, {184, 196}}));
  QRadialGradient lens(QPointF(206, 198), 26);
  lens.setColorAt(0, QColor(240, 255, 220));
  lens.setColorAt(0.4, QColor(140, 255, 150));
  lens.setColorAt(1, QColor(30, 140, 80));
  p.setBrush(lens);
  p.drawEllipse(QPointF(206, 198), 26, 10);

  // lower hull
  p.setBrush(Metal(112, 180, QColor(95, 100, 118)));
  p.drawPath(Curve({{14, 120}, {80, 160}, {206, 180}, {332, 160}, {398, 120}}) +
             Poly({{398, 120}, {14, 120}}, false));
  // glowing ring under the rim
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 9; ++i) {
    const double t = (i - 4) / 4.5;
    const double x = 206 + t * 150;
    const double y = 158 + std::abs(t) * -18 + 6;
    p.setBrush(QColor(120, 240, 255));
    p.drawEllipse(QPointF(x, y), 6 * (1 - 0.35 * std::abs(t)), 3);
    p.setBrush(QColor(235, 255, 255));
    p.drawEllipse(QPointF(x, y - 0.5), 2.5 * (1 - 0.35 * std::abs(t)), 1.2);
  }

  // tail fins at the back
  p.setPen(QPen(kHullRim, 1.5));
  p.setBrush(Metal(40, 100, QColor(170, 50, 45)));
  p.drawPath(Poly({{54, 98}, {20, 46}, {38, 44}, {100, 92}}));
  p.drawPath(Poly({{96, 92}, {72, 58}, {86, 56}, {130, 90}}));

  // upper hull
  QPainterPath cap = Ellipse({206, 100}, 156, 44);
  QPainterPath lower;
  lower.addRect(QRectF(0, 100, 412, 60));
  cap = cap.subtracted(lower);
  p.setBrush(Metal(56, 100, steel));
  p.drawPath(cap);
  // panel seams
  p.setPen(QPen(Shade(steel, 0.55), 1.0));
  for (double x : {96.0, 150.0, 206.0, 262.0, 316.0}) {
    const double top = 100 - 44 * std::sqrt(std::max(0.0, 1 - std::pow((x - 206) / 156, 2)));
    p.drawLine(QPointF(x, top + 3), QPointF(x + (x - 206) * 0.08, 99));
  }
  // portholes
  for (double x : {104.0, 142.0, 180.0, 218.0}) {
    p.setPen(QPen(kHullRim, 1.5));
    p.setBrush(QColor(60, 60, 80));
    p.drawEllipse(QPointF(x, 84), 9, 7);
    QRadialGradient glow(QPointF(x - 2, 82), 9);
    glow.setColorAt(0, QColor(255, 255, 210));
    glow.setColorAt(0.6, QColor(255, 210, 60));
    glow.setColorAt(1, QColor(200, 120, 20));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x, 84), 6.5, 4.8);
  }
  // antenna
  p.setPen(QPen(kHullRim, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(160, 62), QPointF(150, 22));
  p.setPen(QPen(QColor(190, 195, 210), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(160, 62), QPointF(150, 22));
  p.setPen(QPen(kHullRim, 1.2));
  p.setBrush(QColor(255, 70, 50));
  p.drawEllipse(QPointF(150, 20), 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 200));
  p.drawEllipse(QPointF(148.5, 18.5), 1.8, 1.8);

  // the rim band with running lights
  QPainterPath band = Ellipse({206, 118}, 204, 24);
  p.setPen(QPen(kHullRim, 1.8));
  p.setBrush(Metal(94, 142, QColor(175, 182, 198)));
  p.drawPath(band);
  p.setPen(QPen(Shade(steel, 0.5), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Ellipse({206, 122}, 196, 17));
  const QColor lights[] = {QColor(255, 220, 60), QColor(255, 80, 60), QColor(90, 230, 255)};
  for (int i = 0; i < 13; ++i) {
    const double t = (i - 6) / 6.6;
    const double x = 206 + t * 190;
    const double y = 124 + 14 * std::sqrt(std::max(0.0, 1 - t * t)) - 7;
    const double r = 5.5 * (1 - 0.45 * std::abs(t));
    p.setPen(QPen(kHullRim, 1.0));
    p.setBrush(lights[i % 3]);
    p.drawEllipse(QPointF(x, y), r, r * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(lights[i % 3], 1.7));
    p.drawEllipse(QPointF(x - r * 0.3, y - r * 0.3), r * 0.35, r * 0.3);
  }

  // the cockpit bubble: collar, console, glass rim and glints; the inside stays clear
  QPainterPath glass = Ellipse(bubble, bubbleRx, bubbleRy);
  QPainterPath below;
  below.addRect(QRectF(bubble.x() - bubbleRx - 2, bubble.y(), 2 * bubbleRx + 4, 100));
  glass = glass.subtracted(below);
  p.setPen(QPen(QColor(40, 70, 110), 4.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(glass);
  p.setPen(QPen(QColor(170, 230, 255), 2.0));
  p.drawPath(glass);
  p.setPen(QPen(QColor(245, 252, 255), 3.0, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(bubble.x() - bubbleRx + 8, bubble.y() - bubbleRy + 8, 2 * bubbleRx - 16,
                   2 * bubbleRy - 16),
            120 * 16, 35 * 16);
  p.setPen(QPen(QColor(245, 252, 255), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(bubble.x() - bubbleRx + 14, bubble.y() - bubbleRy + 14, 2 * bubbleRx - 28,
                   2 * bubbleRy - 28),
            128 * 16, 22 * 16);
  p.drawLine(QPointF(bubble.x() + 44, bubble.y() - 28), QPointF(bubble.x() + 48, bubble.y() - 18));
  // console along the bottom of the bubble
  p.setPen(QPen(kHullRim, 1.2));
  p.setBrush(Metal(72, 84, QColor(70, 75, 90)));
  p.drawRoundedRect(QRectF(bubble.x() - bubbleRx + 6, 73, 2 * bubbleRx - 12, 10), 3, 3);
  const QColor buttons[] = {QColor(255, 80, 60), QColor(90, 255, 120), QColor(255, 220, 60),
                            QColor(90, 200, 255)};
  for (int i = 0; i < 8; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(buttons[i % 4]);
    p.drawRect(QRectF(bubble.x() - bubbleRx + 12 + i * 13.5, 76.5, 5, 3));
  }
  // collar
  p.setPen(QPen(kHullRim, 1.5));
  p.setBrush(Metal(80, 92, QColor(120, 126, 145)));
  p.drawRoundedRect(QRectF(bubble.x() - bubbleRx - 4, 82, 2 * bubbleRx + 8, 10), 4, 4);
}

// The rider, seen from the front: a pilot with goggles pushed up, a white scarf, a brown
// leather jacket, one hand waving and one on the stick. 36 x 48.
void DrawRider(QPainter& p) {
  const QColor rim(30, 20, 14);
  const QColor skinTone(236, 190, 150);
  const QColor jacket(130, 70, 35);
  // waving arm (behind the body)
  Body(p, Tapered(Curve({{9, 30}, {3, 22}, {4, 12}}), 6, 5), jacket, rim, 1.0);
  Body(p, Ellipse({4, 10}, 3.2, 3.4), skinTone, rim, 0.9);
  // torso
  Body(p, Curve({{5, 48}, {6, 30}, {12, 24}, {24, 24}, {30, 30}, {31, 48}}), jacket, rim, 1.0);
  p.setPen(QPen(Shade(jacket, 0.6), 1.0));
  p.drawLine(QPointF(18, 28), QPointF(18, 48));
  // scarf
  Body(p, Poly({{12, 23}, {24, 23}, {22, 29}, {14, 29}}), QColor(245, 245, 240), rim, 0.9);
  Body(p, Poly({{13, 27}, {17, 27}, {14, 37}, {9, 35}}), QColor(235, 235, 230), rim, 0.9);
  // stick arm
  Body(p, Tapered(Curve({{28, 30}, {32, 38}, {27, 43}}), 6, 5), jacket, rim, 1.0);
  Body(p, Ellipse({26, 43}, 3, 3), skinTone, rim, 0.9);
  // head
  Body(p, Ellipse({18, 14}, 8.5, 9.5), skinTone, rim, 1.0);
  // hair and leather cap
  QPainterPath cap = Ellipse({18, 10}, 9.5, 7.5);
  QPainterPath capCut;
  capCut.addRect(QRectF(0, 11, 36, 20));
  Body(p, cap.subtracted(capCut), QColor(95, 60, 30), rim, 1.0);
  // goggles pushed up
  p.setPen(QPen(rim, 0.9));
  p.setBrush(QColor(120, 200, 230));
  p.drawEllipse(QPointF(14.5, 8.5), 3, 2.4);
  p.drawEllipse(QPointF(21.5, 8.5), 3, 2.4);
  // face
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 40));
  p.drawEllipse(QPointF(15, 14.5), 1.2, 1.4);
  p.drawEllipse(QPointF(21, 14.5), 1.2, 1.4);
  p.setPen(QPen(QColor(120, 60, 40), 1.1, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(14, 15.5, 8, 5), 200 * 16, 140 * 16);
}

// One 3.5-inch floppy disk, 40 x 40, in `colour`.
void DrawFloppy(QPainter& p, QColor colour) {
  const QColor rim(15, 15, 20);
  QPainterPath body = Poly({{0.5, 0.5}, {36, 0.5}, {39.5, 4}, {39.5, 39.5}, {0.5, 39.5}});
  Body(p, body, colour, rim, 1.2);
  // metal shutter with its window
  p.setPen(QPen(rim, 0.9));
  p.setBrush(Metal(0, 14, QColor(170, 175, 185)));
  p.drawRect(QRectF(10, 0.5, 20, 13));
  p.setBrush(QColor(40, 40, 45));
  p.drawRect(QRectF(22, 2.5, 5, 9));
  // label
  p.setBrush(QColor(245, 245, 235));
  p.drawRect(QRectF(5, 19, 30, 19));
  p.setPen(QPen(QColor(120, 140, 200), 0.8));
  for (double y : {24.0, 28.5, 33.0}) p.drawLine(QPointF(8, y), QPointF(32, y));
  p.setPen(QPen(QColor(220, 60, 40), 1.0));
  p.drawLine(QPointF(8, 21.5), QPointF(24, 21.5));
  // write-protect window
  p.setPen(QPen(rim, 0.8));
  p.setBrush(QColor(20, 20, 25));
  p.drawRect(QRectF(2, 33, 3, 3));
}

// Two floppy disks leaning on each other, 65 x 49 (the right-facing arrangement).
void DrawFloppies(QPainter& p) {
  p.save();
  p.translate(6, 10);
  p.rotate(-12);
  DrawFloppy(p, QColor(40, 70, 170));
  p.restore();
  p.save();
  p.translate(25, 4);
  p.rotate(9);
  DrawFloppy(p, QColor(45, 45, 52));
  p.restore();
}

// A one-row slice of the tractor beam: clear at both edges, a pale green glow with a
// bright core and faint streaks; the game stretches it downwards.
void PaintBeam(QImage& image) {
  const int w = DesignSize().width();
  for (int px = 0, columns = image.width(); px < columns; ++px) {
    const double t = std::min(1.0, std::abs((DesignAt(px) + 0.5) / w - 0.5) * 2);  // 0 in the middle, 1 at the edges
    const int x = DesignCell(px, w);  // the streaks are whole design columns
    QColor c;
    if (t > 0.93) {
      c = QColor::fromRgb(kKeyColour);
    } else {
      c = RampColour({{0.0, QColor(250, 255, 235)},
                      {0.25, QColor(190, 255, 190)},
                      {0.6, QColor(110, 230, 140)},
                      {0.93, QColor(40, 150, 90)}},
                     t);
      if (x % 9 == 4) c = Shade(c, 0.85);
    }
    for (int y = 0, h = image.height(); y < h; ++y) image.setPixel(px, y, c.rgb());
  }
}

}  // namespace

bool PaintBossPicture(std::string_view name, QImage& image) {
  if (name == "ImageUfoRechts" || name == "ImageUfoLinks") {
    PaintFacing(image, QSizeF(412, 211), name.ends_with("Rechts") ? Facing::Right : Facing::Left,
                DrawSaucer);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if (line[x] == kKeyColour) line[x] = kSaucerKeyColour;
    }
    return true;
  }
  if (name == "ImageDrumov") {
    PaintFacing(image, QSizeF(36, 48), Facing::Right, DrawRider);
    return true;
  }
  if (name == "ImageFloppyRechts" || name == "ImageFloppyLinks") {
    PaintFacing(image, QSizeF(65, 49), name.ends_with("Rechts") ? Facing::Right : Facing::Left,
                DrawFloppies);
    return true;
  }
  if (name == "ImageBeam") {
    PaintBeam(image);
    return true;
  }
  return false;
}

}  // namespace art::world
