#pragma once
// The player's sound settings, as the settings file keeps them.

namespace sound {

struct SoundOptions {
  int Volume = 80;  // 0..100
  bool Mute = false;
};

// The mixer's master gain for the settings: the volume squared, so that the steps of the
// slider sound even to the ear; 0 when muted.
inline float MasterGain(const SoundOptions& o) {
  if (o.Mute || o.Volume <= 0) return 0.0f;
  const float v = static_cast<float>(o.Volume > 100 ? 100 : o.Volume) / 100.0f;
  return v * v;
}

}  // namespace sound
