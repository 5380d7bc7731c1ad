#pragma once
// The game's own pictures, painted by code at the sizes of art/picture_table.
//
// A picture that a sprite shows transparent is painted on a key colour that fills at least
// its bottom-left pixel: that colour is what becomes see-through. Opaque pictures (blocks,
// tiles, the energy bar) are painted edge to edge.

#include <QImage>
#include <string_view>

namespace art {

// The picture with that name at its exact size; a null image for an unknown name or the
// empty picture.
QImage PaintPicture(std::string_view name);

// The same picture painted `factor` times as large (each side rounded up), for a larger screen;
// a null image for an unknown name, the empty picture or a factor that is not positive.
QImage PaintPicture(std::string_view name, double factor);

// The key colour painters use behind transparent pictures.
inline constexpr QRgb kKeyColour = 0xFFFF00FF;  // magenta: never part of the artwork
inline constexpr QRgb kSaucerKeyColour = 0xFF000080;  // the saucers': the sky's navy

// The two halves of the work; each returns false for a name it does not paint. Both paint
// at `factor` times the design's size onto an image that size (each side rounded up).
// heroine, arms, weapons, items
bool PaintHeroinePicture(std::string_view name, QImage& image, double factor = 1);
// terrain, enemies, devices, the energy bar
bool PaintWorldPicture(std::string_view name, QImage& image, double factor = 1);

}  // namespace art
