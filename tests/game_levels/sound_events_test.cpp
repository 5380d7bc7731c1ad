// The sounds a player hears while playing level 1 by keys, in the order the platform is
// told: the key script of tests/e2e/levels_play_1.sim, started through the menu, on a
// platform that writes down every sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim_script.h"
#include "game/brixa_form.h"
#include "support/temp_folder.h"
#include "ui/headless/headless_platform.h"
#include "ui/sound.h"

namespace {

using ui::Sound;

class HearingPlatform : public ui::headless::HeadlessPlatform {
 public:
  explicit HearingPlatform(std::vector<Sound>& heard) : heard_(heard) {}
  void PlaySound(Sound s) override { heard_.push_back(s); }

 private:
  std::vector<Sound>& heard_;
};

std::string Names(const std::vector<Sound>& sounds) {
  std::string text;
  for (Sound s : sounds) (text += ui::SoundName(s)) += ' ';
  return text;
}

long Count(const std::vector<Sound>& heard, Sound s) { return std::count(heard.begin(), heard.end(), s); }

std::size_t First(const std::vector<Sound>& heard, Sound s) {
  return static_cast<std::size_t>(std::find(heard.begin(), heard.end(), s) - heard.begin());
}

TEST(SoundEvents, LevelOnePlayedByKeys) {
  testsupport::TempFolder folder("brixa-sounds");
  const std::filesystem::path e2e = BRIXA_E2E_DIR;
  std::filesystem::copy_file(e2e / "data" / "every_level.dat", folder.path() / "Brixa.dat");
  std::ifstream file(e2e / "levels_play_1.sim");
  std::stringstream script;
  script << "savefile " << (folder.path() / "Brixa.dat").string() << '\n';
  std::string line;
  while (std::getline(file, line))
    if (line.rfind("savefile ", 0) != 0) script << line << '\n';

  std::vector<Sound> heard;
  std::ostringstream out, err;
  sim::Runner runner(out, err, std::make_unique<HearingPlatform>(heard));
  ASSERT_EQ(runner.Run(script), 0) << err.str();
  ASSERT_EQ(runner.Game()->CurrentLevel, 2) << out.str();
  SCOPED_TRACE(Names(heard));

  // A shot for every bullet really fired: the press that only arms the pistol is silent.
  EXPECT_EQ(Count(heard, Sound::PistolShot), 120 - runner.Game()->Weapons.AmmoPistol);
  EXPECT_EQ(Count(heard, Sound::AlienDestroyed), 4);
  EXPECT_EQ(Count(heard, Sound::PickupWeapon), 1);  // the pistol on the way
  EXPECT_EQ(Count(heard, Sound::LevelCompleted), 1);
  // Every jump ends in a landing before the next one starts (steps down and the fall at the
  // start land too).
  EXPECT_GE(Count(heard, Sound::Jump), 2);
  for (std::size_t i = 0, jumps = 0, landings = 0; i < heard.size(); ++i) {
    if (heard[i] == Sound::Landing) landings = jumps;
    if (heard[i] != Sound::Jump) continue;
    EXPECT_EQ(landings, jumps) << "jump " << jumps + 1 << " starts in the air";
    ++jumps;
  }
  for (Sound never : {Sound::FlameStart, Sound::FlameStop, Sound::RocketLaunch, Sound::UziShot})
    EXPECT_EQ(Count(heard, never), 0) << ui::SoundName(never);

  // The order a player lives it: a jump, the pistol picked up and chosen, a shot, a hit, an
  // enemy destroyed, the fourth destroyed, the level completed (the script's last presses
  // fire on in level 2).
  const auto last = static_cast<std::size_t>(
      std::find(heard.rbegin(), heard.rend(), Sound::AlienDestroyed).base() - heard.begin() - 1);
  const std::size_t order[] = {First(heard, Sound::Jump), First(heard, Sound::PickupWeapon),
                               First(heard, Sound::ItemSelected), First(heard, Sound::PistolShot),
                               First(heard, Sound::AlienHit), First(heard, Sound::AlienDestroyed),
                               last, First(heard, Sound::LevelCompleted)};
  EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
  EXPECT_LT(order[7], heard.size());
}

}  // namespace
