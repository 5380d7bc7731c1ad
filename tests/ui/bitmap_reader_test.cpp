// The bitmap reader: every usual kind of bitmap, made by the tests, reads back as the picture
// it was made from; everything whose pixels the file does not all define is refused.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/bitmap_fixture.h"
#include "support/bitmap_maker.h"
#include "support/temp_folder.h"
#include "ui/bitmap_reader.h"
#include "ui/headless/headless_platform.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Bytes;
using testsupport::Put32;

// Copies size and pixels into a TestPicture, so the defaulted operator== compares every pixel with
// the picture the file was made from.
testsupport::TestPicture FromBitmap(const ui::Bitmap& b) { return {b.Width, b.Height, b.Pixels}; }

// Looks a kind up by its Name and throws on an unknown name, so a misspelt kind stops the test
// instead of picking another kind.
const testsupport::BitmapKind& Kind(std::string_view name) {
  for (const auto& k : testsupport::AllBitmapKinds())
    if (k.Name == name) return k;
  throw std::invalid_argument("no such kind");
}

// A 1-bit colour table indexes only two colours, and MakeBitmap needs the picture to fit the
// depth, so 1-bit kinds get two colours and all others eight.
Bytes Made(std::string_view kind, int w = 7, int h = 3) {
  const int colours = Kind(kind).Bpp == 1 ? 2 : 8;
  return testsupport::MakeBitmap(
      testsupport::PatternPicture(w, h, std::span(testsupport::kEightColours, std::size_t(colours)), 1),
      Kind(kind));
}

TEST(BitmapReader, EveryKindReadsBackAsThePictureItWasMadeFrom) {
  testsupport::TempFolder folder("brixa-bitmaps");
  ui::headless::HeadlessPlatform headless;
  const struct {
    int w, h;
  } sizes[] = {{1, 1}, {2, 3}, {7, 3}, {33, 9}, {260, 2}, {412, 211}};
  for (const auto& kind : testsupport::AllBitmapKinds()) {
    const std::size_t colours = kind.Bpp == 1 ? 2 : 8;
    for (const auto& size : sizes) {
      SCOPED_TRACE(std::string(kind.Name) + ", " + std::to_string(size.w) + " x " + std::to_string(size.h));
      const auto picture =
          testsupport::PatternPicture(size.w, size.h, std::span(testsupport::kEightColours, colours), unsigned(size.w));
      const Bytes bytes = testsupport::MakeBitmap(picture, kind);
      const auto decoded = ui::DecodeBitmap(bytes);
      ASSERT_TRUE(decoded);
      EXPECT_TRUE(FromBitmap(*decoded) == picture);

      // From a file, and the headless backend takes it with its size.
      const fs::path file = folder.path() / "bild.bmp";
      testsupport::WriteBytes(file, bytes);
      const auto fromFile = ui::ReadBitmapFile(file.string());
      ASSERT_TRUE(fromFile);
      EXPECT_TRUE(FromBitmap(*fromFile) == picture);
      // The headless backend is only checked for the size it reports, not for the pixels.
      const auto loaded = headless.LoadPicture(file.string());
      ASSERT_TRUE(loaded);
      EXPECT_EQ(loaded->Width, size.w);
      EXPECT_EQ(loaded->Height, size.h);
    }
  }
}

// RLE8 over a two-colour table, 4 x 2 pixels, with the stream as given.
Bytes Rle8(std::vector<std::uint8_t> stream) {
  // Starts from a made 4 x 2 RLE8 file and then replaces its colour table and pixel stream.
  Bytes b = Made("8 bits, RLE8", 4, 2);
  // Offset 46 is the count of colours used.
  Put32(b, 46, 2);  // two colours
  // Keeps the 14-byte file header and the 40-byte header, dropping the made colour table and
  // pixels.
  b.resize(14 + 40);
  // Two table entries in blue, green, red, reserved order: index 0 is black, index 1 is white.
  b.insert(b.end(), {0, 0, 0, 0, 255, 255, 255, 0});
  // The pixels now start just past the new table, at 14 + 40 + 8 = 62.
  Put32(b, 10, std::uint32_t(b.size()));
  b.insert(b.end(), stream.begin(), stream.end());
  return b;
}

// In the stream a pair "n, i" draws n pixels of index i, "0, 0" ends a line, "0, 1" ends the
// picture, "0, 2, dx, dy" jumps and "0, n" starts n literal indices padded to an even count. Each
// line here is 4 pixels wide. So "two whole lines" is 4 of index 0, end of line, 4 of index 1, end
// of line, end of picture. A jump of (0, 0) moves nowhere and is allowed. A jump that skips pixels
// leaves them undefined and is refused. An index of 2 is beyond the two-colour table.
TEST(BitmapReader, ACompressedStreamMustDefineEveryPixel) {
  const struct {
    const char* what;
    std::vector<std::uint8_t> stream;
    bool accepted;
  } cases[] = {
      {"two whole lines", {4, 0, 0, 0, 4, 1, 0, 0, 0, 1}, true},
      {"absolute mode", {0, 4, 1, 0, 1, 0, 0, 0, 4, 1, 0, 0, 0, 1}, true},
      {"no end of picture after the last line", {4, 0, 0, 0, 4, 1, 0, 0}, true},
      {"a jump of nothing", {4, 0, 0, 0, 0, 2, 0, 0, 4, 1, 0, 0, 0, 1}, true},
      {"a jump over pixels", {2, 0, 0, 2, 2, 0, 2, 1, 0, 0, 0, 1}, false},
      {"a jump to the next line", {4, 0, 0, 2, 0, 1, 0, 0, 0, 1}, false},
      {"a line ended early", {2, 0, 0, 0, 4, 1, 0, 0, 0, 1}, false},
      {"the picture ended early", {4, 0, 0, 0, 0, 1}, false},
      {"the stream stops", {4, 0, 0, 0, 2, 1}, false},
      {"a run past the end of the line", {5, 0, 0, 0, 3, 1, 0, 0, 0, 1}, false},
      {"a line too many", {4, 0, 0, 0, 4, 1, 0, 0, 4, 1, 0, 0, 0, 1}, false},
      {"an index beyond the colour table", {4, 0, 0, 0, 3, 1, 1, 2, 0, 0, 0, 1}, false},
      {"absolute mode beyond the file", {0, 4, 1, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::DecodeBitmap(Rle8(c.stream)).has_value(), c.accepted) << c.what;
}

TEST(BitmapReader, RefusesEverythingThatIsNotAWholeBitmap) {
  // Edits a copy, so every case starts from its own valid file and changes one thing.
  auto changed = [](Bytes b, const std::function<void(Bytes&)>& change) {
    change(b);
    return b;
  };
  // Halving the file drops the last half of the pixel rows.
  auto truncated = testsupport::BitmapBytes(100, 100);
  truncated.resize(truncated.size() / 2);
  const Bytes png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 0};
  Bytes garbage(300);
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = std::uint8_t(i * 37 + 11);
  garbage[0] = 'B';
  garbage[1] = 'M';

  // The offsets are the file header's pixel start (10) and the 40-byte header's size (14), width
  // (18), height (22), planes (26), depth (28), compression (30, where 4 is JPEG) and colour count
  // (46), with the three masks just after it at 54, 58 and 62. A height of 0x80000000 is the
  // lowest 32-bit value, whose absolute value does not fit in 32 bits. Cutting a 1 x 1 file to 14
  // + 40 + 8 bytes leaves room for only two of the three masks.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"header only", {'B', 'M'}},
      {"truncated rows", truncated},
      {"a side over the limit", changed(testsupport::BitmapBytes(1, 1), [](Bytes& b) { Put32(b, 18, 100000); })},
      {"too many pixels", changed(testsupport::BitmapBytes(1, 1), [](Bytes& b) { Put32(b, 18, 16000); Put32(b, 22, 16000); })},
      {"zero width", changed(testsupport::BitmapBytes(1, 1), [](Bytes& b) { Put32(b, 18, 0); })},
      {"negative width", changed(testsupport::BitmapBytes(1, 1), [](Bytes& b) { Put32(b, 18, 0xFFFFFFFF); })},
      {"the lowest height", changed(testsupport::BitmapBytes(1, 1), [](Bytes& b) { Put32(b, 22, 0x80000000); })},
      {"a depth of 7 bits", changed(testsupport::BitmapBytes(2, 2), [](Bytes& b) { b[28] = 7; })},
      {"two planes", changed(testsupport::BitmapBytes(2, 2), [](Bytes& b) { b[26] = 2; })},
      {"an unknown header size", changed(testsupport::BitmapBytes(2, 2), [](Bytes& b) { Put32(b, 14, 64); })},
      {"JPEG inside", changed(testsupport::BitmapBytes(2, 2), [](Bytes& b) { Put32(b, 30, 4); })},
      {"pixels beyond the end", changed(testsupport::BitmapBytes(2, 2), [](Bytes& b) { Put32(b, 10, 1u << 30); })},
      {"pixels inside the header", changed(testsupport::BitmapBytes(2, 2), [](Bytes& b) { Put32(b, 10, 20); })},
      {"a colour table longer than counted for",
       changed(Made("8 bits"), [](Bytes& b) { Put32(b, 46, 256); })},
      {"a colour table larger than the depth", changed(Made("4 bits"), [](Bytes& b) { Put32(b, 46, 17); })},
      {"an index beyond the colour table", changed(Made("8 bits"), [](Bytes& b) { Put32(b, 46, 2); })},
      {"masks not counted in the length", changed(Made("16 bits, bit-fields 5-6-5", 1, 1), [](Bytes& b) { b.resize(14 + 40 + 8); })},
      {"overlapping masks", changed(Made("16 bits, bit-fields 5-6-5"), [](Bytes& b) { Put32(b, 58, 0x0FE0); })},
      {"a mask with a gap", changed(Made("16 bits, bit-fields 5-6-5"), [](Bytes& b) { Put32(b, 62, 0x0015); })},
      {"an empty mask", changed(Made("32 bits, bit-fields"), [](Bytes& b) { Put32(b, 54, 0); })},
      {"a 16-bit mask wider than 16 bits", changed(Made("16 bits, bit-fields 5-6-5"), [](Bytes& b) { Put32(b, 54, 0x1F0000); })},
      {"bit-fields at 24 bits", changed(Made("24 bits"), [](Bytes& b) { Put32(b, 30, 3); })},
      {"RLE8 at 4 bits", changed(Made("4 bits, RLE4"), [](Bytes& b) { Put32(b, 30, 1); })},
      {"RLE stored top-down", changed(Made("8 bits, RLE8"), [](Bytes& b) { Put32(b, 22, std::uint32_t(-3)); })},
      {"OS/2 header with 16 bits", changed(Made("24 bits, OS/2 header"), [](Bytes& b) { b[24] = 16; })},
      {"png", png},
      {"garbage", garbage},
  };
  for (const auto& c : cases) EXPECT_FALSE(ui::DecodeBitmap(c.bytes)) << c.what;
}

// A named pipe made by mkfifo would block an open for reading until a writer came, and /dev/zero
// never ends, so the reader has to look at the file's type before opening it.
TEST(BitmapReader, OnlyRegularFilesAreRead) {
  testsupport::TempFolder folder("brixa-bitmaps");
  const fs::path pipe = folder.path() / "pipe.bmp";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const fs::path& p : {folder.path() / "missing.bmp", folder.path(), pipe, fs::path("/dev/zero")})
    EXPECT_FALSE(ui::ReadBitmapFile(p.string())) << p;  // the pipe must not wait for a writer
}

}  // namespace
