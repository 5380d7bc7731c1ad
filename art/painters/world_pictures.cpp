#include "art/painters/painter.h"
#include "art/painters/world_kit.h"

namespace art {

// The world's pictures: terrain, weapons, aliens, the saucer and the level devices.
bool PaintWorldPicture(std::string_view name, QImage& image) {
  return world::PaintTerrainPicture(name, image) || world::PaintWeaponPicture(name, image) ||
         world::PaintAlienPicture(name, image) || world::PaintBossPicture(name, image) ||
         world::PaintDevicePicture(name, image);
}

}  // namespace art
