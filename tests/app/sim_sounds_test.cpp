// brixa-sim's `sounds`: from that line on every sound event of the game prints as
// `SOUND NAME`, in its place among the other lines; before it, nothing.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/sim_script.h"

namespace {

TEST(SimSounds, EventsPrintOnlyAfterTheCommandAndInTheirPlace) {
  std::ostringstream out, err;
  auto owned = std::make_unique<ui::headless::HeadlessPlatform>();
  ui::Platform& platform = *owned;  // the game's platform, as the game logic calls it
  sim::Runner runner(out, err, std::move(owned));
  int line = 0;
  ASSERT_EQ(runner.RunLine(++line, "menu Kim 1"), 0);
  ASSERT_EQ(runner.RunLine(++line, "start"), 0);
  out.str({});
  ASSERT_EQ(runner.RunLine(++line, "get Energy"), 0);
  const std::string energy = out.str();
  ASSERT_TRUE(energy.starts_with("Energy ")) << energy;
  platform.PlaySound(ui::Sound::PistolShot);  // not asked for yet
  EXPECT_EQ(out.str(), energy);

  ASSERT_EQ(runner.RunLine(++line, "sounds"), 0);
  platform.PlaySound(ui::Sound::Jump);
  ASSERT_EQ(runner.RunLine(++line, "get Energy"), 0);
  platform.PlaySound(ui::Sound::FuseStart);
  platform.PlaySound(ui::Sound::LevelCompleted);
  ASSERT_EQ(runner.RunLine(++line, "expect SOUND LevelCompleted"), 0);
  EXPECT_EQ(out.str(), energy + "SOUND Jump\n" + energy + "SOUND FuseStart\nSOUND LevelCompleted\n");
  EXPECT_EQ(runner.Finish(), 0) << err.str();
}

TEST(SimSounds, TheCommandTakesNoArgument) {
  std::ostringstream out, err;
  sim::Runner runner(out, err);
  EXPECT_EQ(runner.RunLine(1, "sounds on"), 2);
  EXPECT_NE(err.str().find("sounds takes 0 argument(s)"), std::string::npos) << err.str();
}

}  // namespace
