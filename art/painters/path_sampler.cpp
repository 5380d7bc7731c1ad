#include "art/painters/path_sampler.h"

#include <QLineF>
#include <algorithm>

namespace art {
namespace {

// The cubic's point at parameter t, by repeated interpolation: the same arithmetic in the
// same order as Qt's own, so that the points agree to the last bit.
QPointF PointOnCubic(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3, double t) {
  const double m = 1. - t;
  auto along = [m, t](double v0, double v1, double v2, double v3) {
    double a = v0 * m + v1 * t;
    double b = v1 * m + v2 * t;
    const double c = v2 * m + v3 * t;
    a = a * m + b * t;
    b = b * m + c * t;
    return a * m + b * t;
  };
  return {along(p0.x(), p1.x(), p2.x(), p3.x()), along(p0.y(), p1.y(), p2.y(), p3.y())};
}

}  // namespace

PathSampler::PathSampler(const QPainterPath& path) {
  const int n = path.elementCount();
  if (n > 0) only_ = path.elementAt(0);
  for (int i = 1; i < n; ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    const QPointF from = path.elementAt(i - 1);
    if (e.isLineTo()) {
      const QPointF to = e;
      const QPointF delta = to - from;
      pieces_.push_back({from, from + delta / 3, from + 2 * delta / 3, to, QLineF(from, to).length()});
    } else if (e.isCurveTo() && i + 2 < n) {
      const QPointF c1 = e, c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
      // A path of this one curve measures it as the whole path would.
      QPainterPath curve(from);
      curve.cubicTo(c1, c2, to);
      pieces_.push_back({from, c1, c2, to, curve.length()});
      i += 2;
    }
  }
  for (const Piece& p : pieces_) total_ += p.Length;
}

QPointF PathSampler::At(double t) const {
  if (pieces_.empty()) return only_;
  double start = 0, end = 0;
  for (std::size_t k = 0; k < pieces_.size(); ++k) {
    const Piece& p = pieces_[k];
    end += p.Length;
    // The first piece whose end is at least t of the way; the last one in any case.
    if (k + 1 == pieces_.size() || end / total_ >= t) {
      const double local = std::clamp((total_ * t - start) / p.Length, 0.0, 1.0);
      return PointOnCubic(p.P0, p.P1, p.P2, p.P3, local);
    }
    start = end;
  }
  return only_;
}

}  // namespace art
