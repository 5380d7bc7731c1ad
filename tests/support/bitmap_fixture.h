#pragma once
// Windows bitmaps made by the tests: whole, truncated or with a lying header, to check that
// only plausible pictures are ever loaded.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

// A 24-bit uncompressed bitmap of w x h pixels (h < 0: rows stored top-down) with
// `pixelRows` rows of pixel data present; -1 means all of them.
Bytes BitmapBytes(std::int32_t w, std::int32_t h, std::int64_t pixelRows = -1);

// Little-endian fields, for tests that damage a header on purpose.
void Put32(Bytes& b, std::size_t at, std::uint32_t v);

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace testsupport
