#pragma once
// Windows bitmaps of every usual kind, written by the tests from a picture they choose: the
// colour depths 1, 4, 8, 16, 24 and 32, colour tables, bit-field masks, RLE4 and RLE8, rows
// bottom-up and top-down, the old OS/2 header and the larger newer headers.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace testsupport {

// Colours 0xFFRRGGBB, the top row first.
struct TestPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  friend bool operator==(const TestPicture&, const TestPicture&) = default;
};

// A picture of w x h pixels in a pattern of the given colours (every one of them used when
// there are enough pixels). Every channel of the eight kEightColours is 0 or 255, so those
// survive every depth unchanged.
TestPicture PatternPicture(int w, int h, std::span<const std::uint32_t> colours, unsigned seed);
extern const std::uint32_t kEightColours[8];

enum class Packing { Plain, Rle, BitFields };

struct BitmapKind {
  const char* Name;
  int Bpp;
  Packing How = Packing::Plain;
  bool TopDown = false;
  std::uint32_t HeaderSize = 40;  // 12 = the OS/2 header; 108 and 124 hold the masks inside
  std::uint32_t Masks[3] = {0, 0, 0};  // for bit-fields: red, green, blue
};

// Every kind the game reads.
std::span<const BitmapKind> AllBitmapKinds();

// The file bytes of `picture` stored as `kind`. A palette kind takes the picture's colours in
// the order they first appear; the picture must not have more than the depth can index.
std::vector<std::uint8_t> MakeBitmap(const TestPicture& picture, const BitmapKind& kind);

}  // namespace testsupport
