#include "ui/bitmap_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>

namespace ui {
namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the old OS/2 header
constexpr std::uint32_t kInfoHeaderSize = 40;
// A valid bitmap within the pixel limit is never longer: 32 bits per pixel, the largest
// header and colour table. Bytes after that are never looked at.
constexpr std::size_t kMaxFileBytes = std::size_t(kMaxBitmapPixels) * 4 + 64 * 1024;

class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> b) : b_(b) {}
  bool Has(std::uint64_t at, std::uint64_t n) const { return at <= b_.size() && n <= b_.size() - at; }
  std::uint8_t U8(std::size_t at) const { return b_[at]; }
  std::uint16_t U16(std::size_t at) const { return std::uint16_t(b_[at] | b_[at + 1] << 8); }
  std::uint32_t U32(std::size_t at) const {
    return std::uint32_t(b_[at]) | std::uint32_t(b_[at + 1]) << 8 | std::uint32_t(b_[at + 2]) << 16 |
           std::uint32_t(b_[at + 3]) << 24;
  }
  std::size_t Size() const { return b_.size(); }

 private:
  std::span<const std::uint8_t> b_;
};

// One colour channel of a packed pixel: where its bits are and how to widen them to 8 bits.
struct Channel {
  std::uint32_t Mask = 0;
  int Shift = 0;
  std::uint32_t Max = 0;

  // A mask must be one run of set bits; anything else has no sensible meaning.
  static std::optional<Channel> Of(std::uint32_t mask) {
    if (mask == 0) return std::nullopt;
    const int shift = std::countr_zero(mask);
    const std::uint32_t bits = mask >> shift;
    if ((bits & (bits + 1)) != 0) return std::nullopt;
    return Channel{mask, shift, bits};
  }
  std::uint32_t Value(std::uint32_t pixel) const {
    return std::uint32_t((std::uint64_t((pixel & Mask) >> Shift) * 255 + Max / 2) / Max);
  }
};

std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

struct Layout {
  int Width = 0;
  int Height = 0;  // rows, always positive
  bool TopDown = false;
  int Bpp = 0;
  std::uint32_t Compression = kRgb;
  std::uint32_t PixelOffset = 0;
  std::vector<std::uint32_t> Palette;  // for 1, 4 and 8 bits per pixel
  std::array<Channel, 3> Channels{};   // red, green, blue for 16 and 32 bits per pixel
};

bool ValidDepth(int bpp, std::uint32_t compression, bool core) {
  switch (compression) {
    case kRgb: return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || (!core && (bpp == 16 || bpp == 32));
    case kRle8: return bpp == 8 && !core;
    case kRle4: return bpp == 4 && !core;
    case kBitFields: return (bpp == 16 || bpp == 32) && !core;
    default: return false;
  }
}

std::optional<Layout> ReadLayout(const Bytes& in) {
  if (!in.Has(0, kFileHeaderSize + 4) || in.U8(0) != 'B' || in.U8(1) != 'M') return std::nullopt;
  Layout l;
  l.PixelOffset = in.U32(10);
  const std::uint32_t dib = in.U32(14);
  const bool core = dib == kCoreHeaderSize;
  if (!core && dib != 40 && dib != 52 && dib != 56 && dib != 108 && dib != 124) return std::nullopt;
  if (!in.Has(kFileHeaderSize, dib)) return std::nullopt;

  std::int64_t width = 0, height = 0;
  int planes = 0;
  std::uint32_t colorsUsed = 0;
  if (core) {
    width = in.U16(18);
    height = in.U16(20);
    planes = in.U16(22);
    l.Bpp = in.U16(24);
  } else {
    width = std::int32_t(in.U32(18));
    height = std::int32_t(in.U32(22));
    planes = in.U16(26);
    l.Bpp = in.U16(28);
    l.Compression = in.U32(30);
    colorsUsed = in.U32(46);
  }
  l.TopDown = height < 0;
  height = std::llabs(height);
  if (planes != 1 || width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
      width * height > kMaxBitmapPixels)
    return std::nullopt;
  l.Width = int(width);
  l.Height = int(height);
  if (!ValidDepth(l.Bpp, l.Compression, core)) return std::nullopt;
  // Compressed rows run from the bottom up; a top-down compressed bitmap does not exist.
  if (l.TopDown && (l.Compression == kRle8 || l.Compression == kRle4)) return std::nullopt;

  std::uint64_t end = kFileHeaderSize + dib;  // what the headers and tables take
  if (l.Compression == kBitFields) {
    std::uint64_t masksAt = kFileHeaderSize + kInfoHeaderSize;
    if (dib == kInfoHeaderSize) {  // the masks follow the header
      if (!in.Has(end, 12)) return std::nullopt;
      end += 12;
    }
    std::uint32_t seen = 0;
    for (std::size_t c = 0; c < 3; ++c) {
      const std::uint32_t mask = in.U32(std::size_t(masksAt + 4 * c));
      const auto channel = Channel::Of(mask);
      if (!channel || (seen & mask) != 0 || (l.Bpp == 16 && mask > 0xFFFF)) return std::nullopt;
      seen |= mask;
      l.Channels[c] = *channel;
    }
  } else if (l.Bpp == 16) {  // five bits each
    l.Channels = {*Channel::Of(0x7C00), *Channel::Of(0x03E0), *Channel::Of(0x001F)};
  } else if (l.Bpp == 32) {  // a byte each, the top byte unused
    l.Channels = {*Channel::Of(0xFF0000), *Channel::Of(0xFF00), *Channel::Of(0xFF)};
  }

  if (l.Bpp <= 8) {
    const std::uint32_t most = 1u << l.Bpp;
    const std::uint32_t count = colorsUsed == 0 ? most : colorsUsed;
    if (count > most) return std::nullopt;
    const std::uint32_t entry = core ? 3 : 4;
    if (!in.Has(end, std::uint64_t(count) * entry)) return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t at = std::size_t(end + i * entry);
      l.Palette.push_back(Rgb(in.U8(at + 2), in.U8(at + 1), in.U8(at)));
    }
    end += std::uint64_t(count) * entry;
  }
  if (l.PixelOffset < end || l.PixelOffset > in.Size()) return std::nullopt;
  // A run covers at most 255 pixels with two bytes: a stream too short for the picture is
  // refused before the picture is allocated.
  const bool compressed = l.Compression == kRle8 || l.Compression == kRle4;
  if (compressed && width * height > std::int64_t(in.Size() - l.PixelOffset) * 128) return std::nullopt;
  return l;
}

// Row y of the file (0 = the first stored) in the picture.
int PictureRow(const Layout& l, int fileRow) { return l.TopDown ? fileRow : l.Height - 1 - fileRow; }

bool DecodeRows(const Bytes& in, const Layout& l, Bitmap& out) {
  const std::uint64_t stride = (std::uint64_t(l.Width) * std::uint64_t(l.Bpp) + 31) / 32 * 4;
  if (!in.Has(l.PixelOffset, stride * std::uint64_t(l.Height))) return false;
  for (int r = 0; r < l.Height; ++r) {
    const std::size_t row = std::size_t(l.PixelOffset + stride * std::uint64_t(r));
    std::uint32_t* dest = out.Pixels.data() + std::size_t(PictureRow(l, r)) * std::size_t(l.Width);
    for (int x = 0; x < l.Width; ++x) {
      const std::size_t ux = std::size_t(x);
      std::uint32_t colour = 0;
      switch (l.Bpp) {
        case 1:
        case 4:
        case 8: {
          const std::size_t bit = ux * std::size_t(l.Bpp);
          const std::uint32_t byte = in.U8(row + bit / 8);
          const std::uint32_t index = (byte >> (8 - l.Bpp - bit % 8)) & ((1u << l.Bpp) - 1);
          if (index >= l.Palette.size()) return false;
          colour = l.Palette[index];
          break;
        }
        case 16:
        case 32: {
          const std::uint32_t p = l.Bpp == 16 ? in.U16(row + 2 * ux) : in.U32(row + 4 * ux);
          colour = Rgb(l.Channels[0].Value(p), l.Channels[1].Value(p), l.Channels[2].Value(p));
          break;
        }
        default:  // 24
          colour = Rgb(in.U8(row + 3 * ux + 2), in.U8(row + 3 * ux + 1), in.U8(row + 3 * ux));
      }
      dest[x] = colour;
    }
  }
  return true;
}

// RLE8 and RLE4. Every pixel must be written exactly by the stream: a jump (delta), an early
// end of line or an early end of the picture would leave pixels the file never defined.
bool DecodeRunLengths(const Bytes& in, const Layout& l, Bitmap& out) {
  const bool four = l.Compression == kRle4;
  std::size_t at = l.PixelOffset;
  int x = 0, y = 0;  // y counts stored rows, the bottom row first
  auto put = [&](std::uint32_t index) {
    if (x >= l.Width || y >= l.Height || index >= l.Palette.size()) return false;
    out.Pixels[std::size_t(PictureRow(l, y)) * std::size_t(l.Width) + std::size_t(x++)] = l.Palette[index];
    return true;
  };
  auto complete = [&] { return y == l.Height || (y == l.Height - 1 && x == l.Width); };
  while (in.Has(at, 2)) {
    const std::uint32_t count = in.U8(at), value = in.U8(at + 1);
    at += 2;
    if (count > 0) {  // a run of one index (RLE8) or of two alternating ones (RLE4)
      for (std::uint32_t i = 0; i < count; ++i)
        if (!put(four ? (i % 2 == 0 ? value >> 4 : value & 15) : value)) return false;
    } else if (value == 0) {  // end of line
      if (x != l.Width || y >= l.Height) return false;
      x = 0;
      ++y;
    } else if (value == 1) {  // end of the picture
      return complete();
    } else if (value == 2) {  // a jump: only one that skips nothing defines every pixel
      if (!in.Has(at, 2) || in.U8(at) != 0 || in.U8(at + 1) != 0) return false;
      at += 2;
    } else {  // `value` indices stored as they are, padded to whole 16-bit words
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      if (!in.Has(at, bytes)) return false;
      for (std::uint32_t i = 0; i < value; ++i) {
        const std::uint32_t b = in.U8(at + (four ? i / 2 : i));
        if (!put(four ? (i % 2 == 0 ? b >> 4 : b & 15) : b)) return false;
      }
      at += (bytes + 1) / 2 * 2;
    }
  }
  return complete();
}

}  // namespace

std::optional<Bitmap> DecodeBitmap(std::span<const std::uint8_t> bytes) {
  return DecodeBitmapOver(bytes, Rgb(0, 0, 0));
}

std::optional<Bitmap> DecodeBitmapOver(std::span<const std::uint8_t> bytes, std::uint32_t fill) {
  const Bytes in(bytes);
  const std::optional<Layout> layout = ReadLayout(in);
  if (!layout) return std::nullopt;
  Bitmap out;
  out.Width = layout->Width;
  out.Height = layout->Height;
  // Filled before decoding, so even a mistake here could never show stale memory.
  out.Pixels.assign(std::size_t(out.Width) * std::size_t(out.Height), fill);
  const bool ok = layout->Compression == kRle8 || layout->Compression == kRle4 ? DecodeRunLengths(in, *layout, out)
                                                                               : DecodeRows(in, *layout, out);
  if (!ok) return std::nullopt;
  return out;
}

std::optional<Bitmap> ReadBitmapFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::vector<std::uint8_t> bytes;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    bytes.resize(std::min<std::size_t>(std::size_t(st.st_size), kMaxFileBytes));
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += std::size_t(n);
    }
    bytes.resize(got);  // a file that shrank while read is judged by what was there
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  return DecodeBitmap(bytes);
}

}  // namespace ui
