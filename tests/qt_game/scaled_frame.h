#pragma once
// Checks on a frame of the game window painted at a factor (the screen's, times the
// platform's device-pixel ratio): how tall a sprite comes out, and whether the floor's blocks
// meet without sky between them.

#include <QImage>
#include <QString>
#include <map>
#include <utility>

#include "game/brixa_form.h"
#include "ui/controls.h"
#include "ui/qt/display_scale.h"

namespace scaled_frame {

// How many rows two frames differ in, from the first differing row to the last: the rows a
// sprite covers, with the sprite shown in one frame and hidden in the other.
inline int ChangedRows(const QImage& with, const QImage& without) {
  int first = -1, last = -1;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y)) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return first < 0 ? 0 : last - first + 1;
}

// Every pair of visible blocks side by side in the same row of the form, sampled in `frame`
// (painted at `factor`) along the middle row of their pictures from the first block's left
// to the second's right. An empty text: no sky between them; `pairs` counts the pairs seen.
inline QString SkyBetweenBlocks(const game::TFormBrixa& form, const QImage& frame, double factor, int& pairs) {
  std::map<std::pair<int, int>, const ui::Sprite*> blocks;  // (top, left)
  for (const auto& c : form.Controls())
    if (c->Kind == ui::ControlKind::Sprite && c->Visible && c->Width == 41 && c->Height == 41)
      blocks[{c->Top, c->Left}] = static_cast<const ui::Sprite*>(c.get());
  const QRgb sky = qRgb(form.Colour.r, form.Colour.g, form.Colour.b) & RGB_MASK;
  pairs = 0;
  for (const auto& [at, block] : blocks) {
    if (!blocks.contains({at.first, at.second + 40})) continue;
    const int y = ui::qt::ToPhysical(at.first + 20, factor);
    const int from = ui::qt::ToPhysical(at.second, factor), to = ui::qt::ToPhysical(at.second + 80, factor);
    if (y < 0 || y >= frame.height() || from < 0 || to > frame.width()) continue;
    ++pairs;
    for (int x = from; x < to; ++x)
      if ((frame.pixel(x, y) & RGB_MASK) == sky) return QString("sky between blocks at %1,%2").arg(x).arg(y);
  }
  return {};
}

}  // namespace scaled_frame
