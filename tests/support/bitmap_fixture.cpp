/*
 * Builds the bytes of a minimal 24-bit bitmap whose pixel data is all zero, possibly with fewer
 * rows than the header claims, and writes byte buffers to disk unchanged.
 */
#include "support/bitmap_fixture.h"

#include <fstream>

namespace testsupport {

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

Bytes BitmapBytes(std::int32_t w, std::int32_t h, std::int64_t pixelRows) {
  const std::int64_t rows = pixelRows >= 0 ? pixelRows : (h < 0 ? -std::int64_t(h) : h);
  // Rows pad to 4 bytes: 3 pixels take 9 bytes, rounded to 12.
  const std::int64_t row = ((std::int64_t(w) * 24 + 31) / 32) * 4;
  Bytes b(54 + std::size_t(row * rows), 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, std::uint32_t(b.size()));
  Put32(b, 10, 54);
  Put32(b, 14, 40);
  Put32(b, 18, std::uint32_t(w));
  Put32(b, 22, std::uint32_t(h));
  b[26] = 1;   // planes
  b[28] = 24;  // bits per pixel
  return b;
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace testsupport
