#include "art/painters/painter.h"
#include "art/painters/world_kit.h"
#include "art/picture_table.h"

namespace art {

// The world's pictures: terrain, weapons, aliens, the saucer and the level devices.
bool PaintWorldPicture(std::string_view name, QImage& image, double factor) {
  const PictureSize* own = FindPictureSize(name);
  world::SetCanvas(own ? QSize(own->Width, own->Height) : image.size(), factor);
  const bool painted = world::PaintTerrainPicture(name, image) || world::PaintWeaponPicture(name, image) ||
                       world::PaintAlienPicture(name, image) || world::PaintBossPicture(name, image) ||
                       world::PaintDevicePicture(name, image);
  world::SetCanvas(QSize(), 1);
  return painted;
}

}  // namespace art
