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
  const QImage& Image() const { return image_; }
  // The picture drawn as is, and with its bottom-left colour see-through.
  const QPixmap& Opaque() const;
  const QPixmap& Keyed() const;

 private:
  QImage image_;
  mutable QPixmap opaque_, keyed_;
};

// A ui::Picture around a QImage; `source` names the template it came from.
Picture MakePicture(QImage image, std::string source);

// The pixmap to draw for a sprite's picture (null when the picture has no pixels).
const QPixmap* PixmapFor(const Picture& picture, bool transparent);

}  // namespace ui::qt
