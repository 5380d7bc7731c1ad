#pragma once
// Checks that a file is a plausible Windows bitmap without decoding it: the headers must be
// consistent and the file long enough for the pixels they announce. Gives its size.

#include <optional>
#include <string>

namespace ui {

struct BitmapSize {
  int Width = 0;
  int Height = 0;
};

// Nothing for a missing, empty, truncated, malformed or implausibly large (more than
// 16384 pixels on a side) bitmap.
std::optional<BitmapSize> ProbeBitmap(const std::string& path);

// The file starts like a bitmap ("BM"): then it must pass ProbeBitmap to be loaded, because
// a decoder may fill the rows a truncated file lacks with whatever memory held.
bool LooksLikeBitmap(const std::string& path);

}  // namespace ui
