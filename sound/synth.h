#pragma once
// A small synthesizer: a sound is a few layers, each an oscillator or noise with a pitch
// sweep, an attack-decay-sustain-release envelope and a one-pole low- and high-pass filter,
// mixed and then brought to an even loudness. Sounds are rendered once, at start, into mono
// float samples.

#include <cstddef>
#include <span>
#include <vector>

namespace sound {

inline constexpr int kSampleRate = 48000;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Times in seconds; Sustain is a level (0..1) held from the end of the decay until the
// layer's length is over, when the release begins.
struct Envelope {
  float Attack = 0.002f;
  float Decay = 0.0f;
  float Sustain = 1.0f;
  float Release = 0.01f;
};

struct Layer {
  Wave Shape = Wave::Sine;
  float Start = 0;    // seconds after the sound's beginning
  float Length = 0;   // seconds until the release begins
  float FromHz = 440, ToHz = 440;  // an exponential sweep over Length; noise: the sample-and-hold rate
  float Gain = 1;
  Envelope Env;
  float Duty = 0.5f;  // the square's high part of a cycle (a pulse when not one half)
  float LowPass = 0;  // cutoff in Hz; 0: open
  float HighPass = 0; // cutoff in Hz; 0: open
  float Vibrato = 0;  // depth as a fraction of the pitch, at 6 Hz
};

struct Recipe {
  std::span<const Layer> Layers;
  // A loop is rendered this long and played over and over, its end faded into its start so
  // that the seam cannot be heard. 0: a one-shot, as long as its last layer's release.
  float LoopLength = 0;
};

// The samples of a recipe, free of DC, with its loudest 50 ms at a common loudness and its
// peak below full scale.
std::vector<float> Render(const Recipe& recipe);

// The loudness measure the sounds are evened out by: the greatest RMS over windows of 50 ms.
float LoudestRms(std::span<const float> samples);

inline constexpr float kTargetRms = 0.22f;
inline constexpr float kPeakLimit = 0.89f;  // about -1 dB full scale

}  // namespace sound
