/*
 * Finds out from a bitmap file's headers and its length, without decoding any pixels, whether it
 * holds a whole bitmap and how large that bitmap is. ProbeBitmap reads the 14-byte file header
 * with either the 12-byte OS/2 header or the first 40 bytes of a larger one, reading fields
 * little-endian through U32 and U16. It then refuses an impossible size, depth, pixel offset or
 * compression. LooksLikeBitmap only checks for the two bytes "BM" at the start.
 */
#include "ui/bitmap_probe.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <filesystem>

namespace ui {
namespace {

// Little-endian: the bytes 0x10, 0x27, 0, 0 give 10000.
std::uint32_t U32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// The largest width or height accepted.
constexpr std::int64_t kMaxSide = 16384;

}  // namespace

std::optional<BitmapSize> ProbeBitmap(const std::string& path) {
  std::error_code ec;
  // The error_code overloads do not throw, so a missing path or a folder just gives nullopt.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto fileSize = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  unsigned char h[54] = {};
  // 26 bytes hold the file header and the whole OS/2 header; larger headers read 28 more, up to
  // byte 54.
  if (!in.read(reinterpret_cast<char*>(h), 26)) return std::nullopt;
  if (h[0] != 'B' || h[1] != 'M') return std::nullopt;
  const std::uint32_t pixelOffset = U32(h + 10);
  const std::uint32_t dibSize = U32(h + 14);
  std::int64_t width = 0, height = 0;
  int bpp = 0;
  std::uint32_t compression = 0;
  // Here width, height and depth are unsigned 16-bit fields, so the size is never negative, and
  // the depth sits at 24, after the planes at 22.
  if (dibSize == 12) {  // the old OS/2 header
    width = U16(h + 18);
    height = U16(h + 20);
    bpp = U16(h + 24);
  } else if (dibSize >= 40 && dibSize <= 124) {
    if (!in.read(reinterpret_cast<char*>(h + 26), 28)) return std::nullopt;
    // Read as signed 32-bit and widened to 64 bits; a negative height means top-down rows.
    width = static_cast<std::int32_t>(U32(h + 18));
    height = static_cast<std::int32_t>(U32(h + 22));
    bpp = U16(h + 28);
    compression = U32(h + 30);
  } else {
    return std::nullopt;
  }
  // At 64 bits the absolute value of the lowest 32-bit height, -2147483648, does not overflow; it
  // then fails the side limit.
  height = std::llabs(height);
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return std::nullopt;
  // The pixels may not start inside the headers or past the end of the file.
  if (pixelOffset < 14 + dibSize || pixelOffset > fileSize) return std::nullopt;
  // Uncompressed (or bit-field) pixels must all be there; compressed ones at least start.
  if (compression == 0 || compression == 3) {
    // Rows are padded to whole 4-byte words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
    // words, so 12 bytes.
    const std::int64_t row = ((width * bpp + 31) / 32) * 4;
    // Cannot go negative, because pixelOffset is at most fileSize here.
    if (std::int64_t(fileSize) - pixelOffset < row * height) return std::nullopt;
  } else if (compression == 1 || compression == 2) {
    // An RLE stream needs at least one byte; whether it fills the picture is not checked here.
    if (fileSize <= pixelOffset) return std::nullopt;
  } else {
    // Any other compression value is refused.
    return std::nullopt;
  }
  return BitmapSize{int(width), int(height)};
}

bool LooksLikeBitmap(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[2] = {};
  // A file shorter than two bytes fails the read and gives false.
  return in.read(magic, 2) && magic[0] == 'B' && magic[1] == 'M';
}

}  // namespace ui
