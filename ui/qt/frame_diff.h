#pragma once
// Which part of the playfield must be painted again. After every tick and every key the
// window takes a snapshot of what decides the playfield's pixels (per control: shown or not,
// rectangle, picture, caption, colours) and compares it with the last one. Only the old and
// new rectangles of what changed are painted; a level where nothing moves paints nothing.
// When the view scrolls every sprite moves, and the whole window is painted.

#include <QRect>
#include <QRegion>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui::qt {

class FrameDiff {
 public:
  // The area of `window` (the form's client rectangle) whose pixels may differ from those
  // painted after the last call: everything on the first call, nothing when no visible
  // thing changed. Takes the new snapshot.
  QRegion Changed(const ui::Form& form, const QRect& window);

  // Forget the last snapshot: the next call returns the whole window.
  void Reset() { shown_.clear(); }

  // The display's factor: a label's caption is drawn in a font of that size, and its area
  // (in the form's logical pixels) follows what it paints at that size. Forgets the last
  // snapshot.
  void SetFactor(double factor) {
    factor_ = factor;
    Reset();
  }

 private:
  // What one control puts on the screen.
  struct Shown {
    const ui::Control* Control = nullptr;
    QRect Area;  // empty: paints nothing
    // Held, so that a freed picture's address cannot come back as another picture.
    std::shared_ptr<const PixelData> Pixels;
    bool Transparent = false;
    bool Stretch = false;
    std::string Caption;
    ui::Font TextFont;
    ui::Color Colour;
    bool operator==(const Shown& other) const;
  };
  Shown Snapshot(const ui::Control& control) const;

  std::vector<Shown> shown_, next_;
  ui::Color sky_;
  double factor_ = 1;
};

}  // namespace ui::qt
