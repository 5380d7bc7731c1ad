#pragma once
// A picture as the logic sees it: a size, the name of the template it was copied from, and
// pixels that only a drawing backend understands. Pictures are values: assigning one to a
// sprite copies it. The pixels are shared and never changed, so sharing is copy-on-write.

#include <memory>
#include <string>

namespace ui {

// Backend-owned pixel data (a QImage under Qt; nothing at all headless).
class PixelData {
 public:
  virtual ~PixelData() = default;
};

struct Picture {
  int Width = 0;
  int Height = 0;
  // Template sprite the picture came from, "file" for one loaded from a file, "" for none.
  std::string Source;
  std::shared_ptr<const PixelData> Pixels;

  // A picture with no size draws nothing (the empty template is still a named picture).
  bool Empty() const { return Width <= 0 || Height <= 0; }
};

}  // namespace ui
