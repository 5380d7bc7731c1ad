#include "art/painters/painter.h"
// Placeholder until the heroine's pictures are painted.
namespace art {
bool PaintHeroinePicture(std::string_view, QImage&) { return false; }
}  // namespace art
