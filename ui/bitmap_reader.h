#pragma once
// Our own strict reader of Windows bitmaps, the one both backends use, so a picture file shows
// the same pixels everywhere. It reads 1, 4, 8, 16, 24 and 32 bits per pixel, colour tables,
// bit-field masks, RLE4 and RLE8, rows stored bottom-up or top-down, and the old OS/2 header.
// It refuses every file whose pixels it cannot all define from the file: a short file, a
// colour index beyond the table, a compressed stream that skips pixels or stops early, masks
// that overlap or have gaps. No picture ever shows memory the file did not fill.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ui {

// A side longer than this, or more pixels than kMaxBitmapPixels, is refused before anything
// is allocated.
inline constexpr int kMaxBitmapSide = 16384;
inline constexpr std::int64_t kMaxBitmapPixels = 16 * 1024 * 1024;

struct Bitmap {
  int Width = 0;
  int Height = 0;
  // Width x Height colours 0xFFRRGGBB (opaque), the top row first.
  std::vector<std::uint32_t> Pixels;
  std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
};

// The picture in a bitmap file's bytes, or nothing when they are not a whole bitmap.
std::optional<Bitmap> DecodeBitmap(std::span<const std::uint8_t> bytes);

// DecodeBitmap over a picture first filled with `fill` instead of black. The result never
// depends on the fill: the fuzz test checks exactly that no pixel is left unwritten.
std::optional<Bitmap> DecodeBitmapOver(std::span<const std::uint8_t> bytes, std::uint32_t fill);

// The picture in a bitmap file. Only a regular file is read (a pipe or a device would block
// or never end), and only up to a size no valid bitmap of the allowed dimensions exceeds.
std::optional<Bitmap> ReadBitmapFile(const std::string& path);

}  // namespace ui
