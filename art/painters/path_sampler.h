#pragma once
// Points along a path by the share of its length travelled, exactly as
// QPainterPath::pointAtPercent finds them, but with the length of each piece of the path
// measured once. pointAtPercent measures the whole path anew at every call; a tapered
// stroke asks for about a hundred points, and measuring was most of its cost.

#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace art {

class PathSampler {
 public:
  explicit PathSampler(const QPainterPath& path);

  // The point `t` (0..1) of the way along the path.
  QPointF At(double t) const;

 private:
  // A line or a cubic curve; a line is kept as the cubic through its thirds.
  struct Piece {
    QPointF P0, P1, P2, P3;
    double Length;
  };
  std::vector<Piece> pieces_;
  double total_ = 0;
  QPointF only_;  // the point of a path that is a single point
};

}  // namespace art
