#pragma once
// Pixels of a picture under Qt. Converted once when the picture is made: for sprites drawn
// transparent, the colour of the bottom-left pixel becomes alpha (premultiplied), so that
// painting is a plain drawPixmap.

#include <QImage>
#include <QPixmap>

#include "ui/picture.h"

namespace ui::qt {

class QtPixelData : public PixelData {
 public:
  explicit QtPixelData(QImage image);
  // A picture whose see-through version was made beforehand (a stretched one: its key
  // colour was taken out before scaling, so the edges blend instead of keeping a rim).
  QtPixelData(QImage image, QImage keyed);
  const QImage& Image() const { return image_; }
  // The picture drawn as is, and with its bottom-left colour see-through.
  const QPixmap& Opaque() const;
  const QPixmap& Keyed() const;

 private:
  QImage image_;
  QImage keyedImage_;  // made beforehand, or null: then made from image_ on first use
  mutable QPixmap opaque_, keyed_;
};

// A ui::Picture around a QImage; `source` names the template it came from.
Picture MakePicture(QImage image, std::string source);

// `image` scaled smoothly to width x height once, both as is and with the original's
// bottom-left colour see-through.
Picture MakeStretchedPicture(const QImage& image, int width, int height, std::string source);

// `image` with every pixel of its bottom-left pixel's colour made fully transparent,
// premultiplied.
QImage KeyedImage(const QImage& image);

// The pixmap to draw for a sprite's picture (null when the picture has no pixels).
const QPixmap* PixmapFor(const Picture& picture, bool transparent);

}  // namespace ui::qt
