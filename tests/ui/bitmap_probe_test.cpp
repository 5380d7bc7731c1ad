/*
 * Tests ProbeBitmap, which gives a bitmap file's width and height only when the file holds a whole
 * bitmap. The fixture makes a folder named after the process id under the system temporary folder
 * before each test, writes each case's bytes there through Write, and removes the folder
 * afterwards. One test checks that bottom-up and top-down files both report a positive height. The
 * other spoils header fields of a valid file, cuts it short or writes other bytes, and expects
 * each to be refused, along with a missing path and a folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "support/bitmap_fixture.h"
#include "ui/bitmap_probe.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Put32;

std::vector<std::uint8_t> Bitmap(int w, int h) { return testsupport::BitmapBytes(w, h); }

class BitmapProbe : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing one folder.
    dir_ = fs::temp_directory_path() / ("brixa-probe-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path p = dir_ / name;
    testsupport::WriteBytes(p, bytes);
    return p.string();
  }
  fs::path dir_;
};

TEST_F(BitmapProbe, AcceptsWholeBitmapsOfEitherRowOrder) {
  auto size = ui::ProbeBitmap(Write("a.bmp", Bitmap(412, 211)));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->Width, 412);
  EXPECT_EQ(size->Height, 211);
  // A negative height asks for top-down rows; the probe takes its absolute value, so it reports 2.
  size = ui::ProbeBitmap(Write("top-down.bmp", Bitmap(3, -2)));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->Height, 2);
}

TEST_F(BitmapProbe, RejectsEverythingThatIsNotAWholeBitmap) {
  auto truncated = Bitmap(100, 100);
  truncated.resize(truncated.size() / 2);
  auto huge = Bitmap(1, 1);
  // Offsets 18 and 22 are the width and height of the 40-byte header; 100000 is above the probe's
  // limit of 16384 a side.
  Put32(huge, 18, 100000);
  Put32(huge, 22, 100000);
  auto zeroWidth = Bitmap(1, 1);
  Put32(zeroWidth, 18, 0);
  auto badDepth = Bitmap(2, 2);
  // Byte 28 is the depth; 7 is not one of 1, 4, 8, 16, 24 or 32.
  badDepth[28] = 7;
  auto offsetBeyondEnd = Bitmap(2, 2);
  // Offset 10 is where the pixels start; 2^30 lies far past the end of a 2 x 2 file.
  Put32(offsetBeyondEnd, 10, 1u << 30);
  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 0};
  std::vector<std::uint8_t> garbage(300);
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = std::uint8_t(i * 37 + 11);
  // Starting with "BM" gets past the magic check, so the refusal must come from the checks after
  // it.
  garbage[0] = 'B';
  garbage[1] = 'M';

  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{"empty", {}},           {"header only", {'B', 'M'}}, {"truncated", truncated},
               {"huge", huge},          {"zero width", zeroWidth},   {"bad depth", badDepth},
               {"offset", offsetBeyondEnd}, {"png", png},            {"garbage", garbage}};
  for (const auto& c : cases)
    EXPECT_FALSE(ui::ProbeBitmap(Write("x.bmp", c.bytes))) << c.name;
  EXPECT_FALSE(ui::ProbeBitmap((dir_ / "missing.bmp").string()));
  // A folder exists but is not a regular file, so it is refused before anything is read.
  EXPECT_FALSE(ui::ProbeBitmap(dir_.string()));  // a folder
}

}  // namespace
