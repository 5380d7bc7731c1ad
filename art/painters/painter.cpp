#include "art/painters/painter.h"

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

}  // namespace art
