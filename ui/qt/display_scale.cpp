/*
 * Works out the scale factor and logical screen size from the display options and the physical
 * size. It also converts rectangles and points between the two grids: logical to physical rounds
 * each edge to the nearest pixel, and physical to logical rounds down or outwards.
 */
#include "ui/qt/display_scale.h"

#include <algorithm>
#include <cmath>

namespace ui::qt {
namespace {

// The levels' design screen (level 10's geometry and the HUD follow it).
constexpr double kDesignHeight = 768;
constexpr double kLeastLogicalWidth = 1024;

}  // namespace

DisplayScale ScaleFor(const ui::DisplayOptions& options, QSize screen) {
  DisplayScale d;
  d.Physical = options.FullScreen() ? screen : QSize(options.WindowWidth, options.WindowHeight);
  if (options.Scale > 0) {
    // A fixed scale is used as given when at least 1: 1.5 stays 1.5, while 0.5 becomes 1.
    d.Factor = std::max(1.0, options.Scale);
  } else {
    const double byHeight = d.Physical.height() / kDesignHeight;
    const double byWidth = d.Physical.width() / kLeastLogicalWidth;
    // Example: 2560 x 1440 gives 1.875 by height and 2.5 by width, so the factor is 1.875 and the
    // logical screen is 1365 x 768; a 1280 x 720 window gives 0.9375 and stays at 1.
    d.Factor = std::max(1.0, std::min(byHeight, byWidth));
  }
  // Rounded down: the logical screen never reaches past the physical one.
  d.Logical = QSize(static_cast<int>(std::floor(d.Physical.width() / d.Factor + 1e-9)),
                    static_cast<int>(std::floor(d.Physical.height() / d.Factor + 1e-9)));
  return d;
}

int ToPhysical(double logical, double factor) {
  // Adding 0.5 before flooring rounds halves upward, negatives included: -0.5 gives 0 and 2.5
  // gives 3.
  return static_cast<int>(std::floor(logical * factor + 0.5));
}

QRect ToPhysical(QPointF at, QSize size, double factor) {
  const int left = ToPhysical(at.x(), factor), top = ToPhysical(at.y(), factor);
  // Example at factor 1.5: x 1 and width 1 give left 2 and right 3, so the width is 1 pixel, not
  // 1.5.
  return QRect(left, top, ToPhysical(at.x() + size.width(), factor) - left,
               ToPhysical(at.y() + size.height(), factor) - top);
}

QRect ToPhysical(const QRect& logical, double factor) {
  if (factor == 1) return logical;
  const int left = ToPhysical(logical.x(), factor), top = ToPhysical(logical.y(), factor);
  return QRect(left, top, ToPhysical(logical.x() + logical.width(), factor) - left,
               ToPhysical(logical.y() + logical.height(), factor) - top);
}

QRect ToLogical(const QRect& physical, double factor) {
  if (factor == 1) return physical;
  const int left = static_cast<int>(std::floor(physical.x() / factor));
  const int top = static_cast<int>(std::floor(physical.y() / factor));
  // Right and bottom round up, so every partly covered pixel is included: at factor 2, x 3 and
  // width 2 give left 1 and right 3.
  const int right = static_cast<int>(std::ceil((physical.x() + physical.width()) / factor));
  const int bottom = static_cast<int>(std::ceil((physical.y() + physical.height()) / factor));
  return QRect(left, top, right - left, bottom - top);
}

QPoint ToLogical(QPoint physical, double factor) {
  if (factor == 1) return physical;
  return QPoint(static_cast<int>(std::floor(physical.x() / factor)),
                static_cast<int>(std::floor(physical.y() / factor)));
}

}  // namespace ui::qt
