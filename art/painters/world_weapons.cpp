// Projectiles: the round bullets of the shot pool, the pistol and uzi tracers, the rifle
// cartridges, the rockets, the flamethrower's jet and the aliens' plasma bolts.
// Each is designed once, facing right, and mirrored or turned for the other directions.

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "art/painters/painter.h"
#include "art/painters/world_kit.h"

namespace art::world {
namespace {

const QColor kMetalRim(30, 24, 20);

// A small round bullet (10 x 10 design).
void DrawRoundBullet(QPainter& p) {
  QRadialGradient g(QPointF(3.6, 3.4), 6.0);
  g.setColorAt(0.0, QColor(255, 250, 220));
  g.setColorAt(0.3, QColor(235, 195, 90));
  g.setColorAt(1.0, QColor(130, 85, 30));
  p.setBrush(g);
  p.setPen(QPen(kMetalRim, 0.9));
  p.drawEllipse(QPointF(5, 5), 4.1, 4.1);
}

// A pistol or uzi tracer (10 x 5 design): the same from both ends.
void DrawTracer(QPainter& p) {
  p.setPen(QPen(QColor(150, 50, 10), 0.8));
  p.setBrush(QColor(255, 150, 30));
  p.drawRoundedRect(QRectF(0.4, 0.4, 9.2, 4.2), 2.1, 2.1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 245, 170));
  p.drawRoundedRect(QRectF(2.0, 1.6, 6.0, 1.8), 0.9, 0.9);
}

// A rifle cartridge pointing right (14 x 7 design): brass case with a rim, copper tip.
void DrawCartridge(QPainter& p) {
  QLinearGradient brass(0, 0.5, 0, 6.5);
  brass.setColorAt(0, QColor(255, 235, 150));
  brass.setColorAt(0.45, QColor(215, 170, 60));
  brass.setColorAt(1, QColor(120, 80, 20));
  QLinearGradient copper(0, 1, 0, 6);
  copper.setColorAt(0, QColor(250, 180, 130));
  copper.setColorAt(0.45, QColor(200, 100, 50));
  copper.setColorAt(1, QColor(110, 45, 20));
  p.setPen(QPen(kMetalRim, 0.8));
  p.setBrush(copper);
  QPainterPath tip;
  tip.moveTo(8.0, 1.3);
  tip.cubicTo(11.5, 1.3, 13.6, 3.0, 13.7, 3.5);
  tip.cubicTo(13.6, 4.0, 11.5, 5.7, 8.0, 5.7);
  tip.closeSubpath();
  p.drawPath(tip);
  p.setBrush(brass);
  p.drawRect(QRectF(1.6, 1.0, 7.0, 5.0));
  p.drawRect(QRectF(0.4, 0.4, 1.4, 6.2));
}

// A rocket pointing right (76 x 20 design): exhaust, fins, white body with red bands, red
// nose cone.
void DrawRocket(QPainter& p) {
  // exhaust
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 70, 20));
  p.drawPath(Curve({{17, 5.5}, {9, 7}, {0.6, 10}, {9, 13}, {17, 14.5}}));
  p.setBrush(QColor(255, 170, 40));
  p.drawPath(Curve({{17, 7}, {11, 8.5}, {4, 10}, {11, 11.5}, {17, 13}}));
  p.setBrush(QColor(255, 245, 190));
  p.drawPath(Curve({{17, 8.5}, {13, 9.4}, {9, 10}, {13, 10.6}, {17, 11.5}}));
  // fins
  p.setPen(QPen(kMetalRim, 1.0));
  p.setBrush(QColor(190, 40, 35));
  p.drawPath(Poly({{19, 6}, {16, 0.6}, {24, 0.6}, {33, 6}}));
  p.drawPath(Poly({{19, 14}, {16, 19.4}, {24, 19.4}, {33, 14}}));
  // nozzle
  p.setBrush(QColor(70, 70, 80));
  p.drawRect(QRectF(15, 6.5, 4, 7));
  // body
  QLinearGradient body(0, 4.5, 0, 15.5);
  body.setColorAt(0, QColor(200, 205, 215));
  body.setColorAt(0.3, QColor(250, 250, 252));
  body.setColorAt(1, QColor(105, 110, 125));
  p.setBrush(body);
  p.drawRect(QRectF(18.5, 4.5, 43, 11));
  // red bands
  QLinearGradient red(0, 4.5, 0, 15.5);
  red.setColorAt(0, QColor(240, 110, 100));
  red.setColorAt(0.3, QColor(225, 50, 40));
  red.setColorAt(1, QColor(110, 20, 15));
  p.setBrush(red);
  p.drawRect(QRectF(38, 4.5, 4, 11));
  p.drawRect(QRectF(45, 4.5, 2, 11));
  // nose cone
  QPainterPath nose;
  nose.moveTo(61.5, 4.5);
  nose.cubicTo(69, 4.8, 74.5, 8.5, 75.6, 10);
  nose.cubicTo(74.5, 11.5, 69, 15.2, 61.5, 15.5);
  nose.closeSubpath();
  p.drawPath(nose);
  // middle fin seen edge-on
  p.setBrush(QColor(150, 30, 25));
  p.drawRect(QRectF(20, 9, 11, 2));
}

// The flamethrower's jet, pointing right (281 x 52): narrow and white-hot at the nozzle on
// the left, widening into billowing orange fire that breaks up into tatters at the tip.
QImage FlameJetDesign(QSizeF size) {
  QImage layer = NewLayer(CanvasSize(size));
  const double len = size.width();
  const double mid = size.height() / 2.0;
  PaintField(layer,
             {{0.0, QColor(120, 20, 10)},
              {0.2, QColor(190, 40, 12)},
              {0.42, QColor(240, 110, 20)},
              {0.65, QColor(255, 185, 45)},
              {0.85, QColor(255, 240, 150)},
              {1.0, QColor(255, 255, 235)}},
             0.16, [&](double x, double y) {
               const double t = std::max(0.0, x / len);  // the first canvas pixel reaches before the design
               const double wobble = 3.0 * (Fbm(x / 40.0, 0.5, 5, 2) - 0.5) * t * 2;
               const double radius =
                   (3.0 + 23.0 * std::pow(t, 0.5)) * (0.85 + 0.3 * Fbm(x / 22.0, 3.0, 6, 3));
               const double d = std::abs(y - mid - wobble) / radius;
               const double turbulence = Fbm(x / 12.0, y / 6.0, 7, 4) - 0.5;
               const double heat = 0.97 - 0.42 * t;
               double v = (1.0 - std::pow(d, 1.8)) * heat + 0.7 * turbulence * (0.25 + t);
               if (t > 0.78) v -= (t - 0.78) * 2.2 * (0.7 + Fbm(x / 9.0, y / 9.0, 8, 3));
               if (x < 3) v = std::min(v, 0.5);
               return std::clamp(v, 0.0, 1.0);
             });
  return layer;
}

// An alien plasma bolt flying right (76 x 35 design): a glowing orb in front, a wavering
// tail of sparks behind.
QImage PlasmaBoltDesign(QSizeF size) {
  QImage layer = NewLayer(CanvasSize(size));
  const double w = size.width(), h = size.height();
  const QPointF orb(w - 16.5, h / 2.0);
  const double orbRadius = h / 2.0 - 2.5;
  PaintField(layer,
             {{0.0, QColor(20, 90, 110)},
              {0.3, QColor(30, 170, 190)},
              {0.55, QColor(90, 230, 240)},
              {0.8, QColor(200, 255, 250)},
              {1.0, QColor(255, 255, 255)}},
             0.14, [&](double x, double y) {
               const double ox = (x - orb.x()) / orbRadius, oy = (y - orb.y()) / orbRadius;
               const double r = std::sqrt(ox * ox + oy * oy);
               const double flicker = Fbm(x / 4.0, y / 4.0, 77, 3) - 0.5;
               double v = 1.05 - r * 0.85 + 0.35 * flicker;
               if (x < orb.x()) {
                 const double t = std::max(0.0, x / orb.x());  // 0 at the end of the tail, 1 at the orb
                 const double wave = std::sin(x * 0.32) * 3.0 * (1 - t);
                 const double half = 1.0 + (orbRadius * 0.75) * std::pow(t, 1.3);
                 const double d = std::abs(y - orb.y() - wave) / half;
                 const double tail = (1.0 - d) * (0.35 + 0.6 * t) + 0.5 * flicker * (1 - t);
                 v = std::max(v, tail);
               }
               // sparks: single design pixels
               const int cx = static_cast<int>(std::floor(x + 0.5)), cy = static_cast<int>(std::floor(y + 0.5));
               if (Hash(cx, cy, 78) > 0.985 && x < orb.x()) v = std::max(v, 0.6);
               return std::clamp(v, 0.0, 1.0);
             });
  return layer;
}

void StampLayer(const QImage& layer, QSizeF design, QImage& image, Facing facing,
                QColor rim = QColor()) {
  QImage placed = PlaceFacing(image.size(), layer, design, facing);
  if (rim.isValid()) AddRim(placed, rim);
  StampSeeThrough(placed, image);
}

}  // namespace

bool PaintWeaponPicture(std::string_view name, QImage& image) {
  // the twenty shot-pool sprites: round bullets
  if (name.starts_with("Schuss") && name.size() <= 8 && name.size() >= 7 &&
      name.find_first_not_of("0123456789", 6) == std::string_view::npos) {
    PaintFacing(image, QSizeF(10, 10), Facing::Right, DrawRoundBullet);
    return true;
  }
  if (name == "ImageSchussHorizontal") {
    PaintFacing(image, QSizeF(10, 5), Facing::Right, DrawTracer);
    return true;
  }
  if (name == "ImageSchussVertikal") {
    PaintFacing(image, QSizeF(10, 5), Facing::Up, DrawTracer);
    return true;
  }
  if (name == "GewehrPatroneRechts" || name == "GewehrPatroneLinks" ||
      name == "GewehrPatroneOben") {
    const Facing f = name.ends_with("Rechts") ? Facing::Right
                     : name.ends_with("Links") ? Facing::Left
                                               : Facing::Up;
    PaintFacing(image, QSizeF(14, 7), f, DrawCartridge);
    return true;
  }
  if (name == "RaketeRechts" || name == "RaketeLinks" || name == "RaketeOben") {
    const Facing f = name.ends_with("Rechts") ? Facing::Right
                     : name.ends_with("Links") ? Facing::Left
                                               : Facing::Up;
    PaintFacing(image, QSizeF(76, 20), f, DrawRocket);
    return true;
  }
  if (name == "ImageFlammeR" || name == "ImageFlammeL" || name == "ImageFlammeOR" ||
      name == "ImageFlammeOL") {
    const QSizeF design(281, 52);
    const QImage jet = FlameJetDesign(design);
    const Facing f = name == "ImageFlammeR"   ? Facing::Right
                     : name == "ImageFlammeL" ? Facing::Left
                     : name == "ImageFlammeOR" ? Facing::Up
                                               : Facing::UpMirrored;
    StampLayer(jet, design, image, f);
    return true;
  }
  if (name == "AlienSchussRechts" || name == "AlienSchussLinks") {
    const QSizeF design(76, 35);
    const QImage bolt = PlasmaBoltDesign(design);
    StampLayer(bolt, design, image, name.ends_with("Rechts") ? Facing::Right : Facing::Left);
    return true;
  }
  return false;
}

}  // namespace art::world
