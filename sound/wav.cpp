/*
 * Turns float samples into a mono 16-bit PCM WAV file image and writes every rendered sound to
 * disk. WavBytes lays out a 44-byte RIFF header with the two Put overloads, then one clamped,
 * rounded sample per two bytes. ExportSounds makes the folder, renders the bank once and writes
 * one file per entry, named from ui::kSoundNames by the same index. It stops at the first failure
 * and returns that failure's text.
 */
#include "sound/wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>

#include "sound/bank.h"
#include "sound/synth.h"

namespace sound {
namespace {

void Put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  // Byte i holds bits 8*i upward, so 0x1234 written with 2 bytes comes out as 0x34, then 0x12; any
  // bits above the given width are dropped.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));  // little-endian
}
// Writes only the four letters of the tag, never its terminating zero.
void Put(std::vector<unsigned char>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

}  // namespace

std::vector<unsigned char> WavBytes(std::span<const float> samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  Put(out, "RIFF");
  // The RIFF size counts everything after this field: 36 header bytes from "WAVE" to the data
  // size, plus the samples.
  Put(out, 36 + dataBytes, 4);
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put(out, 16, 4);  // the size of the plain PCM format block
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  Put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
  Put(out, 2, 2);                                           // bytes per frame
  Put(out, 16, 2);                                          // bits per sample
  Put(out, "data");
  Put(out, dataBytes, 4);
  for (float x : samples) {
    const float clamped = x > 1 ? 1 : (x < -1 ? -1 : x);
    // A scale of 32767 maps -1 and 1 to -32767 and 32767. The signed value is reinterpreted as
    // unsigned so that Put emits its two's-complement bytes: -1.0 becomes 0x8001.
    Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767))), 2);
  }
  return out;
}

std::string ExportSounds(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return "kann den Ordner " + dir.string() + " nicht anlegen: " + ec.message();
  const Bank bank = RenderBank();
  for (std::size_t i = 0; i < bank.size(); ++i) {
    const std::filesystem::path file = dir / (std::string(ui::kSoundNames[i]) + ".wav");
    const std::vector<unsigned char> bytes = WavBytes(bank[i].Samples, kSampleRate);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The stream is checked after close, so a failed open, write or final flush all report this
    // file.
    if (!out) return "kann " + file.string() + " nicht schreiben";
  }
  return {};
}

}  // namespace sound
