#include "art/painters/painter.h"

#include <cmath>

#include "art/picture_table.h"

namespace art {

QImage PaintPicture(std::string_view name) {
  const PictureSize* size = FindPictureSize(name);
  if (!size || size->Width <= 0 || size->Height <= 0) return {};
  QImage image(size->Width, size->Height, QImage::Format_RGB32);
  image.fill(kKeyColour);
  if (PaintHeroinePicture(name, image) || PaintWorldPicture(name, image)) return image;
  return image;  // unknown to both painters: a plain key-coloured (see-through) rectangle
}

QImage PaintPicture(std::string_view name, double factor) {
  if (factor == 1) return PaintPicture(name);
  const PictureSize* size = FindPictureSize(name);
  if (!size || size->Width <= 0 || size->Height <= 0 || !(factor > 0)) return {};
  // Each side rounded up: a sprite placed by its rounded edges never shows more than this.
  QImage image(static_cast<int>(std::ceil(size->Width * factor - 1e-9)),
               static_cast<int>(std::ceil(size->Height * factor - 1e-9)), QImage::Format_RGB32);
  image.fill(kKeyColour);
  // Unknown to both painters it stays, as at its own size, a plain key-coloured rectangle.
  if (!PaintHeroinePicture(name, image, factor)) PaintWorldPicture(name, image, factor);
  return image;
}

}  // namespace art
