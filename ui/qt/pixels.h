#pragma once
// Pixels of a picture under Qt. Converted once, on first use: for sprites drawn transparent,
// the colour of the bottom-left pixel becomes alpha (premultiplied), so that painting is a
// plain drawPixmap. The game's own pictures are painted by code only when first drawn: a
// level shows a handful of the game window's pictures, and painting all of them at start
// would keep the player waiting for pictures he may never see.

#include <QImage>
#include <QPixmap>
#include <functional>
#include <map>
#include <utility>

#include "ui/picture.h"

namespace ui::qt {

class QtPixelData : public PixelData {
 public:
  explicit QtPixelData(QImage image);
  // Pixels made by `paint` the first time they are needed, then kept. `paintAt`, if given,
  // paints the same picture at a larger factor (a null image where it cannot).
  explicit QtPixelData(std::function<QImage()> paint, std::function<QImage(double)> paintAt = {});
  // A picture whose see-through version was made beforehand (a stretched one: its key
  // colour was taken out before scaling, so the edges blend instead of keeping a rim), and
  // the picture it was stretched from.
  QtPixelData(QImage image, QImage keyed, QImage source = {});
  const QImage& Image() const;
  // The picture drawn as is, and with its bottom-left colour see-through.
  const QPixmap& Opaque() const;
  const QPixmap& Keyed() const;
  // The picture `factor` (> 1) times as large, made once per factor and shared by every
  // sprite that shows it. A picture of the game is painted anew at that size where its
  // painter can, and enlarged sharply otherwise; a player's own picture (from a file, or
  // stretched from one) is enlarged smoothly from its source, its key colour taken out first.
  const QPixmap& Scaled(double factor, bool keyed) const;

 private:
  mutable QImage image_;
  mutable std::function<QImage()> paint_;  // empty once painted
  std::function<QImage(double)> paintAt_;
  QImage keyedImage_;  // made beforehand, or null: then made from the image on first use
  QImage source_;      // what a stretched picture was made from, or null
  bool smooth_ = true; // enlarged smoothly (a player's own picture), or sharply (the game's)
  mutable QPixmap opaque_, keyed_;
  mutable std::map<double, std::pair<QPixmap, QPixmap>> scaled_;  // factor: opaque, keyed
};

// A ui::Picture around a QImage; `source` names the template it came from.
Picture MakePicture(QImage image, std::string source);
// A ui::Picture of the given size whose pixels `paint` makes when they are first needed.
// The size must be what `paint` makes: the logic works with it before any pixel exists.
Picture MakeLazyPicture(int width, int height, std::string source, std::function<QImage()> paint);

// `image` scaled smoothly to width x height once, both as is and with the original's
// bottom-left colour see-through.
Picture MakeStretchedPicture(const QImage& image, int width, int height, std::string source);

// `image` with every pixel of its bottom-left pixel's colour made fully transparent,
// premultiplied.
QImage KeyedImage(const QImage& image);

// The pixmap to draw for a sprite's picture (null when the picture has no pixels); at a
// factor above 1 the picture made at that factor (see QtPixelData::Scaled).
const QPixmap* PixmapFor(const Picture& picture, bool transparent, double factor = 1);

// A picture's size at a factor: each side rounded up, so that a sprite placed by its rounded
// edges never shows more than its picture holds.
QSize ScaledSize(QSize size, double factor);

// A picture with a hard-edged look enlarged without blurring it: each pixel first becomes a
// whole square of pixels, and only the step down to the exact size is smoothed, so an edge
// is at most one pixel soft (what players of old games know as sharp scaling).
QImage SharpScaled(const QImage& image, QSize size);

// A lazy picture of the game whose painter also paints it at other factors.
Picture MakeLazyPicture(int width, int height, std::string source, std::function<QImage()> paint,
                        std::function<QImage(double)> paintAt);

}  // namespace ui::qt
