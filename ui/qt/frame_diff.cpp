/*
 * Decides which part of the window must be repainted by comparing two snapshots of each control. A
 * snapshot holds everything that decides the control's pixels, taken field by field. Changed
 * builds the new snapshots in next_ and compares them one by one with the previous call's
 * snapshots in shown_. It unites the clipped old and new rectangles of every control that differs,
 * then swaps the two, so the new snapshot becomes the baseline. A different control count, a new
 * form colour, or too many rectangles or pixels gives the whole window instead.
 */
#include "ui/qt/frame_diff.h"

#include <utility>

#include "ui/qt/playfield_painter.h"

namespace ui::qt {
namespace {

// Beyond this many separate rectangles, or this share of the window, one whole frame is
// cheaper than the pieces (and after a scroll nearly everything has moved anyway).
constexpr int kMostRectangles = 48;
constexpr double kMostShare = 0.5;

// Fonts count as equal when their height, boldness and colour match.
bool SameFont(const ui::Font& a, const ui::Font& b) {
  return a.Height == b.Height && a.Bold == b.Bold && a.Colour == b.Colour;
}

}  // namespace

bool FrameDiff::Shown::operator==(const Shown& other) const {
  return Control == other.Control && Area == other.Area && Pixels == other.Pixels &&
         Transparent == other.Transparent && Stretch == other.Stretch && Caption == other.Caption &&
         SameFont(TextFont, other.TextFont) && Colour == other.Colour;
}

FrameDiff::Shown FrameDiff::Snapshot(const ui::Control& control) const {
  Shown s;
  s.Control = &control;
  // A hidden control keeps an empty Area, so hiding it repaints only its old rectangle.
  if (!control.Visible) return s;
  switch (control.Kind) {
    case ControlKind::Sprite: {
      const auto& sprite = static_cast<const ui::Sprite&>(control);
      const Picture& picture = sprite.GetPicture();
      if (picture.Empty() || !picture.Pixels) return s;  // an empty picture draws nothing
      s.Area = QRect(control.Left, control.Top, control.Width, control.Height);
      s.Pixels = picture.Pixels;
      s.Transparent = sprite.Transparent;
      s.Stretch = sprite.Stretch;
      return s;
    }
    case ControlKind::Label:
      s.Area = LabelArea(static_cast<const ui::Label&>(control), factor_);
      s.Caption = control.Caption;
      s.TextFont = control.TextFont;
      s.Colour = control.Colour;
      return s;
    default:
      return s;  // panels and the rest paint nothing on the playfield
  }
}

QRegion FrameDiff::Changed(const ui::Form& form, const QRect& window) {
  next_.clear();
  for (const auto& control : form.Controls()) next_.push_back(Snapshot(*control));

  // Entries are compared by index, which needs equal counts.
  const bool everything = shown_.size() != next_.size() || !(sky_ == form.Colour);
  QRegion changed;
  int rectangles = 0;
  long long area = 0;
  const long long windowArea = static_cast<long long>(window.width()) * window.height();
  for (std::size_t i = 0; i < next_.size() && !everything; ++i) {
    if (shown_[i] == next_[i]) continue;
    // The old rectangle is cleared and the new one drawn; any part outside the window is dropped.
    for (const QRect& r : {shown_[i].Area, next_[i].Area}) {
      const QRect part = r & window;
      if (part.isEmpty()) continue;
      changed += part;
      ++rectangles;
      area += static_cast<long long>(part.width()) * part.height();
    }
    // Overlapping parts are counted twice. For example, in a 640x480 window, more than 153600
    // summed pixels ends the loop early.
    if (rectangles > kMostRectangles || area > kMostShare * windowArea) break;
  }
  std::swap(shown_, next_);
  sky_ = form.Colour;
  if (everything || rectangles > kMostRectangles || area > kMostShare * windowArea) return QRegion(window);
  return changed;
}

}  // namespace ui::qt
