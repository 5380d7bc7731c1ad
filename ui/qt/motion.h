#pragma once
// Smooth motion between the game's ticks. The game moves its sprites in steps, ten to twenty
// times a second; the window paints at the display's refresh in between, each sprite that
// moved in the last tick at its place interpolated between where it was before the tick and
// where it is now, by the time since the tick. A sprite that appeared, one that jumped
// farther than anything moves in one tick, and every sprite after a level build is drawn at
// its new place at once. So is whatever a key, a click or a box moved.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <unordered_map>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui::qt {

class Motion {
 public:
  // Farther than this (in logical pixels, along either axis) is a jump, not a motion. The
  // fastest thing of the game, a rocket, flies 60 pixels a tick, and the view scrolls with
  // the heroine by up to her own 20; a level build, a beam or a return to the start moves
  // hundreds of pixels.
  static constexpr int kFarthest = 80;

  // Where every visible sprite is before a tick.
  void BeforeTick(const ui::Form& form);
  // After it: which sprites in `view` (the window, in logical pixels) glide from their place
  // before the tick to their place now, during `intervalMs` from `nowMs`. What moves out of
  // view needs no frames.
  void AfterTick(const ui::Form& form, const QRect& view, double nowMs, int intervalMs);
  // A key, a click or a box changed the form: what it moved is shown where it is now.
  void AfterOther(const ui::Form& form);
  void Clear() {
    glides_.clear();
    swept_ = QRegion();
  }

  // The share of the way, 0..1, at `nowMs`: 1 once the glide is over or when nothing glides.
  double Progress(double nowMs) const;
  bool Gliding(double nowMs) const { return !glides_.empty() && Progress(nowMs) < 1; }

  // Where `sprite` is drawn at `progress`: its own place unless it glides.
  QPointF Place(const ui::Control& sprite, double progress) const;

  // The logical area the gliding sprites sweep: for each, the bounding box of its places
  // before and after the tick (everywhere it is drawn meanwhile).
  const QRegion& Swept() const { return swept_; }

 private:
  void Sweep();

  struct Glide {
    QPoint From, To;
    QSize Size;
  };
  std::unordered_map<const ui::Control*, Glide> glides_;
  std::unordered_map<const ui::Control*, QPoint> before_;
  QRegion swept_;  // kept with the glides: every frame asks for it
  double start_ = 0;
  int interval_ = 0;
};

}  // namespace ui::qt
