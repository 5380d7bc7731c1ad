// Every sound of the game as it is rendered at start: its length, no clipping, no DC, an even
// loudness, seamless loops, and a spectral centre in a band of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "sound/bank.h"
#include "sound/recipes.h"
#include "sound/synth.h"
#include "spectrum.h"

namespace {

using S = ui::Sound;

struct Expected {
  S Sound;
  float MinSeconds, MaxSeconds;
  double CentreLow, CentreHigh;  // Hz
};

// What each sound is: shots short and sharp (the rifle brightest, the silenced uzi dull),
// explosions long and deep, pickups bright, the loops a second long.
constexpr Expected kExpected[] = {
    {S::PistolShot, 0.05f, 0.15f, 5500, 9500},
    {S::UziShot, 0.03f, 0.08f, 1700, 3000},
    {S::RifleShot, 0.1f, 0.25f, 10000, 16000},
    {S::RocketLaunch, 0.3f, 0.6f, 2200, 3800},
    {S::FlameStart, 1.0f, 1.0f, 1400, 2400},
    {S::FlameStop, 0.1f, 0.25f, 1400, 2400},
    {S::RocketStrike, 0.5f, 1.0f, 500, 1000},
    {S::BulletStopped, 0.1f, 0.2f, 2200, 3600},
    {S::AlienHit, 0.05f, 0.15f, 900, 1600},
    {S::AlienDestroyed, 0.25f, 0.5f, 1250, 2100},
    {S::EnemyShot, 0.1f, 0.2f, 2600, 4400},
    {S::HeroineHurt, 0.2f, 0.4f, 450, 850},
    {S::HeroineDefeated, 1.0f, 1.6f, 350, 700},
    {S::Jump, 0.1f, 0.2f, 1250, 2100},
    {S::Landing, 0.04f, 0.12f, 100, 250},
    {S::PickupWeapon, 0.2f, 0.4f, 2600, 4300},
    {S::PickupMedipack, 0.25f, 0.45f, 1600, 2700},
    {S::PickupKey, 0.3f, 0.5f, 1900, 3300},
    {S::PickupFlashlight, 0.25f, 0.4f, 2900, 4900},
    {S::MedipackUsed, 0.5f, 0.8f, 1100, 1800},
    {S::ItemSelected, 0.02f, 0.05f, 1900, 3300},
    {S::SwitchPressed, 0.06f, 0.12f, 8000, 13000},
    {S::FloorMoving, 0.4f, 0.7f, 180, 350},
    {S::GateMoving, 0.45f, 0.8f, 680, 1200},
    {S::GateOpened, 0.35f, 0.6f, 1000, 1800},
    {S::BarrelBreaking, 0.25f, 0.5f, 10000, 16000},
    {S::FuseStart, 1.0f, 1.0f, 8500, 14000},
    {S::FuseStop, 0.15f, 0.35f, 7000, 12000},
    {S::Dynamite, 0.9f, 1.5f, 330, 600},
    {S::EggHit, 0.05f, 0.12f, 1300, 2200},
    {S::GalleryClock, 0.02f, 0.05f, 5300, 9000},
    {S::Beam, 0.6f, 1.0f, 950, 1600},
    {S::BossDestroyed, 1.2f, 2.0f, 700, 1200},
    {S::LevelCompleted, 0.6f, 1.0f, 2000, 3500},
    {S::TrainingMessage, 0.35f, 0.6f, 850, 1450},
};

const sound::Bank& TheBank() {
  static const sound::Bank bank = sound::RenderBank();
  return bank;
}

std::string NameOf(S s) { return std::string(ui::SoundName(s)); }

TEST(SoundRecipes, OneRowPerSoundInTheEnumsOrderAndEveryLoopHasItsEnd) {
  for (std::size_t i = 0; i < ui::kSoundCount; ++i) {
    const S s = static_cast<S>(i);
    EXPECT_EQ(sound::RecipeOf(s).Sound, s) << NameOf(s);
    EXPECT_EQ(kExpected[i].Sound, s) << "the expectations' table is out of order at " << NameOf(s);
    if (sound::RecipeOf(s).Synth.LoopLength > 0) {
      const bool ended = std::ranges::any_of(kExpected, [s](const Expected& e) { return sound::RecipeOf(e.Sound).EndsLoop == s; });
      EXPECT_TRUE(ended) << NameOf(s) << " loops and nothing ends it";
    }
  }
}

TEST(SoundSynthesis, EachSoundHasItsLengthNoClippingNoDcAnEvenLoudnessAndItsCentre) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(NameOf(e.Sound));
    const std::vector<float>& s = TheBank()[static_cast<std::size_t>(e.Sound)].Samples;
    const float seconds = static_cast<float>(s.size()) / sound::kSampleRate;
    EXPECT_GE(seconds, e.MinSeconds);
    EXPECT_LE(seconds, e.MaxSeconds);

    const float peak = std::ranges::max(s, {}, [](float x) { return std::abs(x); });
    EXPECT_LE(std::abs(peak), sound::kPeakLimit + 1e-4f);
    const double mean = std::accumulate(s.begin(), s.end(), 0.0) / double(s.size());
    EXPECT_LT(std::abs(mean), 1e-3);

    // Sounds whose peak held them back may be somewhat quieter, never louder.
    const float loudness = sound::LoudestRms(s);
    EXPECT_LE(loudness, sound::kTargetRms * 1.01f);
    EXPECT_GE(loudness, sound::kTargetRms * 0.7f);

    const double centre = sound_test::SpectralCentre(s, sound::kSampleRate);
    EXPECT_GE(centre, e.CentreLow);
    EXPECT_LE(centre, e.CentreHigh);
  }
}

// A player tells two sounds apart by their colour or their length: no two are alike in both.
TEST(SoundSynthesis, NoTwoSoundsAlikeInBothCentreAndLength) {
  std::vector<double> centre;
  for (const sound::Clip& c : TheBank()) centre.push_back(sound_test::SpectralCentre(c.Samples, sound::kSampleRate));
  for (std::size_t a = 0; a < ui::kSoundCount; ++a)
    for (std::size_t b = a + 1; b < ui::kSoundCount; ++b) {
      const double colour = std::max(centre[a], centre[b]) / std::min(centre[a], centre[b]);
      const double la = double(TheBank()[a].Samples.size()), lb = double(TheBank()[b].Samples.size());
      const double length = std::max(la, lb) / std::min(la, lb);
      EXPECT_TRUE(colour > 1.12 || length > 1.25)
          << ui::kSoundNames[a] << " and " << ui::kSoundNames[b] << ": centres " << centre[a] << " and " << centre[b]
          << " Hz, lengths " << la << " and " << lb;
    }
}

// A loop's seam is no bigger a step than the loop takes anywhere inside, and one-shots start
// and end at silence, so that neither clicks.
TEST(SoundSynthesis, LoopsAreSeamlessAndOneShotsBeginAndEndInSilence) {
  for (std::size_t i = 0; i < ui::kSoundCount; ++i) {
    SCOPED_TRACE(std::string(ui::kSoundNames[i]));
    const sound::Clip& c = TheBank()[i];
    const std::vector<float>& s = c.Samples;
    if (c.Loop) {
      float largest = 0;
      for (std::size_t k = 1; k < s.size(); ++k) largest = std::max(largest, std::abs(s[k] - s[k - 1]));
      EXPECT_LE(std::abs(s.front() - s.back()), largest);
    } else {
      EXPECT_NEAR(s.front(), 0.0f, 1e-3f);
      EXPECT_NEAR(s.back(), 0.0f, 1e-3f);
    }
  }
}

TEST(SoundSynthesis, TheSameSoundsOnEveryRun) {
  const sound::Bank again = sound::RenderBank();
  for (std::size_t i = 0; i < ui::kSoundCount; ++i) EXPECT_EQ(again[i].Samples, TheBank()[i].Samples) << ui::kSoundNames[i];
}

}  // namespace
