/*
 * Encodes a test picture as Windows bitmap bytes in each of a fixed list of variants: depths from
 * 1 to 32 bits, RLE4 and RLE8, bit-field masks, the 12-byte OS/2 header, top-down rows and larger
 * version 4 and 5 headers. MakeBitmap collects a palette for indexed depths, writes the headers
 * and palette, patches in the pixel offset, then writes each row bottom-up unless top-down, padded
 * or RLE-coded, and patches the file size last. PatternPicture supplies pictures mixing runs and
 * single pixels.
 */
#include "support/bitmap_maker.h"

#include <algorithm>
#include <bit>
#include <random>
#include <stdexcept>

namespace testsupport {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Add16(Bytes& b, std::uint32_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
void Add32(Bytes& b, std::uint32_t v) {
  Add16(b, v & 0xFFFF);
  Add16(b, v >> 16);
}
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// Channel 0 is red in bits 16 to 23, 1 green, 2 blue in the low byte; the top byte is never read.
std::uint32_t Channel(std::uint32_t colour, int c) { return (colour >> (16 - 8 * c)) & 0xFF; }

// A colour packed into a bit-field mask (the channel's 8 bits cut to the mask's width).
std::uint32_t Pack(std::uint32_t colour, const std::uint32_t (&masks)[3]) {
  std::uint32_t p = 0;
  for (int c = 0; c < 3; ++c) {
    const int shift = std::countr_zero(masks[c]);
    const int bits = std::popcount(masks[c]);
    const std::uint32_t most = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    // Scales the 8-bit channel to the mask's width with rounding: 255 in 5 bits gives (255·31 +
    // 127) / 255 = 31, and 128 gives 16.
    p |= std::uint32_t((std::uint64_t(Channel(colour, c)) * most + 127) / 255) << shift;
  }
  return p;
}

// RLE rows: runs of one index as encoded runs, stretches of different ones in absolute mode,
// every row closed by an end of line, the picture by an end of picture.
void AddRleRow(Bytes& out, const std::vector<std::uint32_t>& row, bool four) {
  // Trace for an 8-bit row 5 5 5 2 3 4 7 7: the first run gives 03 05, the three singles give 00
  // 03 02 03 04 and a pad 00, the last run 02 07, then 00 00 ends the line.
  std::size_t x = 0;
  auto runAt = [&](std::size_t i) {
    std::size_t n = 1;
    while (i + n < row.size() && row[i + n] == row[i] && n < 255) ++n;
    return n;
  };
  while (x < row.size()) {
    std::size_t run = runAt(x);
    if (run >= 2) {
      out.push_back(std::uint8_t(run));
      // In RLE4 a run byte holds the index in both nibbles, so the run repeats the same colour.
      out.push_back(std::uint8_t(four ? row[x] << 4 | row[x] : row[x]));
      x += run;
      continue;
    }
    std::size_t end = x;
    while (end < row.size() && end - x < 255 && runAt(end) < 2) ++end;
    const std::size_t n = end - x;
    if (n < 3) {  // absolute mode needs three or more
      for (std::size_t i = 0; i < n; ++i) {
        // One or two odd pixels go out as runs of length 1; in RLE4 the index sits in the high
        // nibble, the one drawn first.
        out.push_back(1);
        out.push_back(std::uint8_t(four ? row[x + i] << 4 : row[x + i]));
      }
    } else {
      // Absolute mode: a zero, the count, then the indices, two per byte in RLE4.
      out.push_back(0);
      out.push_back(std::uint8_t(n));
      const std::size_t start = out.size();
      for (std::size_t i = 0; i < n; ++i) {
        if (!four) out.push_back(std::uint8_t(row[x + i]));
        else if (i % 2 == 0) out.push_back(std::uint8_t(row[x + i] << 4));
        else out.back() |= std::uint8_t(row[x + i]);
      }
      // Absolute data must end on a 16-bit boundary, so an odd byte count gets a zero.
      if ((out.size() - start) % 2) out.push_back(0);
    }
    x = end;
  }
  out.push_back(0);
  out.push_back(0);
}

constexpr BitmapKind kKinds[] = {
    {"1 bit", 1},
    {"1 bit, OS/2 header", 1, Packing::Plain, false, 12},
    {"4 bits", 4},
    {"4 bits, RLE4", 4, Packing::Rle},
    {"8 bits", 8},
    {"8 bits, top-down", 8, Packing::Plain, true},
    {"8 bits, RLE8", 8, Packing::Rle},
    {"8 bits, OS/2 header", 8, Packing::Plain, false, 12},
    {"16 bits, 5-5-5", 16},
    {"16 bits, bit-fields 5-6-5", 16, Packing::BitFields, false, 40, {0xF800, 0x07E0, 0x001F}},
    {"16 bits, bit-fields in a version 5 header", 16, Packing::BitFields, true, 124, {0x7C00, 0x03E0, 0x001F}},
    {"24 bits", 24},
    {"24 bits, top-down", 24, Packing::Plain, true},
    {"24 bits, OS/2 header", 24, Packing::Plain, false, 12},
    {"32 bits", 32},
    {"32 bits, top-down", 32, Packing::Plain, true},
    {"32 bits, bit-fields", 32, Packing::BitFields, false, 40, {0x000000FF, 0x0000FF00, 0x00FF0000}},
    {"32 bits, bit-fields in a version 4 header", 32, Packing::BitFields, false, 108, {0x3FF00000, 0x000FFC00, 0x000003FF}},
};

}  // namespace

const std::uint32_t kEightColours[8] = {0xFF000000, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00,
                                        0xFF0000FF, 0xFFFFFF00, 0xFFFF00FF, 0xFF00FFFF};

TestPicture PatternPicture(int w, int h, std::span<const std::uint32_t> colours, unsigned seed) {
  TestPicture p{w, h, std::vector<std::uint32_t>(std::size_t(w) * std::size_t(h))};
  std::mt19937 rng(seed);
  // Stretches of one colour (for runs) beside single pixels (for absolute mode).
  std::size_t i = 0;
  while (i < p.Pixels.size()) {
    // The first pixels take each given colour once in order, so every colour appears when the
    // picture is large enough; later ones pick at random.
    const std::uint32_t colour = colours[i < colours.size() ? i : rng() % colours.size()];
    // One stretch in three is 1 to 9 pixels long, the rest single pixels; the fixed seed gives the
    // same picture for the same arguments.
    const std::size_t len = rng() % 3 == 0 ? 1 + rng() % 9 : 1;
    for (std::size_t k = 0; k < len && i < p.Pixels.size(); ++k) p.Pixels[i++] = colour;
  }
  return p;
}

std::span<const BitmapKind> AllBitmapKinds() { return kKinds; }

std::vector<std::uint8_t> MakeBitmap(const TestPicture& picture, const BitmapKind& kind) {
  const bool core = kind.HeaderSize == 12;
  std::vector<std::uint32_t> palette;
  std::vector<std::uint32_t> indices;  // per pixel, for the palette kinds
  if (kind.Bpp <= 8) {
    for (std::uint32_t c : picture.Pixels) {
      auto it = std::find(palette.begin(), palette.end(), c);
      if (it == palette.end()) it = palette.insert(palette.end(), c);
      indices.push_back(std::uint32_t(it - palette.begin()));
    }
    // More distinct colours than 2^Bpp cannot be indexed, so the kind is rejected.
    if (palette.size() > (1u << kind.Bpp)) throw std::invalid_argument("too many colours for the depth");
    if (core) palette.resize(1u << kind.Bpp, 0xFF000000);  // the old header has no count: always full
  }
  // The compression field: 1 for RLE8, 2 for RLE4, 3 for bit-fields, 0 for none.
  const std::uint32_t compression =
      kind.How == Packing::Rle ? (kind.Bpp == 8 ? 1 : 2) : kind.How == Packing::BitFields ? 3 : 0;

  Bytes b = {'B', 'M'};
  Add32(b, 0);  // file size, set at the end
  Add32(b, 0);
  Add32(b, 0);  // pixel offset, set below
  Add32(b, kind.HeaderSize);
  // Negative height marks top-down rows; the core header writes the picture's height and never
  // carries this sign.
  const std::int32_t height = kind.TopDown ? -picture.Height : picture.Height;
  if (core) {
    Add16(b, std::uint32_t(picture.Width));
    Add16(b, std::uint32_t(picture.Height));
    Add16(b, 1);
    Add16(b, std::uint32_t(kind.Bpp));
  } else {
    Add32(b, std::uint32_t(picture.Width));
    Add32(b, std::uint32_t(height));
    Add16(b, 1);
    Add16(b, std::uint32_t(kind.Bpp));
    Add32(b, compression);
    Add32(b, 0);  // image size: may be 0 unless compressed; readers must not need it
    Add32(b, 2835);
    Add32(b, 2835);
    Add32(b, std::uint32_t(palette.size()));
    Add32(b, 0);
    // Version 4 and 5 headers hold the masks right after the 40-byte part and are zero-filled up
    // to their full size.
    if (kind.HeaderSize > 40) {
      for (std::uint32_t m : kind.Masks) Add32(b, m);
      b.resize(14 + kind.HeaderSize, 0);
    } else if (kind.How == Packing::BitFields) {
      for (std::uint32_t m : kind.Masks) Add32(b, m);
    }
  }
  // Palette entries go blue, green, red; only headers other than the 12-byte one add a fourth,
  // reserved byte.
  for (std::uint32_t c : palette) {
    b.push_back(std::uint8_t(Channel(c, 2)));
    b.push_back(std::uint8_t(Channel(c, 1)));
    b.push_back(std::uint8_t(Channel(c, 0)));
    if (!core) b.push_back(0);
  }
  Set32(b, 10, std::uint32_t(b.size()));

  const std::size_t w = std::size_t(picture.Width);
  for (int r = 0; r < picture.Height; ++r) {
    const std::size_t y = std::size_t(kind.TopDown ? r : picture.Height - 1 - r);
    if (kind.How == Packing::Rle) {
      AddRleRow(b, std::vector<std::uint32_t>(indices.begin() + std::ptrdiff_t(y * w),
                                              indices.begin() + std::ptrdiff_t((y + 1) * w)),
                kind.Bpp == 4);
      continue;
    }
    Bytes row;
    for (std::size_t x = 0; x < w; ++x) {
      const std::uint32_t c = picture.Pixels[y * w + x];
      switch (kind.Bpp) {
        case 1:
        case 4:
        case 8: {
          const std::size_t bit = x * std::size_t(kind.Bpp);
          if (bit % 8 == 0) row.push_back(0);
          // Leftmost pixel takes the highest bits: at 4 bits, x = 1 gives bit 4 and a shift of 8 −
          // 4 − 4 = 0, the low nibble.
          row.back() |= std::uint8_t(indices[y * w + x] << (8 - kind.Bpp - bit % 8));
          break;
        }
        case 16: {
          static constexpr std::uint32_t k555[3] = {0x7C00, 0x03E0, 0x001F};
          Add16(row, Pack(c, kind.How == Packing::BitFields ? kind.Masks : k555));
          break;
        }
        case 24:
          for (int ch = 2; ch >= 0; --ch) row.push_back(std::uint8_t(Channel(c, ch)));
          break;
        default: {
          static constexpr std::uint32_t k888[3] = {0xFF0000, 0xFF00, 0xFF};
          // Plain 32-bit pixels carry 0xAB in the unused top byte; bit-field pixels leave it zero.
          Add32(row, Pack(c, kind.How == Packing::BitFields ? kind.Masks : k888) | (kind.How == Packing::Plain ? 0xAB000000 : 0));
        }
      }
    }
    // Each row pads to a multiple of 4 bytes: 5 pixels at 16 bits take 10 bytes, padded to 12.
    row.resize((row.size() + 3) / 4 * 4, 0);
    b.insert(b.end(), row.begin(), row.end());
  }
  if (kind.How == Packing::Rle) {
    b.push_back(0);
    b.push_back(1);
  }
  Set32(b, 2, std::uint32_t(b.size()));
  return b;
}

}  // namespace testsupport
