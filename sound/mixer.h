#pragma once
// The mixer of the audio callback: 16 voices, each a position in a clip, a gain and whether it
// loops. The game thread only sends commands through a lock-free queue; the audio thread
// takes them at the start of each buffer and mixes. Mixing never allocates, never waits and
// never sees the game.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "sound/bank.h"
#include "sound/options.h"
#include "sound/spsc_queue.h"

namespace sound {

class Mixer {
 public:
  static constexpr std::size_t kVoices = 16;
  // A stopped loop fades out over this many frames instead of breaking off with a click.
  static constexpr std::size_t kStopFrames = 240;
  // Up to here the voices are simply summed; above it the sum bends softly towards full
  // scale and never reaches past it.
  static constexpr float kKnee = 0.8f;

  // The clips stay the caller's and must outlive the mixer.
  explicit Mixer(std::span<const Clip> clips);

  // The game thread. A command that finds the queue full is dropped (false).
  bool Play(std::size_t clip, float gain = 1.0f);
  bool StopLoop(std::size_t clip);  // every voice that loops this clip
  bool StopAll();
  bool SetMasterGain(float gain);
  bool Apply(const SoundOptions& options) { return SetMasterGain(MasterGain(options)); }

  // The audio thread: writes `out.size()` mono frames.
  void Mix(std::span<float> out);
  // The audio thread (and tests): voices sounding now.
  std::size_t BusyVoices() const;

 private:
  struct Command {
    enum class Kind : std::uint8_t { Play, StopLoop, StopAll, Gain } What = Kind::StopAll;
    std::size_t Clip = 0;
    float Gain = 0;
  };
  struct Voice {
    const sound::Clip* Playing = nullptr;  // nullptr: free
    std::size_t Index = 0, Position = 0;
    float Gain = 0;
    std::size_t FadeLeft = 0;  // frames of the fade-out left; 0: not stopping
    std::uint64_t Started = 0;
  };

  void Take(const Command& c);
  void Start(std::size_t clip, float gain);
  static void Stop(Voice& v) {
    if (v.Playing && v.FadeLeft == 0) v.FadeLeft = kStopFrames;
  }
  static void MixVoice(Voice& v, std::span<float> out);

  std::span<const Clip> clips_;
  SpscQueue<Command, 256> commands_;
  std::array<Voice, kVoices> voices_{};
  std::uint64_t started_ = 0;
  float master_ = 1.0f;
};

// The soft guard against clipping: the identity up to the knee, then a curve that meets
// full scale only at infinity.
float GuardClipping(float x);

}  // namespace sound
