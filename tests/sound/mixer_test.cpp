// The mixer's output for clips of known samples: voices summed, the soft guard against
// clipping, loops that run on until stopped and then fade, the oldest one-shot giving way
// when all voices are busy, and the master gain of the player's settings.

#include <gtest/gtest.h>

#include <vector>

#include "sound/mixer.h"

namespace {

using sound::Clip;
using sound::Mixer;

Clip Constant(float value, std::size_t frames, bool loop = false) { return Clip{std::vector<float>(frames, value), loop}; }

std::vector<float> Mix(Mixer& m, std::size_t frames) {
  std::vector<float> out(frames, 123.0f);  // garbage the mixer must overwrite
  m.Mix(out);
  return out;
}

TEST(Mixer, SumsItsVoicesAndEndsEachOneShotWithItsClip) {
  const std::vector<Clip> clips{Constant(0.1f, 4), Constant(0.25f, 2), Clip{{0.5f, -0.5f, 0.25f}, false}};
  Mixer m(clips);
  EXPECT_EQ(Mix(m, 3), std::vector<float>(3, 0.0f)) << "silence before anything plays";
  m.Play(0);
  m.Play(1);
  m.Play(2, 0.5f);
  const std::vector<float> out = Mix(m, 6);
  const std::vector<float> expected{0.1f + 0.25f + 0.25f, 0.1f + 0.25f - 0.25f, 0.1f + 0.125f, 0.1f, 0, 0};
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << "frame " << i;
  EXPECT_EQ(m.BusyVoices(), 0u);
}

TEST(Mixer, AOneShotGoesOnAcrossBuffers) {
  const std::vector<Clip> clips{Clip{{0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, false}};
  Mixer m(clips);
  m.Play(0);
  EXPECT_EQ(Mix(m, 2), (std::vector<float>{0.1f, 0.2f}));
  EXPECT_EQ(Mix(m, 2), (std::vector<float>{0.3f, 0.4f}));
  EXPECT_EQ(Mix(m, 2), (std::vector<float>{0.5f, 0.0f}));
}

TEST(Mixer, TheSumBendsSoftlyAboveTheKneeAndNeverReachesFullScale) {
  struct Case {
    float In, Low, High;
  };
  const Case cases[] = {
      {0.5f, 0.5f, 0.5f}, {-0.8f, -0.8f, -0.8f},  // below the knee: untouched
      {0.9f, 0.85f, 0.9f}, {-0.9f, -0.9f, -0.85f}, {3.0f, 0.99f, 1.0f}, {-16.0f, -1.0f, -0.99f},
  };
  for (const Case& c : cases) {
    const float out = sound::GuardClipping(c.In);
    EXPECT_GE(out, c.Low) << c.In;
    EXPECT_LE(out, c.High) << c.In;
  }
  // Sixteen voices at full scale stay inside.
  const std::vector<Clip> clips{Constant(0.89f, 64)};
  Mixer m(clips);
  for (int i = 0; i < 16; ++i) m.Play(0);
  for (float x : Mix(m, 64)) {
    EXPECT_LE(x, 1.0f);
    EXPECT_GT(x, 0.99f);
  }
}

TEST(Mixer, ALoopRunsOnUntilStoppedThenFadesOutWithoutAStep) {
  const std::vector<Clip> clips{Clip{{0.1f, 0.2f, 0.3f}, true}, Constant(0.05f, 10000)};
  Mixer m(clips);
  m.Play(0);
  EXPECT_EQ(Mix(m, 7), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
  m.StopLoop(1);  // not a loop: nothing stops
  m.Play(1);
  m.StopLoop(0);
  const std::vector<float> out = Mix(m, Mixer::kStopFrames + 10);
  for (std::size_t i = 1; i < out.size(); ++i) EXPECT_LE(std::abs(out[i] - out[i - 1]), 0.3f + 1e-6f) << i;
  for (std::size_t i = Mixer::kStopFrames; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], 0.05f) << "only the one-shot left";
  EXPECT_EQ(m.BusyVoices(), 1u);
}

TEST(Mixer, StopAllFadesEveryVoice) {
  const std::vector<Clip> clips{Constant(0.1f, 1, true), Constant(0.1f, 100000)};
  Mixer m(clips);
  m.Play(0);
  m.Play(1);
  m.StopAll();
  Mix(m, Mixer::kStopFrames);
  EXPECT_EQ(m.BusyVoices(), 0u);
}

TEST(Mixer, WhenAllVoicesAreBusyTheOldestOneShotGivesWayAndLoopsStay) {
  // Clip i is a one-shot of the value i/1000; clip 0 a loop of 0.5.
  std::vector<Clip> clips{Constant(0.5f, 8, true)};
  for (int i = 1; i <= 20; ++i) clips.push_back(Constant(float(i) / 1000, 1000));
  Mixer m(clips);
  m.Play(0);  // the oldest voice of all, but a loop
  for (std::size_t i = 1; i < Mixer::kVoices; ++i) m.Play(i);
  Mix(m, 1);
  ASSERT_EQ(m.BusyVoices(), Mixer::kVoices);
  const float before = Mix(m, 1)[0];
  m.Play(20);  // takes the voice of clip 1, the oldest one-shot
  m.Play(19);  // then clip 2's
  const float after = Mix(m, 1)[0];
  EXPECT_NEAR(after - before, (20 + 19 - 1 - 2) / 1000.0f, 1e-5f);
  EXPECT_EQ(m.BusyVoices(), Mixer::kVoices);
}

TEST(Mixer, TheMasterGainFollowsTheSettings) {
  struct Case {
    sound::SoundOptions Options;
    float Gain;
  };
  const Case cases[] = {{{100, false}, 1.0f}, {{50, false}, 0.25f}, {{0, false}, 0.0f}, {{100, true}, 0.0f}, {{150, false}, 1.0f}};
  const std::vector<Clip> clips{Constant(0.5f, 1, true)};
  Mixer m(clips);
  m.Play(0);
  for (const Case& c : cases) {
    m.Apply(c.Options);
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.5f * c.Gain) << c.Options.Volume << (c.Options.Mute ? " muted" : "");
  }
}

TEST(Mixer, UnknownAndEmptyClipsPlayNothing) {
  const std::vector<Clip> clips{Clip{}};
  Mixer m(clips);
  m.Play(0);
  m.Play(7);
  EXPECT_EQ(Mix(m, 2), std::vector<float>(2, 0.0f));
  EXPECT_EQ(m.BusyVoices(), 0u);
}

}  // namespace
