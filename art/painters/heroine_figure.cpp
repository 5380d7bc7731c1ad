// Brixa herself: her body in three poses, and the 36 arms that hold her weapons.
//
// She is a young woman with a red ponytail, a teal tank top, khaki cargo trousers and brown
// boots. Every picture is drawn facing right; the left-facing pictures are its mirror image.
//
// The body pictures carry no front arm: the arm comes from the overlay picture laid over the
// body, bare or holding the weapon of the moment. Each arm starts at her front shoulder, which
// sits 4 pixels inside the front edge and 29 pixels below the top of her head when she stands,
// at the front edge 22 pixels below the top when she crouches, and when she looks up her upper
// arm rises from the shoulder to the top edge of the body picture, where the overlay takes over.
// Where a weapon lies over the body (the rifle at her cheek, the launcher on her shoulder) it is
// left out of the overlay, so it passes behind her whichever of the two is drawn on top.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "art/painters/heroine_kit.h"
#include "art/painters/path_sampler.h"

namespace art::heroine {

namespace {

const QRgb kRim = qRgb(26, 16, 22);
const QColor kSkin(246, 196, 154), kSkinShade(214, 148, 112);
const QColor kHair(214, 80, 34), kHairLight(248, 142, 66), kHairDark(150, 46, 22);
const QColor kTop(34, 160, 152), kTopDark(20, 102, 104);
const QColor kTrousers(176, 146, 96), kTrousersDark(132, 104, 66);
const QColor kBoot(96, 62, 40), kBootDark(62, 40, 28), kSole(36, 26, 22);
const QColor kBelt(78, 50, 32), kBuckle(236, 196, 72);
const QColor kLips(198, 74, 78), kEye(40, 96, 70);

enum class Pose { Standing, LookingUp, Crouching };

struct BodyPicture {
  std::string_view Right, Left;
  Pose Kind;
  int Width, Height;
};

constexpr BodyPicture kBodies[] = {
    {"BrixaRechts", "BrixaLinks", Pose::Standing, 38, 141},
    {"BrixaHochRechts", "BrixaHochLinks", Pose::LookingUp, 38, 128},
    {"BrixaRunterRechts", "BrixaRunterLinks", Pose::Crouching, 45, 80},
};

// Where the arm leaves the front shoulder, in body pixels (facing right).
QPointF ArmRoot(Pose pose) {
  switch (pose) {
    case Pose::Standing: return {34.5, 29.6};
    case Pose::LookingUp: return {25, 1};
    default: return {42.5, 22.5};
  }
}

// --- shapes -------------------------------------------------------------------------------------

QPointF Lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// A limb: two round ends of radius ra and rb joined by their common tangents.
QPainterPath Limb(QPointF a, QPointF b, double ra, double rb) {
  const QPointF d = b - a;
  const double len = std::hypot(d.x(), d.y());
  QPainterPath path;
  path.addEllipse(a, ra, ra);
  QPainterPath end;
  end.addEllipse(b, rb, rb);
  path = path.united(end);
  if (len > 0) {
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath side;
    side.addPolygon(QPolygonF{a + n * ra, b + n * rb, b - n * rb, a - n * ra});
    side.closeSubpath();
    path = path.united(side);
  }
  return path;
}

void FillPath(QPainter& p, const QBrush& brush, const QPainterPath& path) {
  p.setBrush(brush);
  p.drawPath(path);
}

void FillPolygon(QPainter& p, const QBrush& brush, const QPolygonF& shape) {
  p.setBrush(brush);
  p.drawPolygon(shape);
}

void Line(QPainter& p, QColor colour, double width, QPointF a, QPointF b) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  p.setPen(Qt::NoPen);
}

// Light falls from the front (the right): a gradient across x from dark to light.
QLinearGradient Across(double x0, double x1, QColor dark, QColor light) {
  QLinearGradient g(x0, 0, x1, 0);
  g.setColorAt(0, dark);
  g.setColorAt(1, light);
  return g;
}

const QTransform kNone;

// --- the parts of her body ----------------------------------------------------------------------

// Sets the canvas pixels under the given points (in the coordinates of `t`) to `colour`, where
// the canvas is already covered.
void Dots(QImage& c, const QTransform& t, std::initializer_list<QPointF> points, QColor colour) {
  for (const QPointF& point : points) {
    const QPointF at = t.map(point + QPointF(0.5, 0.5));
    const int x = static_cast<int>(std::floor(at.x())), y = static_cast<int>(std::floor(at.y()));
    // A dot is one design pixel: a square of canvas pixels on a larger canvas.
    for (int py = Scaled(y); py < Scaled(y + 1); ++py)
      for (int px = Scaled(x); px < Scaled(x + 1); ++px)
        if (px >= 0 && py >= 0 && px < c.width() && py < c.height() && qAlpha(c.pixel(px, py)) != 0)
          c.setPixel(px, py, colour.rgb());
  }
}

// Her head in profile, facing right, 21 pixels from the top of the hair to the chin; `tilt` in
// degrees turns the face up (negative) or down.
void DrawHead(QImage& c, QPointF centre, double tilt) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(tilt);
  AddPart(c, t, [&](QPainter& p) {  // skull and face
    QPainterPath skull;
    skull.addEllipse(QPointF(-1, -2), 9.3, 9.4);
    QPainterPath face;
    face.addPolygon(QPolygonF{{2, -8},    {6.8, -6.5}, {8.2, -3.5}, {8.3, -1.6}, {11.2, 1.6},
                              {10.6, 2.7}, {8.9, 3},   {9.2, 4.2},  {8.6, 5},    {9.1, 6},
                              {8.6, 7.6}, {7.2, 9.2},  {4.4, 10.2}, {1, 8.6},    {-2.6, 4.6}});
    face.closeSubpath();
    FillPath(p, Across(-8, 10, kSkinShade, kSkin), skull.united(face));
  }, kRim, 1);
  AddShade(c, t, [&](QPainter& p) {
    FillPolygon(p, kSkinShade, QPolygonF{{-2, 5}, {1, 8.4}, {4.4, 9.6}, {1.4, 9.6}, {-2.4, 7}});  // jaw
    p.setBrush(QColor(236, 150, 140, 150));  // a touch of colour on the cheek
    p.drawEllipse(QPointF(4.8, 3.6), 1.4, 1.1);
    p.setBrush(kSkinShade);  // the ear
    p.drawEllipse(QPointF(-1.4, 1.4), 1.7, 2.4);
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(-1.1, 1.2), 0.8, 1.4);
  });
  // The small features, one pixel each, so they stay sharp.
  Dots(c, t, {{6, -2}, {6, -1}}, kEye);                       // the eye
  Dots(c, t, {{5, -1}}, QColor(250, 250, 246));                // its white
  Dots(c, t, {{4, -3}, {5, -3}, {6, -3}, {7, -3}}, QColor(kRim));  // lashes
  Dots(c, t, {{5, -5}, {6, -5}, {7, -5}}, kHairDark.darker(120));  // brow
  Dots(c, t, {{8, 5}}, kLips);                                 // lips
  Dots(c, t, {{9, 2}}, kSkinShade);                            // nostril
  AddPart(c, t, [&](QPainter& p) {  // hair, with a fringe over the forehead
    FillPath(p, Across(-11, 9, kHairDark, kHair), [] {
      QPainterPath hair;
      hair.addPolygon(QPolygonF{{9.2, -5.4}, {8.4, -9},   {4, -11.8},  {-2, -12.3},  {-7.6, -10.4},
                                {-10.8, -6}, {-11.1, 0},  {-9.8, 5.6}, {-6.6, 7.4},  {-5.6, 3},
                                {-3.8, -1},  {-0.8, -4},  {2.6, -5.2}, {5.2, -5},    {7.6, -3.2}});
      hair.closeSubpath();
      return hair;
    }());
  }, kRim, 1);
  AddShade(c, t, [&](QPainter& p) {  // strands and a shine
    Line(p, kHairLight, 0.8, {-6.5, -9}, {1.5, -10.6});
    Line(p, kHairLight, 0.7, {-9.2, -4}, {-6.8, -8.2});
    Line(p, kHairDark, 0.6, {3.5, -9.5}, {6.8, -5.2});
    Line(p, kHairDark, 0.6, {-3, -8}, {-8.2, 2});
  });
}

// The ponytail, from the hair tie at `root` along a curve to its tip.
void DrawPonytail(QImage& c, QPointF root, QPointF c1, QPointF c2, QPointF tip) {
  QPainterPath curve;
  curve.moveTo(root);
  curve.cubicTo(c1, c2, tip);
  AddPart(c, kNone, [&](QPainter& p) {
    QPainterPath tail;
    tail.setFillRule(Qt::WindingFill);
    const PathSampler along(curve);
    for (int i = 0; i <= 40; ++i) {
      const double s = i / 40.0;
      const double r = 3.6 - 2.6 * s + 0.6 * std::sin(s * 3.1416);
      tail.addEllipse(along.At(s), r, r);
    }
    FillPath(p, kHair, tail);
  }, kRim, 1);
  AddShade(c, kNone, [&](QPainter& p) {
    for (double off : {-1.2, 1.0}) {
      QPainterPath strand;
      strand.moveTo(root + QPointF(off, 1));
      strand.cubicTo(c1 + QPointF(off, 0), c2 + QPointF(off * 0.6, 0), tip);
      p.setPen(QPen(off < 0 ? kHairLight : kHairDark, 0.7));
      p.setBrush(Qt::NoBrush);
      p.drawPath(strand);
    }
    p.setPen(Qt::NoPen);
  });
  AddPart(c, kNone, [&](QPainter& p) {  // the hair tie
    p.setBrush(kTopDark);
    p.drawEllipse(curve.pointAtPercent(0.04), 2.2, 2.2);
  }, kRim, 0);
}

void DrawNeck(QImage& c, QPointF top, QPointF bottom) {
  AddPart(c, kNone, [&](QPainter& p) { FillPath(p, kSkinShade, Limb(top, bottom, 3.4, 3.6)); }, kRim, 1);
}

// Her trunk is laid along the line from the base of her neck to her waist; `At` finds a point a
// fraction of the way down that line, `across` pixels towards her front (negative: her back).
struct Trunk {
  QPointF Neck, Waist;
  QPointF At(double fraction, double across) const {
    const QPointF d = Waist - Neck;
    const double len = std::hypot(d.x(), d.y());
    const QPointF front(d.y() / len, -d.x() / len);
    return Neck + d * fraction + front * across;
  }
};

// The top: shoulders, bust, a slim waist; the neckline dips at the front of the neck.
void DrawTop(QImage& c, const Trunk& k) {
  struct Slice {
    double Fraction, Back, Front;
  };
  constexpr Slice kSlices[] = {{0.0, -5.5, 7.0},   {0.08, -8.4, 10.6}, {0.22, -9.4, 12.2},
                               {0.36, -9.4, 13.0}, {0.48, -9.0, 11.8}, {0.56, -8.6, 9.2},
                               {0.72, -7.8, 7.8},  {0.88, -7.6, 7.6},  {1.0, -7.8, 8.0}};
  QPolygonF shape{k.At(0.03, -2.6), k.At(0.08, 0.4), k.At(0.03, 3.4)};
  for (const Slice& s : kSlices) shape << k.At(s.Fraction, s.Front);
  for (int i = std::size(kSlices) - 1; i >= 0; --i) shape << k.At(kSlices[i].Fraction, kSlices[i].Back);
  const QPointF back = k.At(0.4, -9.4), front = k.At(0.4, 13);
  AddPart(c, kNone, [&](QPainter& p) {
    QLinearGradient g(back, front);
    g.setColorAt(0, kTopDark);
    g.setColorAt(1, kTop.lighter(112));
    FillPolygon(p, g, shape);
  }, kRim, 1);
  AddShade(c, kNone, [&](QPainter& p) {  // under the bust, and a seam down the side
    Line(p, QColor(14, 78, 80), 0.9, k.At(0.55, 4.6), k.At(0.53, 9.6));
    Line(p, QColor(22, 112, 112), 0.7, k.At(0.2, -2), k.At(0.9, -1.6));
  });
}

// The belt round her waist, its buckle at the front.
void DrawBelt(QImage& c, const Trunk& k) {
  AddPart(c, kNone, [&](QPainter& p) {
    FillPolygon(p, kBelt, QPolygonF{k.At(0.92, -8.2), k.At(0.92, 8.4), k.At(1.03, 8.6), k.At(1.03, -8.2)});
  }, kRim, 1);
  AddPart(c, kNone, [&](QPainter& p) {
    QPainterPath frame;
    frame.setFillRule(Qt::OddEvenFill);
    frame.addPolygon(QPolygonF{k.At(0.915, 4.4), k.At(0.915, 8.4), k.At(1.025, 8.4), k.At(1.025, 4.4)});
    frame.closeSubpath();
    frame.addPolygon(QPolygonF{k.At(0.945, 5.5), k.At(0.945, 7.3), k.At(0.995, 7.3), k.At(0.995, 5.5)});
    frame.closeSubpath();
    FillPath(p, kBuckle, frame);
  }, kRim, 0);
}

// A leg in cargo trousers: thigh from hip to knee, shin from knee to ankle, a pocket on the thigh.
void DrawLeg(QImage& c, QPointF hip, QPointF knee, QPointF ankle, bool far,
             const QPolygonF& hips = {}) {
  const QColor cloth = far ? kTrousersDark : kTrousers;
  const QColor shade = far ? kTrousersDark.darker(125) : kTrousersDark;
  AddPart(c, kNone, [&](QPainter& p) {
    QPainterPath leg = Limb(hip, knee, 5.6, 4.6).united(Limb(knee, ankle, 4.4, 3.4));
    if (!hips.isEmpty()) {  // the hips and the front leg are one piece of cloth, without a seam
      QPainterPath seat;
      seat.addPolygon(hips);
      seat.closeSubpath();
      leg = leg.united(seat);
    }
    FillPath(p, cloth, leg);
  }, kRim, 1);
  AddShade(c, kNone, [&](QPainter& p) {
    // the crease behind the knee and a darker back of the leg
    const QPointF along = (ankle - knee) / std::hypot((ankle - knee).x(), (ankle - knee).y());
    const QPointF back(along.y(), -along.x());  // towards the back for a leg facing right
    Line(p, shade, 1.2, knee + back * 3.2 - along * 2, ankle + back * 2.4);
    Line(p, shade.darker(115), 0.7, knee - along * 1.5 + back * 2.5, knee + along * 1.5 + back * 0.5);
  });
  if (far) return;
  // the cargo pocket, halfway down the thigh
  const QPointF mid = Lerp(hip, knee, 0.55);
  const QPointF d = (knee - hip) / std::hypot((knee - hip).x(), (knee - hip).y());
  const QPointF n(-d.y(), d.x());
  AddPart(c, kNone, [&](QPainter& p) {
    FillPolygon(p, kTrousersDark.lighter(108),
                QPolygonF{mid - d * 4 - n * 2.6, mid - d * 4 + n * 2.6, mid + d * 3.6 + n * 2.6, mid + d * 3.6 - n * 2.6});
  }, kTrousersDark.darker(150).rgb(), 0);
  AddShade(c, kNone, [&](QPainter& p) { Line(p, kTrousersDark.darker(135), 0.8, mid - d * 2.2 - n * 2.6, mid - d * 2.2 + n * 2.6); });
}

// A boot standing flat on `sole`, its shaft round the ankle, the toe `toe` pixels in front.
void DrawBoot(QImage& c, QPointF ankle, double sole, double toe, bool far) {
  const double x = ankle.x(), top = ankle.y() - 6;
  const QColor leather = far ? kBootDark : kBoot;
  AddPart(c, kNone, [&](QPainter& p) {
    FillPolygon(p, Across(x - 5, x + toe, leather.darker(115), leather.lighter(118)),
                QPolygonF{{x - 4.8, top}, {x + 4.4, top}, {x + 4.6, sole - 6.2}, {x + toe - 2.6, sole - 4.4},
                          {x + toe, sole - 2.6}, {x + toe, sole}, {x - 4.6, sole}, {x - 5, sole - 3}});
  }, kRim, 1);
  AddShade(c, kNone, [&](QPainter& p) {
    p.setBrush(kSole);
    p.drawRect(QRectF(x - 5, sole - 1.6, toe + 5, 1.6));
    p.setBrush(leather.lighter(140));
    p.drawRect(QRectF(x - 4.8, top, 9.2, 1.4));  // the cuff
    for (double y = top + 3; y < sole - 5; y += 2.2) p.drawRect(QRectF(x + 2.6, y, 1.6, 0.8));  // laces
  });
}

// The kneeling back boot: toes on the ground behind her, heel up.
void DrawKneelingBoot(QImage& c, QPointF ankle, double ground) {
  const double x = ankle.x(), y = ankle.y();
  AddPart(c, kNone, [&](QPainter& p) {
    FillPolygon(p, kBootDark, QPolygonF{{x + 5, y - 4}, {x + 5, y + 4}, {x - 3, ground}, {x - 7, ground},
                                        {x - 7.4, ground - 3}, {x - 4, y - 4.6}});
  }, kRim, 1);
  AddShade(c, kNone, [&](QPainter& p) {
    p.setBrush(kSole);
    p.drawPolygon(QPolygonF{{x - 4, y - 4.6}, {x - 7.4, ground - 3}, {x - 7, ground}, {x - 5.8, ground}, {x - 2.6, y - 4}});
  });
}

// The short sleeve of her top over the front shoulder; the arm leaves it at `angle` degrees
// (0: straight forward, -90: straight up).
void DrawSleeve(QImage& c, QPointF centre, double angle) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(angle);
  AddPart(c, t, [&](QPainter& p) {
    QPainterPath cap;
    cap.addEllipse(QPointF(0, 0), 4.2, 4.2);
    QPainterPath tube;
    tube.addRoundedRect(QRectF(-1, -3.6, 4.6, 7.2), 1, 1);
    p.setBrush(Across(-4, 4, kTopDark, kTop.lighter(110)));
    p.drawPath(cap.united(tube));
  }, kRim, 1);
  AddShade(c, t, [&](QPainter& p) { Line(p, kTopDark, 0.9, {2.8, -3.2}, {2.8, 3.2}); });  // hem
}

// A straight arm of bare skin from `root` to `hand`, 5 pixels thick, with a wristband.
void DrawArm(QImage& c, QPointF root, QPointF hand, bool wristband = true) {
  AddPart(c, kNone, [&](QPainter& p) { FillPath(p, kSkin, Limb(root, hand, 2.5, 2.1)); }, kRim, 1);
  AddShade(c, kNone, [&](QPainter& p) {  // the shaded underside and the wristband
    const QPointF d = (hand - root) / std::max(0.1, std::hypot((hand - root).x(), (hand - root).y()));
    const QPointF across(-d.y(), d.x());
    const QPointF under = across.y() >= 0 ? across : -across;
    Line(p, kSkinShade, 1.1, root + under * 1.5, hand - d * 3 + under * 1.3);
    if (wristband) Line(p, kTopDark, 1.8, hand - d * 3.4 - across * 2.2, hand - d * 3.4 + across * 2.2);
  });
}

// A hand closed round a grip (or a fist, when it holds nothing).
void DrawHand(QImage& c, QPointF at, double radius) {
  AddPart(c, kNone, [&](QPainter& p) {
    p.setBrush(Across(at.x() - radius, at.x() + radius, kSkinShade, kSkin));
    p.drawEllipse(at, radius, radius * 0.92);
  }, kRim, 1);
  AddShade(c, kNone, [&](QPainter& p) {  // knuckles
    Line(p, kSkinShade.darker(110), 0.6, at + QPointF(-radius * 0.3, -radius * 0.5), at + QPointF(-radius * 0.3, radius * 0.6));
  });
}

// --- the three poses ----------------------------------------------------------------------------

// Standing, 38 x 141: feet at the bottom, the top of her hair at the top.
void PaintStanding(QImage& c) {
  DrawPonytail(c, {12, 6.6}, {3.5, 6}, {1.8, 22}, {6.5, 38});
  DrawLeg(c, {19.5, 74}, {16.6, 101}, {14.2, 126}, true);
  DrawBoot(c, {14.2, 126}, 140, 9, true);
  DrawNeck(c, {22, 18}, {23.4, 26});
  const Trunk trunk{{23.5, 24}, {23.5, 62}};
  DrawTop(c, trunk);
  DrawLeg(c, {24.5, 74}, {27.2, 101}, {25.4, 126}, false,
          QPolygonF{{15, 63.5}, {32, 63.5}, {33, 69}, {31, 76}, {17, 77}, {14, 70}});
  DrawBoot(c, {25.4, 126}, 140, 9.4, false);
  DrawBelt(c, trunk);
  DrawHead(c, {21, 12.6}, 0);
  DrawSleeve(c, {32, 29.6}, 0);
}

// Looking up, 38 x 128: knees a little bent, head back, the front upper arm raised past her
// face to the top edge, where the overlay goes on with the forearm.
void PaintLookingUp(QImage& c) {
  DrawPonytail(c, {4.2, 12.2}, {1.6, 18}, {2.6, 30}, {6.4, 40});
  DrawLeg(c, {18.5, 70}, {13.4, 92}, {10.8, 113}, true);
  DrawBoot(c, {10.8, 113}, 127, 9, true);
  DrawNeck(c, {15, 19}, {18.6, 27});
  const Trunk trunk{{22.5, 26}, {22.5, 59.5}};
  DrawTop(c, trunk);
  DrawLeg(c, {23.5, 70}, {29.4, 91.5}, {27.8, 113}, false,
          QPolygonF{{14, 60}, {31, 60}, {32, 65}, {30.4, 72}, {16, 73}, {12.8, 66}});
  DrawBoot(c, {27.8, 113}, 127, 8.2, false);
  DrawBelt(c, trunk);
  DrawHead(c, {12.6, 13.4}, -20);
  DrawArm(c, {25, 28}, {25.1, -3}, false);  // the raised upper arm
  DrawSleeve(c, {24.9, 28.6}, -90);
}

// Crouching, 45 x 80: kneeling on the back knee, leaning into her aim, the front shoulder at the
// front edge.
void PaintCrouching(QImage& c) {
  DrawPonytail(c, {19.8, 5.6}, {12.4, 5.6}, {9.6, 18}, {12, 30});
  DrawLeg(c, {17, 60}, {26, 74.4}, {10.6, 74.6}, true);
  DrawKneelingBoot(c, {10.6, 74.6}, 79);
  DrawNeck(c, {30.4, 18}, {34, 24});
  const Trunk trunk{{33, 21.5}, {18.5, 54.5}};
  DrawTop(c, trunk);
  AddPart(c, kNone, [&](QPainter& p) {  // hips, sitting on the back heel
    QPainterPath round;
    round.addEllipse(QPointF(15.6, 60.4), 8.6, 6.6);
    QPainterPath top;
    top.addPolygon(QPolygonF{trunk.At(1.0, -7.8), trunk.At(1.0, 8.4), {26, 62}, {12, 64}});
    top.closeSubpath();
    FillPath(p, Across(8, 31, kTrousersDark, kTrousers), round.united(top));
  }, kRim, 1);
  DrawBelt(c, trunk);
  DrawLeg(c, {20, 58}, {34.6, 50.4}, {34.8, 71}, false);
  DrawBoot(c, {34.8, 71}, 79, 8, false);
  DrawHead(c, {29, 12.4}, 4);
  DrawSleeve(c, {40.2, 24}, 20);
}

void PaintBody(Pose pose, QImage& c) {
  switch (pose) {
    case Pose::Standing: PaintStanding(c); break;
    case Pose::LookingUp: PaintLookingUp(c); break;
    default: PaintCrouching(c); break;
  }
}

QImage Body(Pose pose) {
  for (const BodyPicture& b : kBodies) {
    if (b.Kind != pose) continue;
    QImage c = NewCanvas(b.Width, b.Height);
    PaintBody(pose, c);
    return c;
  }
  return {};
}

// --- the overlays -------------------------------------------------------------------------------

enum class Hold { Grip, ForeGrip, Receiver };

struct Overlay {
  std::string_view Right, Left;
  Pose Kind;
  int Weapon;  // 0: the bare arm
  int Width, Height;  // of the right-facing picture
  int Dx, Dy;       // where the overlay lies, from the top-left corner of the body (facing right)
  double Scale;     // weapon pixels per unit of its drawing
  QPointF Muzzle;   // where its muzzle lies in the overlay; for the bare arm, the fist
  Hold Hand;
};

// Facing right; the left-facing overlay is the mirror image, cut to its own size. Each muzzle
// lies where the game lets the shot, the rocket or the flame appear next to that overlay.
const Overlay kOverlays[] = {
    {"ArmRechts", "ArmLinks", Pose::Standing, 0, 32, 11, 34, 25, 1, {27, 6}, Hold::Grip},
    {"PistoleRechts", "PistoleLinks", Pose::Standing, 1, 59, 19, 35, 18, 1.05, {58, 4}, Hold::Grip},
    {"GUziRechts", "GUziLinks", Pose::Standing, 2, 52, 30, 35, 9, 0.9, {51.5, 10.5}, Hold::Grip},
    {"GewehrRechts", "GewehrLinks", Pose::Standing, 3, 90, 33, 15, 9, 0.97, {89.4, 9.2}, Hold::ForeGrip},
    {"FlammenwerferRechts", "FlammenwerferLinks", Pose::Standing, 4, 78, 32, 34, 4, 1, {77.5, 9}, Hold::Grip},
    {"RaketenwerferRechts", "RaketenwerferLinks", Pose::Standing, 5, 91, 31, 16, 8, 1, {90.5, 12}, Hold::Grip},

    {"SitzArmUntenRechts", "SitzArmUntenLinks", Pose::Crouching, 0, 27, 18, 44, 17, 1, {19.5, 12.6}, Hold::Grip},
    {"SitzPistoleRechts", "SitzPistoleLinks", Pose::Crouching, 1, 55, 26, 45, 10, 1.05, {54, 4}, Hold::Grip},
    {"UntenArmGUziRechts", "UntenArmGUziLinks", Pose::Crouching, 2, 51, 34, 44, 1, 0.9, {50.5, 9.5}, Hold::Grip},
    {"SitzGewherRechts", "SitzGewherLinks", Pose::Crouching, 3, 89, 34, 21, 1, 0.97, {88.4, 9.5}, Hold::ForeGrip},
    {"UntenArmFlammenwerferRechts", "UntenArmFlammenwerferLinks", Pose::Crouching, 4, 79, 39, 40, -4, 1, {78.5, 9}, Hold::Grip},
    {"SitzRaketenwerferRechts", "SitzRaketenwerferLinks", Pose::Crouching, 5, 91, 35, 22, 0, 1, {90.5, 10.5}, Hold::Grip},

    {"ArmObenRechts", "ArmObenLinks", Pose::LookingUp, 0, 18, 36, 12, -36, 1, {13.5, 7.5}, Hold::Grip},
    {"ObenPistoleRechts", "ObenPistoleLinks", Pose::LookingUp, 1, 21, 64, 9, -64, 1.05, {4.5, 12}, Hold::Grip},
    {"GUziObenRechts", "GUziObenLinks", Pose::LookingUp, 2, 32, 55, -2, -55, 0.9, {9.5, 4}, Hold::Grip},
    {"ObenGewehrRechts", "ObenGewehrLinks", Pose::LookingUp, 3, 32, 89, 2, -76, 0.97, {10, 1}, Hold::Receiver},
    {"FlammenwerferObenRechts", "FlammenwerferObenLinks", Pose::LookingUp, 4, 38, 87, -8, -87, 1, {10, 12}, Hold::Grip},
    {"RaketenwerferObenRechts", "RaketenwerferObenLinks", Pose::LookingUp, 5, 31, 91, -1, -77, 1, {11, 0.5}, Hold::Grip},
};

// The weapon's drawing laid so that its muzzle comes to `muzzle`, pointing right or up.
QTransform PlaceWeapon(const Overlay& o) {
  QTransform t;
  t.translate(o.Muzzle.x(), o.Muzzle.y());
  if (o.Kind == Pose::LookingUp) t.rotate(-90);
  t.scale(o.Scale, o.Scale);
  const QPointF m = WeaponMuzzle(o.Weapon);
  t.translate(-m.x(), -m.y());
  return t;
}

QPointF HandPoint(const Overlay& o) {
  switch (o.Hand) {
    case Hold::ForeGrip: return WeaponForeGrip(o.Weapon);
    case Hold::Receiver: return {44, 9};  // the front of the rifle's receiver
    default: return WeaponGrip(o.Weapon);
  }
}

void PaintOverlay(const Overlay& o, QImage& c) {
  const QPointF root = ArmRoot(o.Kind) - QPointF(o.Dx, o.Dy);
  if (o.Weapon == 0) {
    DrawArm(c, root, o.Muzzle);
    DrawHand(c, o.Muzzle, 3.1);
  } else {
    const QTransform place = PlaceWeapon(o);
    DrawWeapon(c, o.Weapon, place, 1);
    const QPointF hand = place.map(HandPoint(o));
    DrawArm(c, root, hand);
    DrawHand(c, hand, 2.9);
  }
  // Whatever lies over her body is left out: the arm comes out of her sleeve and the weapon
  // passes behind her head, whether the overlay is drawn over the body or under it.
  EraseUnder(c, Body(o.Kind), QPoint(-o.Dx, -o.Dy));
}

// Copies the mirror image of a right-facing picture into the left-facing canvas. The two lie
// mirrored about the middle of the body, so both start at the same column; a narrower or lower
// left picture loses the columns at its right or the rows at its bottom.
void MirrorInto(const QImage& right, QImage& left) {
  const QImage flipped = right.mirrored(true, false).convertToFormat(left.format());
  const int w = std::min(left.width(), flipped.width()), h = std::min(left.height(), flipped.height());
  for (int y = 0; y < h; ++y) std::copy_n(flipped.constScanLine(y), w * 4, left.scanLine(y));
}

}  // namespace

bool PaintFigurePicture(std::string_view name, QImage& canvas) {
  for (const BodyPicture& b : kBodies) {
    if (name == b.Right) {
      PaintBody(b.Kind, canvas);
      return true;
    }
    if (name == b.Left) {
      MirrorInto(Body(b.Kind), canvas);
      return true;
    }
  }
  for (const Overlay& o : kOverlays) {
    if (name == o.Right) {
      PaintOverlay(o, canvas);
      return true;
    }
    if (name == o.Left) {
      QImage right = NewCanvas(o.Width, o.Height);
      PaintOverlay(o, right);
      MirrorInto(right, canvas);
      return true;
    }
  }
  return false;
}

}  // namespace art::heroine
