/*
 * Shared helpers for the world painters: a per-thread design size and factor set by SetCanvas,
 * conversions between canvas pixels and design pixels, layer stamping and rims, facing transforms,
 * colour and noise functions, and path builders. A typical picture is drawn antialiased into a
 * transparent layer by DrawFacing or PaintField, optionally rimmed by AddRim, then cut to hard
 * edges on the key colour by StampSeeThrough. Every conversion reads the factor when it is called,
 * so SetCanvas must come before any painting and hold for the whole picture.
 */
#include "art/painters/world_kit.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/painters/painter.h"
#include "art/painters/path_sampler.h"

namespace art::world {

namespace {

// The artwork must never be exactly the key colour; nudge such a pixel by one step.
QRgb AvoidKey(QRgb c) {
  // Only the RGB bits are compared, so alpha never matters to the match.
  if ((c & 0x00FFFFFF) == (kKeyColour & 0x00FFFFFF)) return qRgb(0xFE, 0x00, 0xFE);
  return c;
}

// Rounds half away from zero, then clamps; e.g. 300.2 gives 255 and -3.6 gives 0.
int Clamp255(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// thread_local gives each thread its own factor and design size; until SetCanvas runs they are 1
// and an empty size.
thread_local double gFactor = 1;
thread_local QSize gDesign;

}  // namespace

// ---- the factor -----------------------------------------------------------------------

void SetCanvas(QSize design, double factor) {
  gDesign = design;
  gFactor = factor;
}

double Factor() { return gFactor; }

QSize DesignSize() { return gDesign; }

// E.g. a 33-pixel side at factor 1.5 spans 49.5 canvas pixels.
QSizeF Span() { return QSizeF(gDesign) * gFactor; }

QSize CanvasSize(QSizeF design) {
  // The tiny epsilon stops a product that float error leaves a hair above a whole number from
  // gaining an extra pixel; 33 at factor 1.5 still gives ceil(49.5) = 50.
  const auto side = [](double n) { return static_cast<int>(std::ceil(n * gFactor - 1e-9)); };
  return QSize(side(design.width()), side(design.height()));
}

// At factor 2 canvas pixel 0 maps to -0.25 and pixel 1 to 0.25; at factor 1 pixel n maps to n
// exactly.
double DesignAt(int canvasPixel) { return (canvasPixel + 0.5) / gFactor - 0.5; }

int DesignCell(int canvasPixel, int cells) {
  // At factor 1.5 with 33 cells, canvas pixel 49 gives floor(33) = 33, which is clamped to 32.
  return std::clamp(static_cast<int>(std::floor((canvasPixel + 0.5) / gFactor)), 0, cells - 1);
}

// E.g. at factor 1.5, cell 1 gives [ceil(1.0), ceil(2.5)) = [1, 3), and pixels 1 and 2 both have
// centres inside that cell.
std::pair<int, int> CanvasPixels(int cell) {
  // Canvas pixel n lies in the design pixel under its centre, floor((n + 0.5) / factor).
  return {static_cast<int>(std::ceil(cell * gFactor - 0.5)),
          static_cast<int>(std::ceil((cell + 1) * gFactor - 0.5))};
}

void ToDesign(QPainter& p) {
  if (gFactor != 1) p.scale(gFactor, gFactor);
}

// ---- layers ---------------------------------------------------------------------------

QImage NewLayer(QSize size) {
  QImage layer(size, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  return layer;
}

void StampSeeThrough(const QImage& layer, QImage& image, int minAlpha) {
  // Plain ARGB32 stores unpremultiplied colour, so half-covered edge pixels keep their true colour
  // instead of being darkened by their alpha.
  const QImage src = layer.convertToFormat(QImage::Format_ARGB32);
  // The picture loses its alpha here; only the overlap of both sizes is written, so picture pixels
  // outside the layer keep their colour.
  image = image.convertToFormat(QImage::Format_RGB32);
  const int w = std::min(src.width(), image.width());
  const int h = std::min(src.height(), image.height());
  for (int y = 0; y < h; ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb c = in[x];
      out[x] = 0xFF000000 | (qAlpha(c) >= minAlpha ? AvoidKey(c | 0xFF000000) : kKeyColour);
    }
  }
  // Written after the loop, so it overrides any artwork that reached that corner.
  image.setPixel(0, image.height() - 1, kKeyColour);
}

namespace {

// Each call grows the covered area by one canvas pixel: an uncovered pixel with a covered
// 4-neighbour takes the rim colour. The test reads a snapshot, so new rim pixels never feed
// further growth within the same pass.
void AddRing(QImage& layer, QRgb rim, int minAlpha) {
  const int w = layer.width(), h = layer.height();
  // Which pixels were covered before the ring, with a clear border round them, so the
  // neighbours of every pixel can be looked up without bounds checks.
  const int stride = w + 2;
  std::vector<std::uint8_t> covered(size_t(stride) * (h + 2), 0);
  for (int y = 0; y < h; ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    std::uint8_t* row = covered.data() + size_t(y + 1) * stride + 1;
    for (int x = 0; x < w; ++x) row[x] = qAlpha(in[x]) >= minAlpha;
  }
  for (int y = 0; y < h; ++y) {
    QRgb* out = reinterpret_cast<QRgb*>(layer.scanLine(y));
    const std::uint8_t* row = covered.data() + size_t(y + 1) * stride + 1;
    for (int x = 0; x < w; ++x) {
      if (row[x]) continue;
      // The rim pixel counts as covered on the next pass only if the rim colour's alpha reaches
      // minAlpha.
      if (row[x - 1] || row[x + 1] || row[x - stride] || row[x + stride]) out[x] = rim;
    }
  }
}

}  // namespace

void AddRim(QImage& layer, QColor colour, int minAlpha) {
  // AddRing writes premultiplied values straight into the scanlines, so the layer must be in this
  // format.
  layer = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // E.g. factor 2.4 gives 2 rings and factor 0.4 still gives 1.
  const int rings = std::max(1, static_cast<int>(std::lround(gFactor)));
  for (int i = 0; i < rings; ++i) AddRing(layer, qPremultiply(colour.rgba()), minAlpha);
}

// ---- facing ---------------------------------------------------------------------------

QTransform FacingTransform(QSizeF design, QSizeF target, Facing facing) {
  const double tw = target.width(), th = target.height();
  switch (facing) {
    case Facing::Right:
      // Scales the design to the target so that design (0,0) maps to the target's top-left corner.
      return QTransform::fromScale(tw / design.width(), th / design.height());
    case Facing::Left:
      // x' = tw - sx·x, so design x = 0 lands on the target's right edge.
      return QTransform(-tw / design.width(), 0, 0, th / design.height(), tw, 0);
    case Facing::Up: {
      const double sx = tw / design.height(), sy = th / design.width();
      // x' = sx·y and y' = th - sy·x, so the design's length runs upward and its right end reaches
      // y = 0; the scales pair target width with design height.
      return QTransform(0, -sy, sx, 0, 0, th);
    }
    case Facing::UpMirrored: {
      const double sx = tw / design.height(), sy = th / design.width();
      // Same as Up with x' = tw - sx·y, which mirrors the turned design horizontally.
      return QTransform(0, -sy, -sx, 0, tw, th);
    }
  }
  // Reached only for a value outside the four enumerators, giving the identity.
  return {};
}

QImage DrawFacing(QSize target, QSizeF design, Facing facing,
                  const std::function<void(QPainter&)>& draw) {
  QImage layer = NewLayer(target);
  QPainter p(&layer);
  // Antialiased edges get partial alpha, which StampSeeThrough later cuts at minAlpha.
  Smooth(p);
  // At the picture's own size the span is the target; larger, the target is rounded up
  // and the design keeps to its exact span.
  p.setTransform(FacingTransform(design, gFactor == 1 ? QSizeF(target) : Span(), facing));
  draw(p);
  return layer;
}

QImage PlaceFacing(QSize target, const QImage& layer, QSizeF design, Facing facing) {
  QImage placed = NewLayer(target);
  // At factor 1 the layer is simply resampled by the painter onto the target.
  if (gFactor == 1) {
    QPainter p(&placed);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(FacingTransform(layer.size(), target, facing));
    p.drawImage(0, 0, layer);
    return placed;
  }
  // Larger, the layer already has the canvas's resolution: each target pixel takes the
  // layer pixel under its centre, so mirroring or turning the design keeps it sharp.
  const QTransform back = FacingTransform(design, Span(), facing).inverted();
  // The copied values must already match the premultiplied format of the placed layer.
  const QImage src = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < target.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(placed.scanLine(y));
    for (int x = 0; x < target.width(); ++x) {
      // The target pixel's centre goes back to design coordinates, then times the factor into
      // layer pixels; e.g. at factor 2, Right, design 20 on target 40, x = 5 gives 5.5 → 2.75 →
      // 5.5, so lx = 5.
      const QPointF at = back.map(QPointF(x + 0.5, y + 0.5)) * gFactor;
      const int lx = static_cast<int>(std::floor(at.x())), ly = static_cast<int>(std::floor(at.y()));
      // Centres that fall outside the layer leave the pixel transparent from NewLayer.
      if (lx >= 0 && ly >= 0 && lx < src.width() && ly < src.height())
        out[x] = reinterpret_cast<const QRgb*>(src.constScanLine(ly))[lx];
    }
  }
  return placed;
}

void PaintFacing(QImage& image, QSizeF design, Facing facing,
                 const std::function<void(QPainter&)>& draw, QColor rim) {
  QImage layer = DrawFacing(image.size(), design, facing, draw);
  // The default QColor() is invalid, so no rim is added; the rim is added before stamping so that
  // it becomes opaque artwork too.
  if (rim.isValid()) AddRim(layer, rim);
  StampSeeThrough(layer, image);
}

// ---- colours and noise ----------------------------------------------------------------

QColor Shade(QColor c, double factor) {
  // Above 1 the colour blends toward white by factor - 1, capped at 1: red 100 at 1.35 becomes 100
  // + 155·0.35 ≈ 154, and factor 2 or more gives white. Below 1 each channel is scaled: 100 at
  // 0.55 becomes 55. Alpha is kept.
  if (factor >= 1.0) {
    const double t = std::min(1.0, factor - 1.0);
    return QColor(Clamp255(c.red() + (255 - c.red()) * t),
                  Clamp255(c.green() + (255 - c.green()) * t),
                  Clamp255(c.blue() + (255 - c.blue()) * t), c.alpha());
  }
  return QColor(Clamp255(c.red() * factor), Clamp255(c.green() * factor),
                Clamp255(c.blue() * factor), c.alpha());
}

QColor Mix(QColor a, QColor b, double t) {
  // Alpha is blended as well as the colour channels.
  t = std::clamp(t, 0.0, 1.0);
  return QColor(Clamp255(a.red() + (b.red() - a.red()) * t),
                Clamp255(a.green() + (b.green() - a.green()) * t),
                Clamp255(a.blue() + (b.blue() - a.blue()) * t),
                Clamp255(a.alpha() + (b.alpha() - a.alpha()) * t));
}

double Hash(int x, int y, int seed) {
  // Unsigned arithmetic wraps modulo 2^32, so negative coordinates and overflow are well defined,
  // and equal inputs always give the same value.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps the low 24 bits, so the result lies in 0..1 inclusive.
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double Noise(double x, double y, int seed, int period) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  // Maps negative cells into range as well, e.g. -1 with period 8 gives 7; only x wraps, never y.
  auto wrap = [period](int i) { return period > 0 ? ((i % period) + period) % period : i; };
  double tx = x - fx, ty = y - fy;
  // The smoothstep t²(3 - 2t) makes the slope zero at lattice points, so cell edges don't show.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const int x0 = wrap(ix), x1 = wrap(ix + 1);
  const double a = Hash(x0, iy, seed), b = Hash(x1, iy, seed);
  const double c = Hash(x0, iy + 1, seed), d = Hash(x1, iy + 1, seed);
  // Bilinear blend of the four hashed corners, which keeps the result within 0..1.
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Fbm(double x, double y, int seed, int octaves, int period) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    // Each octave gets its own seed, so the layers don't repeat one pattern.
    sum += amp * Noise(x, y, seed + o * 101, period);
    norm += amp;
    x *= 2;
    y *= 2;
    // x and the period double together, so each octave still tiles at the original width.
    period *= 2;
    amp *= 0.5;
  }
  // Dividing by the total amplitude keeps the sum in 0..1.
  return sum / norm;
}

QColor RampColour(RampStops stops, double v) {
  const auto* first = stops.begin();
  // Values below the first stop take its colour, and values above the last stop take the last
  // colour; e.g. with stops {0,A},{0.5,B},{1,C}, v = 0.75 gives Mix(B, C, 0.5).
  if (v <= first->first) return first->second;
  for (const auto* it = stops.begin(); it + 1 != stops.end(); ++it) {
    const auto& lo = *it;
    const auto& hi = *(it + 1);
    if (v <= hi.first) return Mix(lo.second, hi.second, (v - lo.first) / (hi.first - lo.first));
  }
  return (stops.end() - 1)->second;
}

void PaintField(QImage& layer, RampStops stops, double cut,
                const std::function<double(double, double)>& value) {
  const int w = layer.width(), h = layer.height();
  for (int y = 0; y < h; ++y) {
    const double dy = DesignAt(y);
    auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double v = value(DesignAt(x), dy);
      // Pixels below the cut are left untouched, so they keep whatever the layer already held.
      if (v < cut) continue;
      // Stored premultiplied, matching the layers NewLayer makes.
      line[x] = qPremultiply(RampColour(stops, v).rgba());
    }
  }
}

// ---- drawing --------------------------------------------------------------------------

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

namespace {

// A filled shape lit from `light`.
void Blob(QPainter& p, const QPainterPath& shape, QColor base, QPointF light, double radius,
          QColor rim, double rimWidth) {
  QRadialGradient g(light, radius);
  g.setColorAt(0.0, Shade(base, 1.35));
  g.setColorAt(0.45, base);
  g.setColorAt(1.0, Shade(base, 0.55));
  p.setBrush(g);
  if (rim.isValid())
    p.setPen(QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  else
    p.setPen(Qt::NoPen);
  p.drawPath(shape);
}

}  // namespace

void Body(QPainter& p, const QPainterPath& shape, QColor base, QColor rim, double rimWidth) {
  const QRectF r = shape.boundingRect();
  // Light sits at 32%/25% of the bounding box; e.g. a 20x10 box at the origin lights from (6.4,
  // 2.5) with radius 19.
  Blob(p, shape, base, QPointF(r.left() + r.width() * 0.32, r.top() + r.height() * 0.25),
       std::max(r.width(), r.height()) * 0.95, rim, rimWidth);
}

QPainterPath Tapered(const QPainterPath& spine, double w0, double w1, int steps) {
  const PathSampler along(spine);  // the spine is measured once, not at every point
  std::vector<QPointF> left, right;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    const QPointF at = along.At(t);
    // The direction comes from points 0.01 ahead and behind, clamped at the ends, where it becomes
    // one-sided.
    const QPointF ahead = along.At(std::min(1.0, t + 0.01));
    const QPointF behind = along.At(std::max(0.0, t - 0.01));
    QPointF d = ahead - behind;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length direction leaves d at zero, so both edges collapse onto the spine there.
    if (len > 0) d /= len;
    const QPointF normal(-d.y(), d.x());
    const double half = (w0 + (w1 - w0) * t) / 2;
    left.push_back(at + normal * half);
    right.push_back(at - normal * half);
  }
  QPainterPath outline;
  outline.moveTo(left.front());
  for (const QPointF& pt : left) outline.lineTo(pt);
  // The right edge is walked backward so the outline runs around the limb without crossing itself.
  for (auto it = right.rbegin(); it != right.rend(); ++it) outline.lineTo(*it);
  outline.closeSubpath();
  QPainterPath caps;
  caps.addEllipse(along.At(0), w0 / 2, w0 / 2);
  caps.addEllipse(along.At(1), w1 / 2, w1 / 2);
  // Joining the end circles rounds the ends; simplified() merges the overlapping subpaths into one
  // outline.
  return outline.united(caps).simplified();
}

QPainterPath Poly(std::initializer_list<QPointF> points, bool closed) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    // An empty list gives an empty path.
    if (first)
      path.moveTo(pt);
    else
      path.lineTo(pt);
    first = false;
  }
  if (closed) path.closeSubpath();
  return path;
}

QPainterPath Curve(std::initializer_list<QPointF> points) {
  // A Catmull-Rom spline through the points, as cubic Bezier segments.
  const QPointF* pts = points.begin();
  const int n = static_cast<int>(points.size());
  QPainterPath path;
  if (n == 0) return path;
  path.moveTo(pts[0]);
  for (int i = 0; i + 1 < n; ++i) {
    // At the ends the missing neighbour repeats the end point.
    const QPointF p0 = pts[std::max(0, i - 1)];
    const QPointF p1 = pts[i];
    const QPointF p2 = pts[i + 1];
    const QPointF p3 = pts[std::min(n - 1, i + 2)];
    // For points (0,0), (10,0), (20,10), the first segment gets controls (1.67,0) and
    // (6.67,-1.67). A single point yields only a moveTo.
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  return path;
}

QPainterPath Ellipse(QPointF centre, double rx, double ry, double degrees) {
  QPainterPath path;
  // Built at the origin so the rotation turns the ellipse about its own centre before translate
  // moves it; positive degrees turn clockwise on screen.
  path.addEllipse(QPointF(0, 0), rx, ry);
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(degrees);
  return t.map(path);
}

}  // namespace art::world
