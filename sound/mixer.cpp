/*
 * Runs the mixer on the audio thread. Each Mix first drains the queued commands. It then sums
 * every playing voice into the zeroed buffer and passes each sample, scaled by the master gain,
 * through the soft guard. The game-thread calls only push commands, so voices and gain change only
 * inside Mix.
 */
#include "sound/mixer.h"

#include <algorithm>
#include <cmath>

namespace sound {

// For example, 1.0 lies 0.2 above the knee, so tanh(1) ≈ 0.762 gives 0.8 + 0.2 × 0.762 ≈ 0.952.
float GuardClipping(float x) {
  const float a = std::abs(x);
  if (a <= Mixer::kKnee) return x;
  constexpr float room = 1.0f - Mixer::kKnee;
  // tanh has slope 1 at 0, so the curve joins the straight part without a kink.
  const float bent = Mixer::kKnee + room * std::tanh((a - Mixer::kKnee) / room);
  return std::copysign(bent, x);
}

Mixer::Mixer(std::span<const Clip> clips) : clips_(clips) {}

bool Mixer::Play(std::size_t clip, float gain) { return commands_.Push({Command::Kind::Play, clip, gain}); }
bool Mixer::StopLoop(std::size_t clip) { return commands_.Push({Command::Kind::StopLoop, clip, 0}); }
bool Mixer::StopAll() { return commands_.Push({Command::Kind::StopAll, 0, 0}); }
bool Mixer::SetMasterGain(float gain) { return commands_.Push({Command::Kind::Gain, 0, gain}); }

void Mixer::Take(const Command& c) {
  switch (c.What) {
    case Command::Kind::Play: Start(c.Clip, c.Gain); break;
    case Command::Kind::StopLoop:
      for (Voice& v : voices_)
        if (v.Playing && v.Playing->Loop && v.Index == c.Clip) Stop(v);
      break;
    case Command::Kind::StopAll:
      for (Voice& v : voices_) Stop(v);
      break;
    // A negative gain counts as silence.
    case Command::Kind::Gain: master_ = std::max(0.0f, c.Gain); break;
  }
}

void Mixer::Start(std::size_t clip, float gain) {
  // MixVoice indexes the samples without checks, so an empty clip never gets a voice.
  if (clip >= clips_.size() || clips_[clip].Samples.empty()) return;
  // A free voice; else the oldest one-shot gives way. Loops are never cut off: they stop
  // only when their end event comes.
  Voice* chosen = nullptr;
  for (Voice& v : voices_)
    if (!v.Playing) {
      chosen = &v;
      break;
    }
  if (!chosen)
    for (Voice& v : voices_)
      if (!v.Playing->Loop && (!chosen || v.Started < chosen->Started)) chosen = &v;
  // This is reached only when all 16 voices loop; the new sound is dropped.
  if (!chosen) return;
  *chosen = Voice{&clips_[clip], clip, 0, gain, 0, ++started_};
}

void Mixer::MixVoice(Voice& v, std::span<float> out) {
  const std::vector<float>& s = v.Playing->Samples;
  for (float& o : out) {
    float g = v.Gain;
    if (v.FadeLeft > 0) {
      g *= static_cast<float>(v.FadeLeft) / kStopFrames;
      // With 240 fade frames the factor runs from 240/240 down to 2/240 over 239 frames; the frame
      // that would take 1/240 frees the voice instead.
      if (--v.FadeLeft == 0) {
        v.Playing = nullptr;
        return;
      }
    }
    o += g * s[v.Position];
    if (++v.Position == s.size()) {
      if (!v.Playing->Loop) {
        v.Playing = nullptr;
        return;
      }
      v.Position = 0;
    }
  }
}

void Mixer::Mix(std::span<float> out) {
  Command c;
  while (commands_.Pop(c)) Take(c);
  std::fill(out.begin(), out.end(), 0.0f);
  for (Voice& v : voices_)
    if (v.Playing) MixVoice(v, out);
  for (float& o : out) o = GuardClipping(o * master_);
}

std::size_t Mixer::BusyVoices() const {
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.Playing; }));
}

}  // namespace sound
