// The bitmap reader on any bytes: it never crashes; what it accepts has a sane size, opaque
// pixels that do not depend on what the picture held before (no pixel left unwritten), and
// reads back the same once written again as a plain 24-bit bitmap.

#include <span>

#include "fuzz_target.h"
#include "support/bitmap_maker.h"
#include "ui/bitmap_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto black = ui::DecodeBitmap(bytes);
  const auto white = ui::DecodeBitmapOver(bytes, 0xFFFFFFFF);
  fuzz::Require(black.has_value() == white.has_value(), "the fill does not decide acceptance");
  if (!black) return 0;
  fuzz::Require(black->Width >= 1 && black->Height >= 1 && black->Width <= ui::kMaxBitmapSide &&
                    black->Height <= ui::kMaxBitmapSide,
                "a sane size");
  fuzz::Require(black->Pixels.size() == std::size_t(black->Width) * std::size_t(black->Height), "every pixel");
  fuzz::Require(black->Pixels == white->Pixels, "no pixel is left unwritten");
  for (std::uint32_t p : black->Pixels) fuzz::Require((p >> 24) == 0xFF, "opaque pixels");

  static const testsupport::BitmapKind kPlain{"24 bits", 24};
  const testsupport::TestPicture picture{black->Width, black->Height, black->Pixels};
  const auto again = ui::DecodeBitmap(testsupport::MakeBitmap(picture, kPlain));
  fuzz::Require(again && again->Pixels == black->Pixels, "decode, encode, decode round trip");
  return 0;
}
