#pragma once
// The spectral centre of a sound, for telling sounds apart in tests: the magnitude-weighted
// mean frequency of its spectrum, averaged over Hann-windowed frames of 2048 samples.

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <vector>

namespace sound_test {

// An in-place radix-2 transform; the size must be a power of two.
inline void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
        const auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

inline double SpectralCentre(std::span<const float> s, int sampleRate) {
  constexpr std::size_t kFrame = 2048;
  std::vector<double> magnitude(kFrame / 2, 0.0);
  for (std::size_t start = 0; start < std::max<std::size_t>(s.size(), 1); start += kFrame / 2) {
    std::vector<std::complex<double>> frame(kFrame);
    for (std::size_t i = 0; i < kFrame && start + i < s.size(); ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(kFrame - 1));
      frame[i] = hann * s[start + i];
    }
    Fft(frame);
    for (std::size_t k = 0; k < kFrame / 2; ++k) magnitude[k] += std::abs(frame[k]);
  }
  double weighted = 0, total = 0;
  for (std::size_t k = 0; k < kFrame / 2; ++k) {
    weighted += magnitude[k] * double(k) * sampleRate / double(kFrame);
    total += magnitude[k];
  }
  return total > 0 ? weighted / total : 0;
}

}  // namespace sound_test
