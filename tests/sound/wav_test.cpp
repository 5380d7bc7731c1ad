// The WAV files of --export-sounds.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "sound/bank.h"
#include "sound/synth.h"
#include "sound/wav.h"
#include "support/temp_folder.h"

namespace {

// Reads an unsigned little-endian field by taking bytes from the highest down: bytes 80 BB 00 00
// give 0xBB80, which is 48000.
std::uint32_t Read(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + std::size_t(i)];
  return v;
}

// Six samples take 12 bytes of data after the 44-byte header, and the RIFF size counts everything
// after its own 8 bytes: 36 + 12.
TEST(Wav, AMono16BitPcmFileWithItsSamplesClamped) {
  const std::vector<float> samples{0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f};
  const std::vector<unsigned char> b = sound::WavBytes(samples, 48000);
  ASSERT_EQ(b.size(), 44u + 12u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(Read(b, 4, 4), 36u + 12u);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Read(b, 20, 2), 1u);  // PCM
  EXPECT_EQ(Read(b, 22, 2), 1u);  // mono
  EXPECT_EQ(Read(b, 24, 4), 48000u);
  EXPECT_EQ(Read(b, 28, 4), 96000u);
  EXPECT_EQ(Read(b, 32, 2), 2u);
  EXPECT_EQ(Read(b, 34, 2), 16u);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(Read(b, 40, 4), 12u);
  // Samples clamp to ±1 and scale by 32767, so −1 and −3 give −32767, not −32768, and 0.5 rounds
  // up from 16383.5 to 16384.
  const std::int16_t expected[] = {0, 32767, -32767, 16384, 32767, -32767};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(std::int16_t(Read(b, 44 + 2 * i, 2)), expected[i]) << i;
}

TEST(Wav, ExportWritesEverySoundUnderItsNameIntoANewFolder) {
  testsupport::TempFolder temp;
  const std::filesystem::path dir = temp.path() / "a" / "b";
  // An empty string means success; the folders a and b did not exist beforehand.
  ASSERT_EQ(sound::ExportSounds(dir), "");
  const sound::Bank bank = sound::RenderBank();
  for (std::size_t i = 0; i < ui::kSoundCount; ++i) {
    const std::filesystem::path file = dir / (std::string(ui::kSoundNames[i]) + ".wav");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(std::filesystem::file_size(file), 44 + 2 * bank[i].Samples.size()) << file;
  }
}

TEST(Wav, ExportIntoAPlaceThatIsAFileFailsAndSaysWhere) {
  testsupport::TempFolder temp;
  const std::filesystem::path blocker = temp.path() / "file";
  // A plain file where a folder would have to go makes the export fail, and the message must name
  // the path asked for.
  std::ofstream(blocker) << "x";
  const std::string error = sound::ExportSounds(blocker / "sounds");
  EXPECT_NE(error.find((blocker / "sounds").string()), std::string::npos) << error;
}

}  // namespace
