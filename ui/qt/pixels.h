#pragma once
// Pixels of a picture under Qt. Converted once, on first use: for sprites drawn transparent,
// the colour of the bottom-left pixel becomes alpha (premultiplied), so that painting is a
// plain drawPixmap. The game's own pictures are painted by code only when first drawn: a
// level shows a handful of the game window's pictures, and painting all of them at start
// would keep the player waiting for pictures he may never see.

#include <QImage>
#include <QPixmap>
#include <functional>

#include "ui/picture.h"

namespace ui::qt {

class QtPixelData : public PixelData {
 public:
  explicit QtPixelData(QImage image);
  // Pixels made by `paint` the first time they are needed, then kept.
  explicit QtPixelData(std::function<QImage()> paint);
  // A picture whose see-through version was made beforehand (a stretched one: its key
  // colour was taken out before scaling, so the edges blend instead of keeping a rim).
  QtPixelData(QImage image, QImage keyed);
  const QImage& Image() const;
  // The picture drawn as is, and with its bottom-left colour see-through.
  const QPixmap& Opaque() const;
  const QPixmap& Keyed() const;

 private:
  mutable QImage image_;
  mutable std::function<QImage()> paint_;  // empty once painted
  QImage keyedImage_;  // made beforehand, or null: then made from the image on first use
  mutable QPixmap opaque_, keyed_;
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

// The pixmap to draw for a sprite's picture (null when the picture has no pixels).
const QPixmap* PixmapFor(const Picture& picture, bool transparent);

}  // namespace ui::qt
