// The aliens: the lean green claw alien (also squeezed into the glass barrel), the big
// round green collector with its sack, and the huge four-armed yellow alien of level 5.
// The walking aliens are designed facing right and mirrored for the left-facing pictures.

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "art/painters/painter.h"
#include "art/painters/world_kit.h"

namespace art::world {
namespace {

void Eye(QPainter& p, QPointF c, double rx, double ry, double tilt, QColor iris, bool slit,
         QColor rim) {
  p.setPen(QPen(rim, 1.2));
  p.setBrush(QColor(250, 245, 215));
  p.drawPath(Ellipse(c, rx, ry, tilt));
  p.setPen(Qt::NoPen);
  p.setBrush(iris);
  p.drawPath(Ellipse(c + QPointF(rx * 0.15, 0), rx * 0.62, ry * 0.85, tilt));
  p.setBrush(QColor(10, 10, 10));
  if (slit)
    p.drawPath(Ellipse(c + QPointF(rx * 0.2, 0), rx * 0.14, ry * 0.75, tilt));
  else
    p.drawPath(Ellipse(c + QPointF(rx * 0.2, 0), rx * 0.3, ry * 0.4, tilt));
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(c + QPointF(-rx * 0.2, -ry * 0.35), rx * 0.16, ry * 0.16);
}

// A curved claw blade from `root` bending towards `tip`.
void Claw(QPainter& p, QPointF root, QPointF bend, QPointF tip, double width, QColor bone,
          QColor rim) {
  QPainterPath spine;
  spine.moveTo(root);
  spine.quadTo(bend, tip);
  Body(p, Tapered(spine, width, 0.6), bone, rim, 1.1);
}

// ---- the claw alien -------------------------------------------------------------------

const QColor kClawSkin(72, 168, 72);
const QColor kClawRim(14, 40, 16);
const QColor kBone(236, 228, 196);

// Lean, hunched and long-armed, with a crested skull, spines down its back and three
// scythe claws on each hand. Design 167 x 211, facing right, feet on the bottom edge.
void DrawClawAlien(QPainter& p) {
  const QColor skin = kClawSkin, rim = kClawRim;
  const QColor back = Shade(skin, 0.72);
  const QColor belly(176, 220, 128);

  // tail
  Body(p, Tapered(Curve({{82, 128}, {52, 150}, {26, 150}, {10, 134}}), 20, 3), back, rim);
  // back leg
  Body(p, Tapered(Curve({{82, 128}, {66, 146}, {58, 166}}), 26, 15), back, rim);
  Body(p, Tapered(Curve({{58, 166}, {64, 184}, {70, 200}}), 14, 9), back, rim);
  Body(p, Poly({{58, 198}, {86, 199}, {94, 210.5}, {52, 210.5}}), back, rim);
  for (double x : {78.0, 88.0}) Claw(p, {x, 208}, {x + 5, 207}, {x + 9, 210.5}, 4, kBone, rim);
  // back arm with claws
  Body(p, Tapered(Curve({{102, 82}, {94, 104}, {98, 122}}), 14, 10), back, rim);
  Body(p, Tapered(Curve({{98, 122}, {112, 128}, {126, 124}}), 10, 8), back, rim);
  Claw(p, {126, 124}, {144, 124}, {156, 140}, 7, Shade(kBone, 0.85), rim);
  Claw(p, {126, 124}, {146, 116}, {160, 122}, 7, Shade(kBone, 0.85), rim);
  Claw(p, {125, 126}, {132, 140}, {132, 154}, 6, Shade(kBone, 0.85), rim);

  // spines along the back
  for (int i = 0; i < 6; ++i) {
    const double t = i / 5.0;
    const QPointF base(76 - 6 * t, 70 + 52 * t);
    const double len = 16 - 7 * t;
    Body(p, Poly({base + QPointF(4, -4), base + QPointF(-len, -len * 0.45), base + QPointF(3, 6)}),
         Shade(skin, 0.5), rim, 1.0);
  }
  // torso, hunched forward
  QPainterPath torso = Ellipse({96, 104}, 27, 40, 24);
  Body(p, torso, skin, rim);
  // belly plates
  p.save();
  p.setClipPath(torso);
  Body(p, Ellipse({112, 110}, 15, 34, 24), belly, Shade(belly, 0.6), 1.0);
  p.setPen(QPen(Shade(belly, 0.62), 1.2));
  for (int i = 0; i < 5; ++i) {
    const double y = 88 + i * 9;
    p.drawLine(QPointF(100 + i * -3.0, y), QPointF(124 + i * -3.0, y + 5));
  }
  p.restore();
  // front leg
  Body(p, Tapered(Curve({{100, 130}, {118, 148}, {122, 166}}), 27, 16), skin, rim);
  Body(p, Tapered(Curve({{122, 166}, {114, 184}, {108, 200}}), 15, 10), skin, rim);
  Body(p, Poly({{98, 198}, {126, 199}, {138, 210.5}, {94, 210.5}}), skin, rim);
  for (double x : {124.0, 134.0})
    Claw(p, {x, 207}, {x + 6, 206}, {x + 10, 210.5}, 4.5, kBone, rim);

  // neck and head
  Body(p, Tapered(Curve({{108, 80}, {116, 64}, {124, 52}}), 22, 15), skin, rim);
  // crest sweeping back
  QPainterPath crest;
  crest.moveTo(118, 44);
  crest.cubicTo(104, 28, 96, 16, 84, 6);
  Body(p, Tapered(crest, 18, 3), Shade(skin, 0.8), rim);
  QPainterPath skull = Ellipse({134, 40}, 25, 16, -12);
  Body(p, skull, skin, rim);
  // lower jaw with teeth
  QPainterPath jaw = Poly({{128, 50}, {158, 47}, {162, 50}, {140, 62}, {124, 58}});
  Body(p, jaw, Shade(skin, 0.85), rim, 1.2);
  p.setPen(QPen(rim, 0.8));
  p.setBrush(kBone);
  for (int i = 0; i < 4; ++i) {
    const double x = 138 + i * 6;
    p.drawPath(Poly({{x, 48.5}, {x + 4, 48.2}, {x + 2, 53}}));
  }
  // nostrils and brow ridge
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawEllipse(QPointF(155, 37), 1.6, 1.0);
  p.drawEllipse(QPointF(150, 36), 1.2, 0.8);
  p.setPen(QPen(Shade(skin, 0.45), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(132, 31), QPointF(150, 33));
  Eye(p, {141, 38}, 7, 4.2, 8, QColor(250, 200, 30), true, rim);

  // front arm raised, the scythe claws forward
  Body(p, Tapered(Curve({{112, 84}, {126, 104}, {136, 116}}), 16, 11), skin, rim);
  Body(p, Tapered(Curve({{136, 116}, {146, 104}, {150, 90}}), 11, 10), skin, rim);
  Claw(p, {149, 90}, {146, 64}, {158, 42}, 8, kBone, rim);
  Claw(p, {151, 90}, {160, 70}, {166, 56}, 8, kBone, rim);
  Claw(p, {152, 92}, {164, 90}, {166, 106}, 7, kBone, rim);
  // elbow spike
  Body(p, Poly({{132, 114}, {140, 126}, {128, 120}}), kBone, rim, 1.0);
}

// ---- the big green collector ----------------------------------------------------------

// Round and heavy on short legs, one big eye, two glowing feelers, a wide toothy mouth, a
// collecting sack on its back. Design 152 x 176, facing right, feet on the bottom edge.
void DrawBigAlien(QPainter& p) {
  const QColor skin(150, 210, 60), rim(30, 50, 14);
  const QColor spots(70, 150, 120);

  // the sack strap and sack behind
  p.setPen(QPen(QColor(70, 40, 20), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(40, 60), QPointF(100, 112));
  Body(p, Curve({{30, 60}, {10, 78}, {4, 112}, {22, 134}, {44, 128}, {50, 96}, {42, 64}, {30, 60}}),
       QColor(160, 110, 60), QColor(50, 30, 12));
  p.setPen(QPen(QColor(110, 70, 35), 1.2));
  p.drawLine(QPointF(14, 92), QPointF(30, 100));
  p.drawLine(QPointF(12, 110), QPointF(32, 114));
  Body(p, Ellipse({32, 60}, 9, 5, -20), QColor(140, 90, 45), QColor(50, 30, 12));

  // back arm and back leg
  Body(p, Tapered(Curve({{46, 100}, {34, 124}, {42, 140}}), 17, 13), Shade(skin, 0.7), rim);
  Body(p, Ellipse({44, 142}, 9, 8), Shade(skin, 0.7), rim);
  Body(p, Tapered(Curve({{60, 140}, {56, 156}, {54, 166}}), 28, 24), Shade(skin, 0.7), rim);
  Body(p, Ellipse({52, 168}, 20, 7.5), Shade(skin, 0.62), rim);

  // feelers
  for (const auto& [root, bend, tip] :
       {std::tuple{QPointF(66, 26), QPointF(56, 12), QPointF(44, 8)},
        std::tuple{QPointF(88, 24), QPointF(96, 8), QPointF(112, 5)}}) {
    QPainterPath stalk;
    stalk.moveTo(root);
    stalk.quadTo(bend, tip);
    Body(p, Tapered(stalk, 6, 3), Shade(skin, 0.85), rim, 1.0);
    QRadialGradient glow(tip + QPointF(-1, -1), 6);
    glow.setColorAt(0, QColor(255, 250, 200));
    glow.setColorAt(0.5, QColor(255, 170, 40));
    glow.setColorAt(1, QColor(210, 90, 20));
    p.setBrush(glow);
    p.setPen(QPen(rim, 1.2));
    p.drawEllipse(tip, 5.5, 5.5);
  }

  // body: one round mass, head and belly in one
  QPainterPath body = Ellipse({78, 100}, 56, 56).united(Ellipse({80, 56}, 40, 36)).simplified();
  Body(p, body, skin, rim, 1.8);
  p.save();
  p.setClipPath(body);
  // spots
  p.setPen(Qt::NoPen);
  p.setBrush(spots);
  const QPointF spot[] = {{40, 80}, {50, 110}, {34, 122}, {60, 60}, {64, 138}, {48, 48}};
  const double size[] = {7, 5, 4, 4, 5, 3.5};
  for (int i = 0; i < 6; ++i) p.drawPath(Ellipse(spot[i], size[i] * 1.3, size[i], 20));
  // belly
  Body(p, Ellipse({100, 118}, 30, 34, -10), QColor(228, 236, 150), Shade(QColor(228, 236, 150), 0.6),
       1.0);
  p.setPen(QPen(QColor(180, 190, 100), 1.2));
  for (int i = 0; i < 4; ++i) p.drawArc(QRectF(80, 98 + i * 10, 40, 10), 200 * 16, 140 * 16);
  p.restore();

  // mouth
  QPainterPath mouth;
  mouth.moveTo(82, 78);
  mouth.cubicTo(96, 92, 120, 90, 132, 72);
  mouth.cubicTo(118, 80, 98, 82, 82, 78);
  p.setPen(QPen(rim, 1.4));
  p.setBrush(QColor(120, 20, 30));
  p.drawPath(mouth);
  p.setPen(QPen(rim, 0.8));
  p.setBrush(QColor(250, 250, 235));
  for (int i = 0; i < 5; ++i) {
    const double x = 88 + i * 8.5;
    const double y = 80.2 - i * 0.9 - (i > 2 ? (i - 2) * 1.4 : 0);
    p.drawPath(Poly({{x, y}, {x + 6, y - 0.4}, {x + 3, y + 5}}));
  }
  // the big eye under a heavy brow
  Eye(p, {104, 54}, 14, 12, -5, QColor(150, 70, 190), false, rim);
  p.setPen(QPen(Shade(skin, 0.5), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(88, 39, 32, 18), 20 * 16, 140 * 16);

  // front leg and foot
  Body(p, Tapered(Curve({{98, 144}, {102, 156}, {104, 166}}), 28, 24), skin, rim);
  Body(p, Ellipse({108, 168}, 22, 7.5), Shade(skin, 0.85), rim);
  p.setPen(QPen(rim, 1.0));
  for (double x : {118.0, 124.0, 129.0}) p.drawLine(QPointF(x, 164), QPointF(x + 1, 171));

  // front arm, hand reaching forward with three stubby fingers
  Body(p, Tapered(Curve({{112, 100}, {126, 114}, {136, 106}}), 18, 14), skin, rim);
  for (const QPointF& tip : {QPointF(148, 94), QPointF(150, 103), QPointF(146, 111)})
    Body(p, Tapered(Poly({{136, 104}, tip}, false), 7, 5), Shade(skin, 0.95), rim, 1.0);
  Body(p, Ellipse({136, 105}, 9, 8), skin, rim);
}

// ---- the yellow four-armed alien ------------------------------------------------------

// A huge yellow alien seen from the front: a horned, three-eyed head with a fanged mouth,
// orange tiger stripes, four arms (the upper pair raised with claws) and a heavy tail. Design
// 256 x 349; its feet stand 33 pixels above the bottom edge, which reaches into the floor.
void DrawYellowGiant(QPainter& p) {
  const QColor skin(240, 200, 55), rim(70, 40, 8);
  const QColor stripe(215, 110, 25), plate(252, 236, 170), dark = Shade(skin, 0.72);
  const double cx = 128;
  auto mirror = [&](QPointF pt, int side) { return QPointF(cx + side * (pt.x() - cx), pt.y()); };

  // tail behind, to its left (our right)
  Body(p, Tapered(Curve({{150, 250}, {200, 282}, {236, 296}, {250, 270}}), 30, 6), dark, rim);

  // legs and feet
  for (int side : {-1, 1}) {
    auto m = [&](double x, double y) { return mirror({x, y}, side); };
    Body(p, Tapered(Curve({m(100, 218), m(82, 258), m(88, 292)}), 46, 30), skin, rim, 2.0);
    Body(p, Ellipse(m(86, 306), 30, 13), Shade(skin, 0.85), rim, 2.0);
    for (double dx : {-20.0, -6.0, 8.0})
      Claw(p, m(86 + dx, 312), m(82 + dx, 318), m(80 + dx, 316), 7, kBone, rim);
    // stripes on the thigh
    p.setPen(QPen(stripe, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m(80, 246), m(98, 252));
    p.drawLine(m(78, 262), m(94, 268));
  }

  // lower arms (behind the body)
  for (int side : {-1, 1}) {
    auto m = [&](double x, double y) { return mirror({x, y}, side); };
    Body(p, Tapered(Curve({m(84, 176), m(52, 200), m(62, 234)}), 24, 17), dark, rim);
    Body(p, Ellipse(m(64, 238), 11, 10), dark, rim);
    for (double a : {-0.6, 0.0, 0.6})
      Claw(p, m(64, 244), m(64 + 10 * std::sin(a), 254), m(64 + 14 * std::sin(a), 258), 5,
           Shade(kBone, 0.85), rim);
  }

  // torso
  QPainterPath torso = Curve({{72, 120}, {60, 160}, {82, 232}, {128, 246}, {174, 232}, {196, 160},
                              {184, 120}, {128, 108}, {72, 120}});
  Body(p, torso, skin, rim, 2.0);
  p.save();
  p.setClipPath(torso);
  // shoulder stripes
  p.setPen(QPen(stripe, 5, Qt::SolidLine, Qt::RoundCap));
  for (int side : {-1, 1}) {
    p.drawLine(mirror({70, 140}, side), mirror({92, 150}, side));
    p.drawLine(mirror({66, 162}, side), mirror({88, 170}, side));
    p.drawLine(mirror({72, 186}, side), mirror({90, 190}, side));
  }
  // belly plates
  for (int i = 0; i < 6; ++i) {
    const double y = 140 + i * 15.5;
    const double half = 30 - std::abs(i - 2.5) * 3.0;
    QPainterPath seg;
    seg.addRoundedRect(QRectF(cx - half, y, 2 * half, 13), 6, 6);
    Body(p, seg, plate, Shade(plate, 0.55), 1.2);
  }
  p.restore();
  // belt with a glowing buckle
  p.setPen(QPen(QColor(40, 40, 50), 1.2));
  QLinearGradient belt(0, 222, 0, 234);
  belt.setColorAt(0, QColor(160, 165, 180));
  belt.setColorAt(1, QColor(70, 72, 85));
  p.setBrush(belt);
  p.drawPath(Curve({{80, 220}, {128, 232}, {176, 220}, {178, 232}, {128, 244}, {78, 232}, {80, 220}}));
  QRadialGradient gem(QPointF(cx - 2, 232), 9);
  gem.setColorAt(0, QColor(220, 255, 255));
  gem.setColorAt(0.5, QColor(40, 200, 230));
  gem.setColorAt(1, QColor(10, 90, 140));
  p.setBrush(gem);
  p.drawPath(Poly({{cx, 224}, {cx + 9, 233}, {cx, 242}, {cx - 9, 233}}));

  // upper arms, raised, claws spread
  for (int side : {-1, 1}) {
    auto m = [&](double x, double y) { return mirror({x, y}, side); };
    Body(p, Ellipse(m(74, 128), 20, 18), skin, rim, 2.0);
    Body(p, Tapered(Curve({m(70, 132), m(40, 150), m(28, 152)}), 28, 22), skin, rim, 2.0);
    Body(p, Tapered(Curve({m(28, 152), m(22, 126), m(30, 100)}), 22, 18), skin, rim, 2.0);
    p.setPen(QPen(stripe, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m(44, 140), m(50, 156));
    p.drawLine(m(20, 130), m(34, 128));
    Body(p, Ellipse(m(30, 96), 13, 12), skin, rim, 2.0);
    Claw(p, m(24, 90), m(14, 76), m(16, 62), 8, kBone, rim);
    Claw(p, m(30, 86), m(28, 70), m(36, 58), 8, kBone, rim);
    Claw(p, m(38, 90), m(46, 78), m(52, 70), 7, kBone, rim);
  }

  // head: horns first, then the dome
  for (int side : {-1, 1}) {
    auto m = [&](double x, double y) { return mirror({x, y}, side); };
    QPainterPath horn;
    horn.moveTo(m(92, 46));
    horn.cubicTo(m(74, 30), m(66, 18), m(74, 2));
    Body(p, Tapered(horn, 16, 2), QColor(120, 60, 30), rim, 1.5);
  }
  // neck
  Body(p, QPainterPath(Ellipse({cx, 112}, 34, 16)), dark, rim);
  QPainterPath head = Ellipse({cx, 66}, 50, 46);
  Body(p, head, skin, rim, 2.0);
  p.save();
  p.setClipPath(head);
  // stripes on the dome
  p.setPen(QPen(stripe, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx, 22), QPointF(cx, 38));
  for (int side : {-1, 1}) {
    p.drawLine(mirror({104, 26}, side), mirror({110, 40}, side));
    p.drawLine(mirror({84, 50}, side), mirror({94, 58}, side));
  }
  p.restore();
  // ridge crest on the dome
  for (int i = -1; i <= 1; ++i)
    Body(p, Poly({{cx + i * 14 - 5, 26 + std::abs(i) * 3.0},
                  {cx + i * 16, 10 + std::abs(i) * 5.0},
                  {cx + i * 14 + 5, 26 + std::abs(i) * 3.0}}),
         QColor(200, 110, 40), rim, 1.2);
  // three eyes
  Eye(p, {cx, 56}, 12, 10, 0, QColor(230, 80, 30), true, rim);
  Eye(p, {cx - 27, 64}, 9, 7, 12, QColor(230, 80, 30), true, rim);
  Eye(p, {cx + 27, 64}, 9, 7, -12, QColor(230, 80, 30), true, rim);
  p.setPen(QPen(Shade(skin, 0.45), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx - 38, 54), QPointF(cx - 18, 58));
  p.drawLine(QPointF(cx + 38, 54), QPointF(cx + 18, 58));
  // wide mouth with fangs
  QPainterPath mouth;
  mouth.moveTo(cx - 32, 84);
  mouth.cubicTo(cx - 18, 100, cx + 18, 100, cx + 32, 84);
  mouth.cubicTo(cx + 14, 90, cx - 14, 90, cx - 32, 84);
  p.setPen(QPen(rim, 1.6));
  p.setBrush(QColor(110, 20, 20));
  p.drawPath(mouth);
  p.setPen(QPen(rim, 0.9));
  p.setBrush(QColor(255, 252, 235));
  for (int side : {-1, 1}) {
    p.drawPath(Poly({mirror({cx - 22, 87}, side), mirror({cx - 14, 88.5}, side),
                     mirror({cx - 18, 99}, side)}));
    p.drawPath(Poly({mirror({cx - 9, 89.5}, side), mirror({cx - 3, 90}, side),
                     mirror({cx - 6, 95}, side)}));
  }
  // nostril slits
  p.setPen(QPen(rim, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx - 5, 73), QPointF(cx - 3, 77));
  p.drawLine(QPointF(cx + 5, 73), QPointF(cx + 3, 77));
}

// ---- the claw alien in the barrel ------------------------------------------------------

// The claw alien folded up and squeezed into the barrel: body bent double, crest pressed
// flat, one hand of claws spread against the lid and one against the glass, with bubbles
// rising round it and the glint of the glass in front. Design 115 x 57.
void DrawSqueezedClawAlien(QPainter& p) {
  const QColor skin = kClawSkin, rim = kClawRim;
  const QColor back = Shade(skin, 0.72);
  const QColor belly(176, 220, 128);
  // tail curled round underneath
  Body(p, Tapered(Curve({{26, 40}, {10, 50}, {4, 38}, {12, 24}}), 10, 2), back, rim, 1.2);
  // folded back leg and foot
  Body(p, Tapered(Curve({{34, 40}, {20, 46}, {16, 52}}), 13, 8), back, rim, 1.2);
  Body(p, Poly({{10, 51}, {30, 51}, {34, 56.2}, {8, 56.2}}), back, rim, 1.2);
  // hand pressed against the lid
  Body(p, Tapered(Curve({{42, 26}, {36, 16}, {34, 10}}), 8, 6), back, rim, 1.2);
  Claw(p, {34, 10}, {26, 6}, {20, 2}, 4, kBone, rim);
  Claw(p, {34, 9}, {34, 4}, {38, 1}, 4, kBone, rim);
  Claw(p, {35, 10}, {42, 6}, {50, 3}, 4, kBone, rim);
  // spines, bent over by the lid
  for (int i = 0; i < 6; ++i) {
    const QPointF base(30 + i * 9.0, 19 - std::sin(i * 0.55) * 2.5);
    Body(p, Poly({base + QPointF(3, 2), base + QPointF(-8, -5), base + QPointF(-2, 3)}),
         Shade(skin, 0.5), rim, 0.9);
  }
  // body bent double
  QPainterPath torso = Ellipse({54, 33}, 33, 16, -4);
  Body(p, torso, skin, rim, 1.3);
  p.save();
  p.setClipPath(torso);
  Body(p, Ellipse({58, 45}, 26, 8, -4), belly, Shade(belly, 0.6), 1.0);
  p.setPen(QPen(Shade(belly, 0.62), 1.0));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(40 + i * 8, 39), QPointF(42 + i * 8, 49));
  p.restore();
  // front leg folded up
  Body(p, Tapered(Curve({{64, 42}, {78, 48}, {82, 52}}), 13, 9), skin, rim, 1.2);
  Body(p, Poly({{62, 51}, {84, 51}, {88, 56.2}, {60, 56.2}}), skin, rim, 1.2);
  Claw(p, {84, 54}, {88, 53}, {91, 56.2}, 3, kBone, rim);
  // head pressed against the right-hand wall, crest squashed back along the lid
  QPainterPath crest;
  crest.moveTo(92, 16);
  crest.cubicTo(84, 10, 74, 7, 62, 6);
  Body(p, Tapered(crest, 10, 2), Shade(skin, 0.8), rim, 1.1);
  Body(p, Ellipse({96, 24}, 17, 11, 12), skin, rim, 1.3);
  Body(p, Poly({{90, 31}, {113, 33}, {112, 36}, {98, 41}, {88, 37}}), Shade(skin, 0.85), rim, 1.1);
  p.setPen(QPen(rim, 0.7));
  p.setBrush(kBone);
  for (int i = 0; i < 3; ++i) {
    const double x = 99 + i * 4.5;
    p.drawPath(Poly({{x, 32}, {x + 3, 32.3}, {x + 1.4, 35.5}}));
  }
  Eye(p, {101, 22}, 5, 3.2, 16, QColor(250, 200, 30), true, rim);
  p.setPen(QPen(Shade(skin, 0.45), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(95, 17), QPointF(106, 20));
  // arm with claws splayed against the glass
  Body(p, Tapered(Curve({{70, 30}, {80, 38}, {86, 42}}), 10, 7), skin, rim, 1.2);
  Claw(p, {86, 42}, {94, 44}, {100, 50}, 4.5, kBone, rim);
  Claw(p, {86, 42}, {96, 40}, {104, 42}, 4.5, kBone, rim);
  Claw(p, {86, 43}, {88, 50}, {92, 55}, 4, kBone, rim);
}

void PaintAlienInBarrel(QImage& image) {
  QImage layer = DrawFacing(image.size(), QSizeF(115, 57), Facing::Right, DrawSqueezedClawAlien);
  AddRim(layer, kClawRim);
  QPainter p(&layer);
  Smooth(p);
  ToDesign(p);
  const QPointF bubbles[] = {{8, 10}, {56, 3}, {110, 8}, {46, 52}, {108, 50}};
  for (const QPointF& b : bubbles) {
    p.setPen(QPen(QColor(200, 245, 255), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(b, 1.8, 1.8);
  }
  // the glass in front: two slanted glints
  p.setPen(QPen(QColor(235, 250, 255), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(14, 44), QPointF(20, 18));
  p.setPen(QPen(QColor(235, 250, 255), 1.1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20, 46), QPointF(25, 26));
  p.end();
  StampSeeThrough(layer, image);
}

}  // namespace

bool PaintAlienPicture(std::string_view name, QImage& image) {
  if (name == "ImageGrunKrallenRechts" || name == "ImageGrunKrallenLinks") {
    PaintFacing(image, QSizeF(167, 211),
                name.ends_with("Rechts") ? Facing::Right : Facing::Left, DrawClawAlien,
                kClawRim);
    return true;
  }
  if (name == "AlienGrunBigSammelRechts" || name == "AlienGrunBigSammelLinks") {
    PaintFacing(image, QSizeF(152, 176),
                name.ends_with("Rechts") ? Facing::Right : Facing::Left, DrawBigAlien,
                QColor(30, 50, 14));
    return true;
  }
  if (name == "SimpsonAlien") {
    PaintFacing(image, QSizeF(256, 349), Facing::Right, DrawYellowGiant, QColor(70, 40, 8));
    return true;
  }
  if (name == "ImageKrallenInDose") {
    PaintAlienInBarrel(image);
    return true;
  }
  return false;
}

}  // namespace art::world
