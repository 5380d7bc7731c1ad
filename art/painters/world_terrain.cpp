// Terrain: the six stone blocks, the deadly fire and water tiles with their animated
// surfaces, and the goal portal with the sign behind it.

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/painters/painter.h"
#include "art/painters/world_kit.h"

namespace art::world {
namespace {

constexpr double kPi = std::numbers::pi;

// ---- blocks ---------------------------------------------------------------------------

// A 40 x 40 stone block: a two-pixel bevel round the edge and three bricks inside (one long
// brick on top, two below), each with its own small bevel and a grainy face. The edges meet
// cleanly when blocks stand side by side or on top of each other. Larger, the bevels and
// brick edges keep their design widths and the grain is sampled finer; the last canvas
// column and row (a rounded-up side) continue the outer bevel.
void PaintBlock(QImage& image, QColor base, int seed) {
  const int n = DesignSize().width();
  const int m = DesignSize().height();
  struct Brick {
    int x0, y0, x1, y1;  // inclusive
  };
  const int mid = m / 2;
  const Brick bricks[] = {
      {2, 2, n - 3, mid - 2},
      {2, mid, n / 2 - 2, m - 3},
      {n / 2, mid, n - 3, m - 3},
  };
  const QColor mortar = Shade(base, 0.42);
  for (int cy = 0; cy < image.height(); ++cy) {
    // the distances to the edges are whole design pixels, counted from the pixel's centre
    const double vd = std::min((cy + 0.5) / Factor(), m - 1e-6);
    const int y = static_cast<int>(std::floor(vd));
    for (int cx = 0; cx < image.width(); ++cx) {
      const double ud = std::min((cx + 0.5) / Factor(), n - 1e-6);
      const int x = static_cast<int>(std::floor(ud));
      QColor c = mortar;
      // outer bevel
      const int dl = x, dt = y, dr = n - 1 - x, db = m - 1 - y;
      const int edge = std::min({dl, dt, dr, db});
      if (edge < 2) {
        const bool lit = (dt == edge || dl == edge) && !(dr == edge && dr < dt) &&
                         !(db == edge && db < dl);
        const bool litCorner = (dt == edge && dr == edge) ? (x + y < n) : lit;
        const bool litCorner2 = (dl == edge && db == edge) ? (x + y < m) : litCorner;
        const double f = litCorner2 ? (edge == 0 ? 1.55 : 1.3) : (edge == 0 ? 0.35 : 0.55);
        c = Shade(base, f);
      } else {
        for (const Brick& b : bricks) {
          if (x < b.x0 || x > b.x1 || y < b.y0 || y > b.y1) continue;
          const double grain = Fbm(DesignAt(cx) / 5.0, DesignAt(cy) / 5.0, seed, 3);
          const double fleck = Hash(x, y, seed + 7);
          double f = 0.86 + 0.26 * grain + (fleck > 0.93 ? 0.12 : 0) - (fleck < 0.05 ? 0.1 : 0);
          if (y == b.y0 || x == b.x0) f = 1.3;
          if (y == b.y1 || x == b.x1) f = 0.65;
          if ((y == b.y0 && x == b.x1) || (x == b.x0 && y == b.y1)) f = 0.95;
          c = Shade(base, f);
        }
      }
      image.setPixel(cx, cy, c.rgb());
    }
  }
  // a couple of hairline cracks, different in every colour
  for (int i = 0; i < 2; ++i) {
    const int cx = 5 + static_cast<int>(Hash(i, 1, seed) * (n - 12));
    const int cy = 5 + static_cast<int>(Hash(i, 2, seed) * (m - 12));
    int x = cx, y = cy;
    for (int k = 0; k < 4; ++k) {
      const auto [left, right] = CanvasPixels(x);
      const auto [top, bottom] = CanvasPixels(y);
      for (int py = top; py < bottom; ++py)
        for (int px = left; px < right; ++px) {
          const QColor here = QColor::fromRgb(image.pixel(px, py));
          if (here != mortar) image.setPixel(px, py, Mix(here, Shade(base, 0.6), 0.6).rgb());
        }
      x += Hash(k, i, seed + 3) > 0.5 ? 1 : 0;
      y += 1;
    }
  }
}

// ---- liquids --------------------------------------------------------------------------

// Water colour by depth (row 0 is the surface of the tile).
QColor WaterColour(double y) {
  return RampColour({{0.0, QColor(60, 150, 220)}, {0.5, QColor(30, 100, 190)},
                     {1.0, QColor(12, 48, 130)}},
                    y / 40.0);
}

double RippleLight(double x, double y, int frame) {
  const double wave = std::sin(2 * kPi * (x / 20.0) + y * 0.9 + frame * kPi);
  const double n = Noise(x / 5.0, y / 3.0, 41 + frame, 8);
  return (wave > 0.75 && n > 0.45) ? 1.0 : 0.0;
}

// The deadly water tile: deep water with light ripples and a few bubbles.
void PaintWaterTile(QImage& image) {
  for (int py = 0, rows = image.height(); py < rows; ++py)
    for (int px = 0, columns = image.width(); px < columns; ++px) {
      const double x = DesignAt(px), y = DesignAt(py);
      QColor c = WaterColour(y);
      c = Shade(c, 0.94 + 0.12 * Fbm(x / 10.0, y / 6.0, 17, 3, 4));
      if (RippleLight(x, y, 0) > 0) c = Mix(c, QColor(150, 210, 250), 0.45);
      image.setPixel(px, py, c.rgb());
    }
  QPainter p(&image);
  Smooth(p);
  ToDesign(p);
  const QPointF bubbles[] = {{9, 28}, {13, 22}, {29, 32}, {31, 16}, {22, 35}};
  const double radii[] = {2.2, 1.4, 1.8, 1.3, 1.1};
  for (int i = 0; i < 5; ++i) {
    p.setPen(QPen(QColor(170, 220, 250), 0.9));
    p.setBrush(QColor(90, 160, 225));
    p.drawEllipse(bubbles[i], radii[i], radii[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 250, 255));
    p.drawEllipse(bubbles[i] + QPointF(-radii[i] * 0.4, -radii[i] * 0.4), 0.6, 0.6);
  }
}

// Height of a liquid surface at column x, for a frame (the crest line, in rows).
double CrestLine(double x, int frame, double level, double swell) {
  const double phase = frame * kPi;
  return level + swell * std::sin(2 * kPi * x / 20.0 + phase) +
         0.8 * std::sin(2 * kPi * x / 40.0 - phase * 0.5);
}

// The water surface (two frames): wave crests with foam against the sky, water below that
// runs on into the tile.
void PaintWaterSurface(QImage& image, int frame) {
  const QSize own = DesignSize();
  for (int px = 0, columns = image.width(); px < columns; ++px) {
    const double x = DesignAt(px);
    const double crest = CrestLine(x, frame, 6.0, 2.0);
    for (int py = 0, rows = image.height(); py < rows; ++py) {
      const double y = DesignAt(py);
      QColor c;
      const double d = y - crest;
      if (d < -0.5) {
        c = kSky;
        // spray droplets above the crests
        if (d > -3.5 && Hash(DesignCell(px, own.width()), DesignCell(py, own.height()), 90 + frame) > 0.9)
          c = QColor(150, 210, 245);
      } else if (d < 0.7) {
        c = QColor(225, 245, 255);
      } else if (d < 2.0) {
        c = QColor(140, 205, 245);
      } else {
        c = WaterColour(y);
        c = Shade(c, 0.94 + 0.12 * Fbm(x / 10.0, y / 6.0, 17, 3, 4));
        if (RippleLight(x, y, frame) > 0) c = Mix(c, QColor(150, 210, 250), 0.45);
      }
      image.setPixel(px, py, c.rgb());
    }
  }
}

// The acid surface (two frames): a bubbling lime-green film that thins out into the water.
void PaintAcidSurface(QImage& image, int frame) {
  const int h = DesignSize().height();
  for (int px = 0, columns = image.width(); px < columns; ++px) {
    const double x = DesignAt(px);
    const double crest = CrestLine(x, frame, 7.0, 1.3);
    for (int py = 0, rows = image.height(); py < rows; ++py) {
      const double y = DesignAt(py);
      QColor c;
      const double d = y - crest;
      if (d < -0.5) {
        c = kSky;
      } else if (d < 0.8) {
        c = QColor(215, 255, 120);
      } else {
        const double depth = std::clamp((y - crest) / (h - crest), 0.0, 1.0);
        c = RampColour({{0.0, QColor(150, 230, 40)}, {0.55, QColor(80, 180, 40)},
                        {1.0, QColor(40, 130, 120)}},
                       depth);
        c = Shade(c, 0.9 + 0.2 * Fbm(x / 5.0, y / 4.0 + frame * 3, 23, 3, 8));
        if (y >= h - 4) c = Mix(c, WaterColour(y), (y - (h - 5)) / 5.0);
      }
      image.setPixel(px, py, c.rgb());
    }
  }
  // bubbles in the film and bubbles bursting above it; they move between the frames
  QPainter p(&image);
  Smooth(p);
  ToDesign(p);
  const double shift = frame * 3.0;
  const QPointF inside[] = {{6, 13}, {17, 11}, {27, 15}, {35, 12}};
  for (QPointF b : inside) {
    b += QPointF(0, -shift * 0.7);
    p.setPen(QPen(QColor(210, 255, 140), 0.9));
    p.setBrush(QColor(120, 210, 40));
    p.drawEllipse(b, 1.6, 1.6);
  }
  const QPointF above[] = {{11, 3}, {31, 2}};
  const QPointF above2[] = {{22, 2}, {3, 4}};
  for (QPointF b : frame == 0 ? above : above2) {
    p.setPen(QPen(QColor(170, 240, 80), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(b, 1.5, 1.5);
  }
}

// ---- fire -----------------------------------------------------------------------------

const RampStops kFlameRamp = {{0.0, QColor(150, 20, 10)},  {0.25, QColor(215, 50, 15)},
                              {0.5, QColor(245, 120, 20)}, {0.75, QColor(255, 200, 50)},
                              {1.0, QColor(255, 250, 200)}};

// The fire tile: glowing embers, bright at the top where the flames stand, coal-dark with
// burning cracks further down.
void PaintFireTile(QImage& image) {
  const int h = DesignSize().height();
  for (int py = 0, rows = image.height(); py < rows; ++py)
    for (int px = 0, columns = image.width(); px < columns; ++px) {
      const double x = DesignAt(px), y = DesignAt(py);
      const double heat = 1.0 - double(y) / h;
      const double n = Fbm(x / 8.0, y / 8.0, 61, 4, 5);
      const double ridge = 1.0 - std::abs(2.0 * Noise(x / 5.0, y / 5.0, 62, 8) - 1.0);
      double v = 0.15 + 0.75 * heat * heat + 0.3 * (n - 0.5);
      if (ridge > 0.88) v = std::max(v, 0.55 + 0.3 * heat);
      QColor c = RampColour({{0.0, QColor(40, 8, 6)},
                             {0.2, QColor(100, 16, 8)},
                             {0.45, QColor(190, 40, 10)},
                             {0.7, QColor(245, 120, 20)},
                             {0.9, QColor(255, 200, 60)},
                             {1.0, QColor(255, 235, 140)}},
                            std::clamp(v, 0.0, 1.0));
      image.setPixel(px, py, c.rgb());
    }
}

// The flames over a fire tile (three frames): tongues of fire rising from the bottom edge.
void PaintFireSurface(QImage& image, int frame) {
  QImage layer = NewLayer(image.size());
  const int h = DesignSize().height();
  PaintField(layer, kFlameRamp, 0.18, [&](double x, double y) {
    const double up = double(h - 1 - y) / (h - 1);  // 0 at the bottom, 1 at the top
    const double tongues = 0.5 + 0.5 * std::sin(2 * kPi * x / 10.0 + frame * 2.1 +
                                                 std::sin(x * 0.7 + frame) * 0.6);
    const double flicker = Fbm(x / 4.0, y / 4.0 + frame * 2.7, 71 + frame, 3);
    const double body = 1.05 - up * (1.25 - 0.55 * tongues) + 0.45 * (flicker - 0.5);
    return std::clamp(body, 0.0, 1.0);
  });
  StampSeeThrough(layer, image);
}

// ---- goal -----------------------------------------------------------------------------

// The word ZIEL in block letters, centred on `centre`, letter size w x h.
void DrawZiel(QPainter& p, QPointF centre, double w, double h, double gap, QColor fill,
              QColor rim) {
  const double total = 4 * w + 3 * gap;
  const double x0 = centre.x() - total / 2, y0 = centre.y() - h / 2;
  auto at = [&](int letter, double fx, double fy) {
    return QPointF(x0 + letter * (w + gap) + fx * w, y0 + fy * h);
  };
  QPainterPath word;
  word.addPath(Poly({at(0, 0, 0), at(0, 1, 0), at(0, 0, 1), at(0, 1, 1)}, false));
  word.addPath(Poly({at(1, 0.5, 0), at(1, 0.5, 1)}, false));
  word.addPath(Poly({at(1, 0.2, 0), at(1, 0.8, 0)}, false));
  word.addPath(Poly({at(1, 0.2, 1), at(1, 0.8, 1)}, false));
  word.addPath(Poly({at(2, 1, 0), at(2, 0, 0), at(2, 0, 1), at(2, 1, 1)}, false));
  word.addPath(Poly({at(2, 0, 0.5), at(2, 0.75, 0.5)}, false));
  word.addPath(Poly({at(3, 0, 0), at(3, 0, 1), at(3, 1, 1)}, false));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(rim, 5.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(word);
  p.setPen(QPen(fill, 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(word);
}

// The sign behind the top of the goal: the word ZIEL between two chequered bands on a
// rounded board (its corners stay see-through).
void DrawGoalSign(QPainter& p, QSize size) {
  const double w = size.width(), h = size.height();
  QPainterPath board;
  board.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 5, 5);
  p.save();
  p.setClipPath(board);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, QColor(20, 110, 50));
  g.setColorAt(1, QColor(8, 60, 28));
  p.fillRect(QRectF(0, 0, w, h), g);
  for (int band = 0; band < 2; ++band) {
    const double y = band == 0 ? 0 : h - 5;
    for (int i = 0; i * 5 < w; ++i) {
      const bool dark = (i + band) % 2 == 0;
      p.fillRect(QRectF(i * 5, y, 5, 5), dark ? QColor(25, 25, 30) : QColor(235, 235, 225));
    }
  }
  p.restore();
  p.setPen(QPen(QColor(10, 30, 14), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(board);
  DrawZiel(p, QPointF(w / 2.0, h / 2.0 + 0.5), 9.0, 15.0, 4.5, QColor(255, 215, 40),
           QColor(10, 40, 16));
}

void PaintGoalSign(QImage& image) {
  const QSize size = DesignSize();
  PaintFacing(image, size, Facing::Right, [&](QPainter& p) { DrawGoalSign(p, size); });
}

// The goal portal, drawn with its open door leaf on the left (ZielLinks); ZielRechts is its
// mirror.
// The window in the lintel shows the sign behind it. The glowing field inside the frame
// hides the heroine as she walks in. The frame stands on the floor about 235 pixels down;
// the rest of the picture lies in the floor and stays see-through.
void DrawGoal(QPainter& p, QSize size) {
  const double w = size.width();
  const double ground = 236;
  const QColor stone(120, 112, 140);
  const QColor rim(25, 20, 40);

  // the glowing field inside the frame
  {
    // only as large as the inside of the frame, where it shows
    const QRectF inside(12, 40, w - 24, ground - 40);
    QImage field = NewLayer(CanvasSize(inside.size()));
    const QPointF c(w / 2, ground * 0.55);
    PaintField(field,
               {{0.0, QColor(20, 30, 120)},
                {0.4, QColor(40, 90, 210)},
                {0.7, QColor(80, 190, 240)},
                {0.9, QColor(200, 245, 255)},
                {1.0, QColor(255, 255, 255)}},
               0.0, [&](double fx, double fy) {
                 const double x = fx + inside.left(), y = fy + inside.top();
                 const double dx = (x - c.x()) / 32.0, dy = (y - c.y()) / 90.0;
                 const double r = std::sqrt(dx * dx + dy * dy);
                 const double a = std::atan2(dy, dx);
                 const double swirl = 0.5 + 0.5 * std::sin(a * 3 + r * 9.0);
                 const double n = Fbm(x / 9.0, y / 14.0, 33, 3);
                 return std::clamp(0.15 + 0.45 * swirl * (1.1 - r * 0.5) + 0.35 * (n - 0.3) +
                                       0.25 * std::max(0.0, 0.6 - r),
                                   0.0, 1.0);
               });
    p.drawImage(inside, field, QRectF(QPointF(0, 0), inside.size() * Factor()));
  }

  // posts with bricks
  auto post = [&](double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, Shade(stone, 1.35));
    g.setColorAt(0.5, stone);
    g.setColorAt(1, Shade(stone, 0.6));
    p.setPen(QPen(rim, 1.2));
    p.setBrush(g);
    p.drawRect(QRectF(x0, 30, x1 - x0, ground - 30));
    p.setPen(QPen(Shade(stone, 0.5), 1.0));
    for (double y = 52; y < ground - 4; y += 16) {
      p.drawLine(QPointF(x0 + 1, y), QPointF(x1 - 1, y));
      const double xm = (int(y) / 16) % 2 ? x0 + (x1 - x0) * 0.35 : x0 + (x1 - x0) * 0.7;
      p.drawLine(QPointF(xm, y), QPointF(xm, std::min(y + 16, ground - 6)));
    }
  };
  post(0.5, 13.5);
  post(w - 13.5, w - 0.5);

  // lintel with a window for the sign
  QPainterPath lintel;
  lintel.addRoundedRect(QRectF(0.5, 0.5, w - 1, 44), 6, 6);
  QPainterPath window;
  window.addRoundedRect(QRectF(16, 9, w - 32, 26), 3, 3);
  lintel = lintel.subtracted(window);
  {
    QLinearGradient g(0, 0, 0, 44);
    g.setColorAt(0, Shade(stone, 1.4));
    g.setColorAt(0.6, stone);
    g.setColorAt(1, Shade(stone, 0.55));
    p.setBrush(g);
    p.setPen(QPen(rim, 1.2));
    p.drawPath(lintel);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Shade(stone, 0.45), 1.5));
    p.drawRoundedRect(QRectF(15, 8, w - 30, 28), 3.5, 3.5);
    // keystone
    p.setBrush(Shade(stone, 1.2));
    p.setPen(QPen(rim, 1.0));
    p.drawPath(Poly({{w / 2 - 6, 36}, {w / 2 + 6, 36}, {w / 2 + 4, 44}, {w / 2 - 4, 44}}));
    // two green lamps
    for (double x : {7.5, w - 7.5}) {
      p.setPen(QPen(rim, 1.0));
      p.setBrush(QColor(80, 255, 120));
      p.drawEllipse(QPointF(x, 22), 3.5, 3.5);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(230, 255, 230));
      p.drawEllipse(QPointF(x - 1, 21), 1.2, 1.2);
    }
  }

  // the open door leaf, hinged on the left post and swung towards the viewer
  {
    const double hx = 13.5, fx = 34;
    QPainterPath leaf = Poly({{hx, 44}, {fx, 54}, {fx, ground - 12}, {hx, ground - 1}});
    QLinearGradient g(hx, 0, fx, 0);
    g.setColorAt(0, QColor(110, 65, 30));
    g.setColorAt(1, QColor(165, 105, 55));
    p.setBrush(g);
    p.setPen(QPen(rim, 1.2));
    p.drawPath(leaf);
    p.setPen(QPen(QColor(80, 45, 20), 1.0));
    for (double t : {0.33, 0.66}) {
      const double x = hx + (fx - hx) * t;
      p.drawLine(QPointF(x, 44 + 10 * t), QPointF(x, ground - 1 - 11 * t));
    }
    // iron bands
    p.setPen(QPen(QColor(60, 60, 70), 3.0));
    for (double t : {0.2, 0.8}) {
      const double yTop = 44 + (ground - 45) * t;
      const double yFar = 54 + (ground - 66) * t;
      p.drawLine(QPointF(hx + 1, yTop), QPointF(fx - 1, yFar));
    }
    // ring handle
    p.setPen(QPen(QColor(220, 190, 80), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(fx - 5, ground * 0.55), 2.6, 3.2);
    // edge of the leaf
    p.setPen(QPen(QColor(200, 150, 90), 2.0));
    p.drawLine(QPointF(fx + 1, 55), QPointF(fx + 1, ground - 13));
  }

  // threshold step
  {
    QLinearGradient g(0, ground - 6, 0, ground + 4);
    g.setColorAt(0, Shade(stone, 1.4));
    g.setColorAt(1, Shade(stone, 0.6));
    p.setBrush(g);
    p.setPen(QPen(rim, 1.2));
    p.drawRect(QRectF(0.5, ground - 6, w - 1, 10));
  }
}

void PaintGoal(QImage& image, Facing facing) {
  const QSize size = DesignSize();
  PaintFacing(image, size, facing, [&](QPainter& p) { DrawGoal(p, size); });
}

}  // namespace

bool PaintTerrainPicture(std::string_view name, QImage& image) {
  struct BlockColour {
    std::string_view Name;
    QColor Base;
  };
  static const BlockColour kBlocks[] = {
      {"GrauerBlock", QColor(132, 132, 140)},   {"RoterBlock", QColor(178, 58, 44)},
      {"GelbGrunerBlock", QColor(160, 190, 45)}, {"GrunerBlock", QColor(52, 150, 64)},
      {"BlauerBlock", QColor(58, 92, 190)},      {"GelberBlock", QColor(222, 188, 48)},
  };
  int seed = 1;
  for (const BlockColour& b : kBlocks) {
    if (name == b.Name) {
      PaintBlock(image, b.Base, seed * 13);
      return true;
    }
    ++seed;
  }
  if (name == "FeuerVorschau") {
    PaintFireTile(image);
    return true;
  }
  if (name == "SteinWasser") {
    PaintWaterTile(image);
    return true;
  }
  if (name == "HalbWasserBild1") {
    PaintWaterSurface(image, 0);
    return true;
  }
  if (name == "HalbWasserBild2") {
    PaintWaterSurface(image, 1);
    return true;
  }
  if (name == "HalbSaureBild1") {
    PaintAcidSurface(image, 0);
    return true;
  }
  if (name == "HalbSaureBild2") {
    PaintAcidSurface(image, 1);
    return true;
  }
  if (name == "HalbFeuerBild1") {
    PaintFireSurface(image, 0);
    return true;
  }
  if (name == "HalbFeuerBild2") {
    PaintFireSurface(image, 1);
    return true;
  }
  if (name == "HalbFeuerBild3") {
    PaintFireSurface(image, 2);
    return true;
  }
  if (name == "ZielLinks") {
    PaintGoal(image, Facing::Right);
    return true;
  }
  if (name == "ZielRechts") {
    PaintGoal(image, Facing::Left);
    return true;
  }
  if (name == "ZielHintergrund") {
    PaintGoalSign(image);
    return true;
  }
  return false;
}

}  // namespace art::world
