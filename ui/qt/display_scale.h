#pragma once
// How the logical screen the game lays out is shown on the physical one. The levels are
// built for a screen 768 pixels high: on a taller screen everything is drawn larger by one
// factor, so that a level shows as much of itself as it was made to show.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include "ui/display_options.h"

namespace ui::qt {

struct DisplayScale {
  double Factor = 1;
  QSize Physical;  // the screen or the window's client area, in device-independent pixels
  QSize Logical;   // what the game is told its screen is
};

// The factor for `options` with a physical screen of `screen` pixels (the window's client
// area when the options ask for a window). Automatic: the height fits 768 logical pixels,
// but the logical width stays at least 1024, and the picture is never smaller than the
// original's. A fixed factor below 1 counts as 1.
DisplayScale ScaleFor(const ui::DisplayOptions& options, QSize screen);

// A logical coordinate on the physical grid, rounded to the nearest pixel. Each edge of a
// sprite is rounded on its own, so that two sprites meeting in logical pixels meet in
// physical ones: no seam and no overlap between the blocks of a floor.
int ToPhysical(double logical, double factor);
QRect ToPhysical(const QRect& logical, double factor);
// A sprite of `size` at a place between two whole pixels (while it glides).
QRect ToPhysical(QPointF at, QSize size, double factor);

// The logical rectangle whose physical picture covers all of `physical` (rounded outwards).
QRect ToLogical(const QRect& physical, double factor);
// The logical pixel under a physical point.
QPoint ToLogical(QPoint physical, double factor);

}  // namespace ui::qt
