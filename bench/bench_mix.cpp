// The cost of the audio callback: one second of 48 kHz audio mixed in buffers of 512 frames
// with all 16 voices busy (the longest sounds of the game, the two loops among them), as
// the fraction of that second one core spends on it. The goal is at most 1 %.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "sound/bank.h"
#include "sound/mixer.h"
#include "sound/synth.h"

namespace {

void BM_MixOneSecondSixteenVoices(benchmark::State& state) {
  const sound::Bank bank = sound::RenderBank();
  constexpr std::size_t kBuffer = 512;
  std::vector<float> out(kBuffer);
  const ui::Sound busy[] = {ui::Sound::FlameStart, ui::Sound::FuseStart, ui::Sound::BossDestroyed,
                            ui::Sound::HeroineDefeated, ui::Sound::Dynamite};
  for (auto _ : state) {
    state.PauseTiming();
    sound::Mixer mixer(bank);
    // The loops stay; the long one-shots are started again whenever voices fall free, so
    // that all sixteen sound for the whole second.
    for (std::size_t v = 0; v < sound::Mixer::kVoices; ++v) mixer.Play(std::size_t(busy[v % std::size(busy)]));
    state.ResumeTiming();
    for (std::size_t done = 0; done < sound::kSampleRate; done += kBuffer) {
      for (std::size_t free = sound::Mixer::kVoices - mixer.BusyVoices(); free > 0; --free)
        mixer.Play(std::size_t(ui::Sound::BossDestroyed));
      mixer.Mix(out);
      benchmark::DoNotOptimize(out.data());
    }
  }
}
BENCHMARK(BM_MixOneSecondSixteenVoices);

// Keeps the processor time of one iteration: the second of sound it made.
class ShareReporter : public benchmark::ConsoleReporter {
 public:
  double SecondNs = 0;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) SecondNs = r.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ShareReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.SecondNs > 0)
    std::printf("mixing one second with 16 voices: %.2f ms, %.3f %% of one core (goal: at most 1 %%)\n",
                reporter.SecondNs / 1e6, reporter.SecondNs / 1e9 * 100);
  benchmark::Shutdown();
  return 0;
}
