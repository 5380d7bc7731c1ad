#pragma once
// Mono 16-bit PCM WAV files, for listening to the sounds outside the game.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace sound {

// The bytes of a WAV file holding the samples (-1..1, clamped) at the sample rate.
std::vector<unsigned char> WavBytes(std::span<const float> samples, int sampleRate);

// Writes every sound of the bank as DIR/<Name>.wav, making DIR if needed. Returns an error
// text naming the file that failed, empty on success.
std::string ExportSounds(const std::filesystem::path& dir);

}  // namespace sound
