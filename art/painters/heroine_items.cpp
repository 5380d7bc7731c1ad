// The things Brixa carries: the five weapons, the medipack, the key and the flashlight.
//
// Every item is drawn in units of its own, lying on its side and pointing right, at about one
// unit per pixel of the size it has in her hand. One drawing serves every size: the small
// pickups lying in a level, the large pictures of the selected item at the top right of the
// screen, and (through heroine_figure.cpp) the weapon in her hand, pointing right, left or up.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "art/painters/heroine_kit.h"

namespace art::heroine {

namespace {

const QRgb kRim = qRgb(20, 18, 26);

// A vertical shine from y0 to y1: a bright band near the top, darker towards the bottom.
QLinearGradient Shine(double y0, double y1, QColor light, QColor dark) {
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0.0, dark.lighter(118));
  g.setColorAt(0.28, light);
  g.setColorAt(0.55, light.darker(115));
  g.setColorAt(1.0, dark);
  return g;
}

// A round cylinder seen from the side: bright along its upper third, dark below.
QLinearGradient Tube(double y0, double y1, QColor base) {
  QLinearGradient g(0, y0, 0, y1);
  g.setColorAt(0.0, base.darker(125));
  g.setColorAt(0.25, base.lighter(150));
  g.setColorAt(0.5, base);
  g.setColorAt(1.0, base.darker(190));
  return g;
}

void Fill(QPainter& p, const QBrush& brush, const QPolygonF& shape) {
  p.setBrush(brush);
  p.drawPolygon(shape);
}

void FillRect(QPainter& p, const QBrush& brush, double x, double y, double w, double h,
              double radius = 0) {
  p.setBrush(brush);
  if (radius > 0)
    p.drawRoundedRect(QRectF(x, y, w, h), radius, radius);
  else
    p.drawRect(QRectF(x, y, w, h));
}

// A thin line of colour for details (grooves, seams), `width` units wide.
void Line(QPainter& p, QColor colour, double width, QPointF a, QPointF b) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
  p.setPen(Qt::NoPen);
}

// --- the pistol: a steel slide over a black frame and a dark grip --------------------------------

void DrawPistol(QImage& c, const QTransform& t, int rim) {
  const QColor steel(196, 202, 214), steelDark(104, 110, 124);
  const QColor frame(62, 64, 74), grip(58, 46, 40);
  AddPart(c, t, [&](QPainter& p) {  // grip, slanted back
    Fill(p, QBrush(grip), QPolygonF{{4, 6}, {12, 6}, {11.5, 9}, {10.6, 16}, {3.2, 16}, {3.5, 10}});
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {  // chequered panel
    for (double y = 8; y < 15; y += 1.6) Line(p, grip.darker(150), 0.5, {4.8, y}, {10.4, y + 0.8});
    FillRect(p, grip.lighter(140), 3.8, 7, 0.8, 8.5);
  });
  AddPart(c, t, [&](QPainter& p) {  // trigger guard: a ring under the frame
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(QRectF(10.2, 6, 7.6, 5.2), 2.4, 2.4);
    ring.addRoundedRect(QRectF(11.6, 7, 4.8, 2.9), 1.4, 1.4);
    p.setBrush(frame);
    p.drawPath(ring);
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) { FillRect(p, frame, 12.8, 7, 1, 2.4); }, kRim, 0);  // trigger
  AddPart(c, t, [&](QPainter& p) {  // hammer
    Fill(p, frame, QPolygonF{{0.4, 1.2}, {2.6, 0.8}, {3, 4.2}, {1.2, 4.2}});
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) { FillRect(p, frame, 3, 4.5, 18, 2.8); }, kRim, rim);  // frame
  AddPart(c, t, [&](QPainter& p) {  // slide with its sights
    FillRect(p, Shine(0.5, 5.5, steel, steelDark), 2, 0.5, 24, 5, 0.6);
    FillRect(p, steelDark, 23.6, -0.6, 1.2, 1.3);
    FillRect(p, steelDark, 3, -0.6, 1.8, 1.3);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    for (double x = 3.6; x < 8; x += 1.1) Line(p, steelDark, 0.45, {x, 1.2}, {x, 4.8});  // serrations
    FillRect(p, QColor(40, 42, 50), 12, 1.2, 5, 1.6);    // ejection port
    FillRect(p, QColor(30, 30, 36), 25.4, 2.2, 0.6, 1.6);  // the bore
  });
}

// --- the uzi with its long silencer --------------------------------------------------------------

void DrawUzi(QImage& c, const QTransform& t, int rim) {
  const QColor body(78, 82, 92), dark(44, 46, 52), mag(120, 124, 134);
  AddPart(c, t, [&](QPainter& p) {  // magazine, sticking out of the grip
    Fill(p, Shine(13, 21, mag, mag.darker(160)), QPolygonF{{7.6, 12}, {11.6, 12}, {11.4, 21}, {7.8, 21}});
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // the grip
    Fill(p, dark, QPolygonF{{6.6, 6.5}, {12.6, 6.5}, {12.4, 14}, {6.8, 14}});
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    for (double y = 8; y < 13.5; y += 1.5) Line(p, dark.lighter(170), 0.45, {7.4, y}, {11.8, y});
  });
  AddPart(c, t, [&](QPainter& p) {  // trigger guard
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(QRectF(12, 6, 6, 4.6), 2, 2);
    ring.addRoundedRect(QRectF(12.9, 6.6, 4, 2.6), 1.2, 1.2);
    p.setBrush(dark);
    p.drawPath(ring);
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // silencer: a long matt cylinder
    FillRect(p, Tube(0.6, 7, QColor(58, 60, 66)), 18, 0.6, 22, 6.4, 1.6);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    for (double x : {22.0, 35.0}) Line(p, QColor(24, 24, 28), 0.5, {x, 1}, {x, 6.6});
    FillRect(p, QColor(150, 154, 162), 24, 1.8, 9, 0.7);  // a sheen along the top
  });
  AddPart(c, t, [&](QPainter& p) {  // the boxy body with the cocking knob and the rear sight
    FillRect(p, Shine(0, 8, body.lighter(150), body.darker(130)), 0, 0, 19, 7.6, 0.8);
    FillRect(p, dark, 11, -1.6, 2.4, 1.8, 0.5);
    FillRect(p, dark, 1, -1.2, 2, 1.4);
    FillRect(p, body, 14, 6.5, 5, 2.4);  // short handguard under the front
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    for (double x = 4; x < 10.5; x += 1.3) Line(p, body.darker(160), 0.45, {x, 1.2}, {x, 3.4});
    Line(p, body.darker(150), 0.5, {0.5, 5}, {18.5, 5});
  });
  AddPart(c, t, [&](QPainter& p) {  // the folded wire stock under the back of the body
    Fill(p, dark, QPolygonF{{0, 7}, {6.6, 7}, {6.6, 8.4}, {0.8, 8.4}});
  }, kRim, rim);
}

// --- the rifle: wooden stock and handguard, black metal, a scope ---------------------------------

void DrawRifle(QImage& c, const QTransform& t, int rim) {
  const QColor wood(150, 92, 48), woodDark(96, 56, 28);
  const QColor metal(66, 68, 78), metalLight(128, 132, 146);
  AddPart(c, t, [&](QPainter& p) {  // curved magazine
    Fill(p, metal, QPolygonF{{34, 10}, {40, 10}, {42.4, 20}, {37, 21}});
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // pistol grip
    Fill(p, Shine(10, 18, wood.lighter(115), woodDark), QPolygonF{{22.5, 10}, {28.4, 10}, {27, 18.4}, {21.8, 17.6}});
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // trigger guard
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(QRectF(27.4, 9.5, 7, 4.6), 2, 2);
    ring.addRoundedRect(QRectF(28.4, 10.2, 5, 2.6), 1.1, 1.1);
    p.setBrush(metal);
    p.drawPath(ring);
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // barrel with the muzzle brake and the front sight
    FillRect(p, Tube(6, 8.6, metal), 46, 6, 40, 2.6);
    FillRect(p, Tube(5.2, 9.4, metal), 85, 5.2, 5, 4.2, 0.6);
    Fill(p, metal, QPolygonF{{79.5, 6}, {80, 3.2}, {81.4, 3.2}, {81.8, 6}});
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // wooden handguard
    FillRect(p, Shine(4.4, 11, wood.lighter(120), woodDark), 46, 4.4, 22, 6.6, 2.2);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    for (double x = 52; x < 66; x += 3) Line(p, woodDark, 0.5, {x, 5.6}, {x, 9.8});
  });
  AddPart(c, t, [&](QPainter& p) {  // receiver
    FillRect(p, Shine(3.8, 11, metalLight, metal.darker(130)), 20.5, 3.8, 27, 7, 0.8);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    FillRect(p, QColor(30, 30, 36), 34, 5, 6, 1.5);  // ejection port
    Line(p, metal.darker(150), 0.5, {21, 8.6}, {47, 8.6});
  });
  AddPart(c, t, [&](QPainter& p) {  // wooden stock with its butt plate
    Fill(p, Shine(3.5, 16, wood.lighter(125), woodDark),
         QPolygonF{{0.5, 3.4}, {6, 3.6}, {22, 5}, {22, 11}, {14, 12.6}, {4, 16}, {0.5, 16.2}});
    FillRect(p, QColor(40, 30, 24), 0, 3.2, 1.6, 13.2, 0.5);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {  // grain
    Line(p, woodDark, 0.45, {4, 7}, {19, 7.2});
    Line(p, woodDark, 0.45, {5, 11}, {15, 10.4});
  });
  AddPart(c, t, [&](QPainter& p) {  // scope on two mounts
    FillRect(p, metal, 31, 2.4, 1.6, 2, 0);
    FillRect(p, metal, 40, 2.4, 1.6, 2, 0);
    FillRect(p, Tube(-0.2, 3, QColor(44, 46, 54)), 29, 0, 14, 2.8, 1.2);
    FillRect(p, Tube(-1, 3.6, QColor(44, 46, 54)), 26.6, -1, 3.6, 4.6, 1);
    FillRect(p, Tube(-0.8, 3.4, QColor(44, 46, 54)), 41.6, -0.8, 3.4, 4.2, 1);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {  // glint of the lens
    FillRect(p, QColor(120, 200, 255), 44.3, -0.2, 0.7, 2.6);
  });
}

// --- the flamethrower: a red fuel tank under a lance with a burning pilot light ------------------

void DrawFlamethrower(QImage& c, const QTransform& t, int rim) {
  const QColor housing(86, 92, 72), lance(176, 180, 186), red(206, 40, 30), hose(36, 34, 36);
  AddPart(c, t, [&](QPainter& p) {  // hose from the back of the tank to the housing
    QPainterPath path;
    path.moveTo(13, 18);
    path.cubicTo(6, 19, 1.5, 15, 3, 9.5);
    p.setPen(QPen(hose, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // rear grip
    Fill(p, QColor(50, 48, 46), QPolygonF{{6, 9}, {11.4, 9}, {10.4, 17.4}, {5.6, 17}});
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // front handle on the lance
    Fill(p, QColor(50, 48, 46), QPolygonF{{42, 6.5}, {45.4, 6.5}, {45.8, 14}, {42.6, 14}});
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // the lance and its flared nozzle
    FillRect(p, Tube(3.4, 7.4, lance), 27, 3.4, 26, 4);
    Fill(p, Tube(1.8, 9, lance.darker(115)), QPolygonF{{52, 3}, {58, 1.8}, {58, 9}, {52, 7.8}});
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    for (double x : {32.0, 38.0, 48.0}) Line(p, lance.darker(170), 0.5, {x, 3.6}, {x, 7.2});
    FillRect(p, QColor(30, 30, 34), 57.4, 3.4, 0.6, 4);
  });
  AddPart(c, t, [&](QPainter& p) {  // fuel tank
    FillRect(p, Tube(10.5, 23, red), 12, 10.5, 28, 12.5, 6);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    FillRect(p, QColor(250, 206, 40), 20, 12.6, 10, 8.6);  // warning label
    Fill(p, QColor(30, 28, 28), QPolygonF{{25, 13.6}, {28.4, 19.8}, {21.6, 19.8}});
    FillRect(p, QColor(250, 206, 40), 24.6, 15.6, 0.8, 2.4);
    FillRect(p, QColor(250, 206, 40), 24.6, 18.6, 0.8, 0.7);
    Line(p, red.darker(170), 0.5, {16, 10.8}, {16, 22.7});
    Line(p, red.darker(170), 0.5, {35, 10.8}, {35, 22.7});
  });
  AddPart(c, t, [&](QPainter& p) {  // pressure gauge on the front of the tank
    p.setBrush(QColor(226, 228, 232));
    p.drawEllipse(QPointF(37.6, 12.2), 2.4, 2.4);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) { Line(p, red.darker(120), 0.45, {37.6, 12.2}, {38.8, 11}); });
  AddPart(c, t, [&](QPainter& p) {  // housing over the tank, olive
    FillRect(p, Shine(1.5, 10.4, housing.lighter(140), housing.darker(140)), 4, 1.5, 26, 8.9, 1.6);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    for (double x = 8; x < 26; x += 3) Line(p, housing.darker(160), 0.45, {x, 2.6}, {x, 5});
    p.setBrush(QColor(232, 120, 40));  // valve knob
    p.drawEllipse(QPointF(26, 7.4), 1.3, 1.3);
  });
  AddPart(c, t, [&](QPainter& p) {  // the pilot light under the nozzle
    QRadialGradient g(QPointF(56.6, 10.2), 1.8);
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(1, QColor(255, 130, 20));
    p.setBrush(g);
    p.drawEllipse(QPointF(56.6, 10.2), 1.6, 1.6);
  }, kRim, 0);
}

// --- the rocket launcher: an olive tube with bells, a sight and two grips ----------------------

void DrawRocketLauncher(QImage& c, const QTransform& t, int rim) {
  const QColor olive(104, 118, 60), dark(52, 56, 40);
  AddPart(c, t, [&](QPainter& p) {  // rear grip and trigger guard
    Fill(p, dark, QPolygonF{{43.6, 14.4}, {49, 14.4}, {48, 23}, {43, 22.4}});
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRoundedRect(QRectF(48.4, 14, 5.6, 4.4), 1.8, 1.8);
    ring.addRoundedRect(QRectF(49.2, 14.6, 4, 2.4), 1, 1);
    p.drawPath(ring);
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // front grip
    Fill(p, dark, QPolygonF{{60, 14.4}, {64.4, 14.4}, {64, 21.4}, {60.4, 21.4}});
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // shoulder pad
    FillRect(p, QColor(70, 58, 44), 24, 13.5, 13, 4, 1.4);
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // the tube
    FillRect(p, Tube(3, 15, olive), 3, 3, 82, 12);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    for (double x : {18.0, 66.0}) FillRect(p, QColor(0, 0, 0, 70), x, 3, 2.4, 12);  // clamps
    FillRect(p, QColor(246, 200, 40), 72, 3, 4, 12);                         // yellow band
    FillRect(p, QColor(0, 0, 0, 60), 72, 11, 4, 4);
  });
  AddPart(c, t, [&](QPainter& p) {  // the bells at both ends
    Fill(p, Tube(0.8, 17.2, dark), QPolygonF{{0, 0.8}, {5, 2.4}, {5, 15.6}, {0, 17.2}});
    Fill(p, Tube(1.6, 16.4, dark), QPolygonF{{84, 2.2}, {90, 1.6}, {90, 16.4}, {84, 15.8}});
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) { FillRect(p, QColor(12, 12, 14), 89.2, 3.4, 0.8, 11.2); });
  AddPart(c, t, [&](QPainter& p) {  // the sight box on top
    Fill(p, dark, QPolygonF{{40, 3}, {41, -1.2}, {49, -1.2}, {50, 3}});
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) { FillRect(p, QColor(120, 210, 255), 48, -0.2, 1.2, 2); });
}

// Fits a weapon or item, drawn in `units`, into `box` of the canvas, keeping its proportions.
QTransform Fit(const QRectF& units, const QRectF& box) {
  const double s = std::min(box.width() / units.width(), box.height() / units.height());
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(s, s);
  t.translate(-units.center().x(), -units.center().y());
  return t;
}

// --- the medipack: a white first-aid box with a red cross ---------------------------------------

const QRectF kMedipackUnits(0, 0, 50, 38);

void DrawMedipack(QImage& c, const QTransform& t, int rim) {
  AddPart(c, t, [&](QPainter& p) {  // carrying handle
    QPainterPath handle;
    handle.setFillRule(Qt::OddEvenFill);
    handle.addRoundedRect(QRectF(16, 0, 18, 10), 4, 4);
    handle.addRoundedRect(QRectF(19, 3, 12, 7), 2, 2);
    p.setBrush(QColor(70, 72, 80));
    p.drawPath(handle);
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // the box
    FillRect(p, Shine(7, 38, QColor(252, 252, 250), QColor(196, 198, 204)), 1, 7, 48, 30, 3);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    Line(p, QColor(150, 152, 160), 0.8, {1.5, 13}, {48.5, 13});  // the lid
    FillRect(p, QColor(120, 122, 130), 22, 11.4, 6, 3, 1);        // latch
    FillRect(p, QColor(0, 0, 0, 40), 1, 33, 48, 4);                // shadow at the bottom
  });
  AddPart(c, t, [&](QPainter& p) {  // the red cross
    const QColor red(216, 24, 30);
    FillRect(p, red, 21.5, 16, 7, 18);
    FillRect(p, red, 16, 21.5, 18, 7);
  }, kRim, 0);
  AddShade(c, t, [&](QPainter& p) {
    FillRect(p, QColor(255, 120, 120), 21.5, 16, 7, 1.2);
    FillRect(p, QColor(255, 120, 120), 16, 21.5, 5.5, 1.2);
    FillRect(p, QColor(255, 120, 120), 28.5, 21.5, 5.5, 1.2);
  });
}

// --- the key: golden, a ring for a bow, notched bit ---------------------------------------------

const QRectF kKeyUnits(0, 0, 60, 24);

void DrawKey(QImage& c, const QTransform& t, int rim) {
  const QColor gold(236, 186, 44), goldDark(150, 100, 20);
  const auto brush = Shine(1, 23, gold.lighter(125), goldDark);
  AddPart(c, t, [&](QPainter& p) {  // shaft and bit
    FillRect(p, brush, 19, 9.5, 39, 5, 1);
    Fill(p, brush, QPolygonF{{44, 14}, {57, 14}, {57, 21}, {54, 21}, {54, 18}, {51, 18}, {51, 22.5},
                             {47.6, 22.5}, {47.6, 18}, {44, 18}});
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // the bow: a ring
    QPainterPath bow;
    bow.setFillRule(Qt::OddEvenFill);
    bow.addEllipse(QPointF(11, 12), 10.5, 10.5);
    bow.addEllipse(QPointF(11, 12), 4.6, 4.6);
    p.setBrush(brush);
    p.drawPath(bow);
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) { FillRect(p, brush, 20, 8, 3.4, 8, 1); }, kRim, rim);  // collar
  AddShade(c, t, [&](QPainter& p) {
    FillRect(p, QColor(255, 246, 190), 26, 10.3, 26, 1);
    p.setBrush(QColor(255, 246, 190));
    p.drawEllipse(QPointF(6.5, 6.5), 1.6, 1.2);
  });
}

// --- the flashlight: a black torch with a wide head and a glowing lens --------------------------

const QRectF kFlashlightUnits(0, 0, 68, 30);

void DrawFlashlight(QImage& c, const QTransform& t, int rim) {
  const QColor black(50, 52, 58), glass(255, 246, 170);
  AddPart(c, t, [&](QPainter& p) {  // three short rays of light
    p.setBrush(QColor(255, 236, 110));
    for (double dy : {-9.0, 0.0, 9.0}) {
      const double y = 15 + dy;
      Fill(p, QColor(255, 236, 110), QPolygonF{{63.4, y - 1}, {68, y - 1 + dy * 0.25}, {68, y + 1 + dy * 0.25}, {63.4, y + 1}});
    }
  }, kRim, 0);
  AddPart(c, t, [&](QPainter& p) {  // tail cap and body
    FillRect(p, Tube(10, 20, black), 0, 10, 6, 10, 1.5);
    FillRect(p, Tube(9, 21, black), 4, 9, 37, 12);
  }, kRim, rim);
  AddShade(c, t, [&](QPainter& p) {
    for (double x = 9; x < 21; x += 2.2) Line(p, QColor(20, 20, 24), 0.7, {x, 9.4}, {x, 20.6});  // knurled grip
    FillRect(p, QColor(246, 200, 40), 33, 9, 2.4, 12);  // a yellow ring
  });
  AddPart(c, t, [&](QPainter& p) {  // switch
    FillRect(p, QColor(214, 60, 40), 24, 6.6, 6, 2.8, 1);
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // the head, widening towards the lens
    Fill(p, Tube(2, 28, black), QPolygonF{{40, 9}, {50, 2.5}, {61, 2.5}, {61, 27.5}, {50, 27.5}, {40, 21}});
  }, kRim, rim);
  AddPart(c, t, [&](QPainter& p) {  // the lens
    QLinearGradient g(0, 3, 0, 27);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, glass);
    FillRect(p, g, 61, 3.4, 2.6, 23.2, 1);
  }, kRim, rim);
}

// The pictures of the items, each with the rectangle its drawing fills and the rim it gets.
struct ItemPicture {
  std::string_view Name;
  int Item;   // 1..5 weapon, 6 medipack, 7 key, 8 flashlight
  int Margin;  // free pixels around the drawing
  int Rim;
};

constexpr ItemPicture kItemPictures[] = {
    // large pictures of the selected item, top right of the screen
    {"Pistole", 1, 8, 2},      {"GUzi", 2, 8, 2},       {"Gewehr", 3, 6, 2},
    {"Flammenwerfer", 4, 6, 2}, {"Raketenwerfer", 5, 6, 2}, {"Medipack", 6, 5, 2},
    {"Schlussel", 7, 4, 2},    {"Taschenlampe", 8, 4, 2},
    // lying in a level
    {"Pistole1", 1, 3, 1},     {"GUzi1", 2, 3, 1},      {"Gewehr1", 3, 2, 1},
    {"Flammenwerfer1", 4, 2, 1}, {"Raketenwerfer1", 5, 2, 1}, {"MediPack1", 6, 2, 1},
    {"Schlussel1", 7, 1, 1},   {"Taschenlampe1", 8, 1, 1},
};

}  // namespace

QRectF WeaponBounds(int weapon) {
  switch (weapon) {
    case 1: return {0, -1, 26.4, 17.4};
    case 2: return {0, -1.8, 40.2, 23};
    case 3: return {0, -1.2, 90.2, 22.6};
    case 4: return {0, 1.6, 58.2, 21.6};
    default: return {0, -1.4, 90.2, 24.6};
  }
}

QPointF WeaponMuzzle(int weapon) {
  switch (weapon) {
    case 1: return {26, 3};
    case 2: return {40, 3.8};
    case 3: return {90, 7.3};
    case 4: return {58, 5.4};
    default: return {90, 9};
  }
}

QPointF WeaponGrip(int weapon) {
  switch (weapon) {
    case 1: return {7.4, 10.2};
    case 2: return {9.6, 10.4};
    case 3: return {25, 13.4};
    case 4: return {8.4, 12.6};
    default: return {46.4, 18.6};
  }
}

QPointF WeaponForeGrip(int weapon) {
  switch (weapon) {
    case 1: return {7.4, 10.2};
    case 2: return {16.5, 8};
    case 3: return {57, 8.6};
    case 4: return {43.8, 10.6};
    default: return {62.2, 18};
  }
}

void DrawWeapon(QImage& canvas, int weapon, const QTransform& place, int rimWidth) {
  switch (weapon) {
    case 1: DrawPistol(canvas, place, rimWidth); break;
    case 2: DrawUzi(canvas, place, rimWidth); break;
    case 3: DrawRifle(canvas, place, rimWidth); break;
    case 4: DrawFlamethrower(canvas, place, rimWidth); break;
    default: DrawRocketLauncher(canvas, place, rimWidth); break;
  }
}

bool PaintItemPicture(std::string_view name, QImage& canvas) {
  for (const ItemPicture& item : kItemPictures) {
    if (item.Name != name) continue;
    const QRectF box = DesignRect(canvas).adjusted(item.Margin, item.Margin, -item.Margin, -item.Margin);
    switch (item.Item) {
      case 6: DrawMedipack(canvas, Fit(kMedipackUnits, box), item.Rim); break;
      case 7: DrawKey(canvas, Fit(kKeyUnits, box), item.Rim); break;
      case 8: DrawFlashlight(canvas, Fit(kFlashlightUnits, box), item.Rim); break;
      default: DrawWeapon(canvas, item.Item, Fit(WeaponBounds(item.Item), box), item.Rim); break;
    }
    return true;
  }
  return false;
}

}  // namespace art::heroine
