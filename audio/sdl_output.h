#pragma once
// The game's sounds through SDL's audio, and nothing else of SDL: Qt stays the window system.
// Every sound is rendered once when the output is made; the mixer runs in SDL's audio
// callback. Without an audio device, or with one that fails, the output stays silent and
// says nothing: the game plays on.

#include <cstdint>

#include "sound/bank.h"
#include "sound/mixer.h"

namespace audio {

class SdlOutput {
 public:
  // 512 frames at 48 kHz: a buffer of 10.7 ms between the mixer and the device.
  static constexpr int kBufferFrames = 512;

  SdlOutput();
  ~SdlOutput();
  SdlOutput(const SdlOutput&) = delete;
  SdlOutput& operator=(const SdlOutput&) = delete;

  // Opens the default device and starts playing; false (and silence) when there is none.
  bool Open();
  bool Playing() const { return device_ != 0; }
  // The buffer the device was opened with, in frames (0 when closed).
  int BufferFrames() const { return bufferFrames_; }

  // Commands to the mixer come from one thread only, the game's.
  sound::Mixer& Mixer() { return mixer_; }

 private:
  static void Fill(void* self, std::uint8_t* stream, int bytes);

  sound::Bank bank_;
  sound::Mixer mixer_;
  std::uint32_t device_ = 0;
  int bufferFrames_ = 0;
  bool subsystem_ = false;
};

}  // namespace audio
