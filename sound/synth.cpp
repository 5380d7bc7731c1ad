#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace sound {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// The seam of a loop: its last part fades into its first.
constexpr float kLoopSeam = 0.05f;
// One-shots begin and end with a short fade, so that no step is heard at either end.
constexpr float kEdgeFade = 0.003f;

std::size_t Samples(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * kSampleRate); }

// The attack-decay-sustain level at time t of the gate, and the release after it.
float EnvelopeAt(const Envelope& e, float gate, float t) {
  auto held = [&e](float u) {
    if (u < e.Attack) return u / e.Attack;
    u -= e.Attack;
    if (u < e.Decay) return 1 - (1 - e.Sustain) * u / e.Decay;
    return e.Sustain;
  };
  if (t < gate) return held(t);
  if (e.Release <= 0) return 0.0f;
  return std::max(0.0f, held(gate) * (1 - (t - gate) / e.Release));
}

float Oscillator(Wave shape, float phase, float duty) {
  switch (shape) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Square: return (phase < duty ? 1.0f : -1.0f) - (2 * duty - 1);  // pulses stay free of DC
    case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw: return 2 * phase - 1;
    case Wave::Noise: break;
  }
  return 0;
}

// A small deterministic generator: the same noise on every run, so tests and pictures repeat.
struct Noise {
  std::uint32_t State;
  float Next() {
    State = State * 1664525u + 1013904223u;
    return static_cast<float>(State >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
};

// A one-pole low-pass; its complement is the high-pass.
struct OnePole {
  float Coefficient = 1, State = 0;
  explicit OnePole(float cutoff) {
    if (cutoff > 0) Coefficient = 1 - std::exp(-kTwoPi * cutoff / kSampleRate);
  }
  float operator()(float x) { return State += Coefficient * (x - State); }
};

void AddLayer(const Layer& layer, std::uint32_t seed, std::vector<float>& out) {
  const std::size_t begin = Samples(layer.Start);
  const std::size_t count = Samples(layer.Length + layer.Env.Release);
  if (out.size() < begin + count) out.resize(begin + count, 0.0f);
  Noise noise{seed * 2654435761u + 12345u};
  // Two poles each way (12 dB an octave): one alone leaves a dark noise still hissing.
  OnePole lowPass[2]{OnePole(layer.LowPass), OnePole(layer.LowPass)};
  OnePole highPassBase[2]{OnePole(layer.HighPass), OnePole(layer.HighPass)};
  const bool highPass = layer.HighPass > 0;
  float phase = 0, held = noise.Next();
  // The sweep is exponential: the same factor every sample until the length is over.
  const std::size_t sweep = Samples(layer.Length);
  const double step = sweep > 0 ? std::pow(double(layer.ToHz) / layer.FromHz, 1.0 / double(sweep)) : 1.0;
  double sweptHz = layer.FromHz;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    float hz = static_cast<float>(sweptHz);
    if (i < sweep) sweptHz *= step;
    if (layer.Vibrato > 0) hz *= 1 + layer.Vibrato * std::sin(kTwoPi * 6 * t);
    phase += hz / kSampleRate;
    const bool wrapped = phase >= 1;
    if (wrapped) phase -= std::floor(phase);
    float x;
    if (layer.Shape == Wave::Noise) {
      // Held between steps at the layer's rate: a lower rate is a darker, grainier noise.
      if (wrapped || hz >= kSampleRate) held = noise.Next();
      x = held;
    } else {
      x = Oscillator(layer.Shape, phase, layer.Duty);
    }
    if (layer.LowPass > 0) x = lowPass[1](lowPass[0](x));
    if (highPass) {
      x -= highPassBase[0](x);
      x -= highPassBase[1](x);
    }
    out[begin + i] += layer.Gain * EnvelopeAt(layer.Env, layer.Length, t) * x;
  }
}

void RemoveDc(std::vector<float>& s) {
  // A gentle blocker first (what a sweep leaves behind), then whatever mean remains.
  float previous = 0, y = 0;
  for (float& x : s) {
    y = x - previous + 0.999f * y;
    previous = x;
    x = y;
  }
  double sum = 0;
  for (float x : s) sum += x;
  const float mean = s.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(s.size()));
  for (float& x : s) x -= mean;
}

// Fades both ends in and out; the mean the fades leave is taken out in the same shape, so
// that the ends stay at zero and the whole stays free of DC.
void FadeEdges(std::vector<float>& s) {
  const std::size_t n = std::min(Samples(kEdgeFade), s.size() / 2);
  std::vector<float> shape(s.size(), 1.0f);
  for (std::size_t i = 0; i < n; ++i) shape[i] = shape[s.size() - 1 - i] = static_cast<float>(i) / static_cast<float>(n);
  double sum = 0, weight = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i] *= shape[i];
    sum += s[i];
    weight += shape[i];
  }
  const float mean = weight > 0 ? static_cast<float>(sum / weight) : 0.0f;
  for (std::size_t i = 0; i < s.size(); ++i) s[i] -= mean * shape[i];
}

// The rendered tail beyond the loop's length is faded into its beginning: the last sample of
// the loop is then followed, when it wraps, by the very sample that followed it in the render.
void CloseLoop(std::vector<float>& s, std::size_t length) {
  const std::size_t seam = std::min(Samples(kLoopSeam), s.size() - std::min(s.size(), length));
  for (std::size_t i = 0; i < seam; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(seam);
    s[i] = s[i] * g + s[length + i] * (1 - g);
  }
  s.resize(length);
}

}  // namespace

float LoudestRms(std::span<const float> samples) {
  const std::size_t window = std::min(samples.size(), Samples(0.05f));
  if (window == 0) return 0;
  double sum = 0, best = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += double(samples[i]) * samples[i];
    if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
    if (i + 1 >= window) best = std::max(best, sum);
  }
  return static_cast<float>(std::sqrt(std::max(0.0, best) / static_cast<double>(window)));
}

std::vector<float> Render(const Recipe& recipe) {
  std::vector<float> s;
  std::uint32_t seed = 1;
  for (const Layer& layer : recipe.Layers) AddLayer(layer, seed++, s);
  const std::size_t loop = Samples(recipe.LoopLength);
  if (loop > 0) {
    s.resize(std::max(s.size(), loop + Samples(kLoopSeam)), 0.0f);
    RemoveDc(s);
    CloseLoop(s, loop);
    // Removing the mean of the closed loop is a constant shift: the seam stays smooth.
    double sum = 0;
    for (float x : s) sum += x;
    for (float& x : s) x -= static_cast<float>(sum / static_cast<double>(s.size()));
  } else {
    RemoveDc(s);
    FadeEdges(s);
  }
  // Even loudness, within limits: a quiet recipe is not raised into noise, and no peak is
  // allowed past the limit whatever its loudness.
  const float rms = LoudestRms(s);
  float gain = rms > 0 ? std::clamp(kTargetRms / rms, 0.05f, 20.0f) : 1.0f;
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::abs(x));
  if (peak * gain > kPeakLimit) gain = kPeakLimit / peak;
  for (float& x : s) x *= gain;
  return s;
}

}  // namespace sound
