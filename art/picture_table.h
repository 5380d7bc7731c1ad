#pragma once
// Names and sizes of the game's own pictures. The logic and the headless backend need only
// these sizes; the Qt backend paints the pixels at exactly these sizes.

#include <span>
#include <string_view>

namespace art {

struct PictureSize {
  std::string_view Name;
  int Width;
  int Height;
};

// Every picture a template sprite of the game window carries, in the window's draw order.
std::span<const PictureSize> AllPictures();

// nullptr for a name that has no picture.
const PictureSize* FindPictureSize(std::string_view name);

// The empty picture template ("no item selected"): a named picture with no pixels.
inline constexpr std::string_view kEmptyPictureName = "KeineGewahlteWaffe";

}  // namespace art
