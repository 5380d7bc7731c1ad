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

// Runs an end-to-end script of tests/e2e on a copy of its save file and returns what the
// platform was told to play.
struct Played {
  std::vector<Sound> Heard;
  std::ostringstream Out, Err;
  std::unique_ptr<sim::Runner> Runner;  // last: it goes first, before what it writes to
};
std::unique_ptr<Played> Play(const testsupport::TempFolder& folder, const char* scriptName) {
  const std::filesystem::path e2e = BRIXA_E2E_DIR;
  std::filesystem::copy_file(e2e / "data" / "every_level.dat", folder.path() / "Brixa.dat");
  std::ifstream file(e2e / scriptName);
  std::stringstream script;
  script << "savefile " << (folder.path() / "Brixa.dat").string() << '\n';
  std::string line;
  while (std::getline(file, line))
    if (line.rfind("savefile ", 0) != 0) script << line << '\n';

  auto played = std::make_unique<Played>();
  played->Runner = std::make_unique<sim::Runner>(played->Out, played->Err,
                                                 std::make_unique<HearingPlatform>(played->Heard));
  EXPECT_EQ(played->Runner->Run(script), 0) << played->Err.str();
  return played;
}

TEST(SoundEvents, LevelOnePlayedByKeys) {
  testsupport::TempFolder folder("brixa-sounds");
  const auto played = Play(folder, "levels_play_1.sim");
  const std::vector<Sound>& heard = played->Heard;
  const game::TFormBrixa& game = *played->Runner->Game();
  ASSERT_EQ(game.CurrentLevel, 2);
  SCOPED_TRACE(Names(heard));

  // A shot for every bullet really fired: the press that only arms the pistol is silent.
  EXPECT_EQ(Count(heard, Sound::PistolShot), 120 - game.Weapons.AmmoPistol);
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

// The fuse is a loop: it starts once with the level, stops when it is out, and the dynamite
// follows before the question.
TEST(SoundEvents, LevelFourFuseBurnsOut) {
  testsupport::TempFolder folder("brixa-sounds");
  const auto played = Play(folder, "devices_fuse.sim");
  std::vector<Sound> fuse;
  for (Sound s : played->Heard)
    if (s == Sound::FuseStart || s == Sound::FuseStop || s == Sound::Dynamite || s == Sound::HeroineDefeated)
      fuse.push_back(s);
  const std::vector<Sound> expected{Sound::FuseStart, Sound::FuseStop, Sound::Dynamite, Sound::HeroineDefeated};
  EXPECT_EQ(Names(fuse), Names(expected));
}

}  // namespace
