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

// The names in order; a run of one sound is written once with its length ("EggHit*59").
std::string Names(const std::vector<Sound>& sounds) {
  std::string text;
  for (std::size_t i = 0, run = 1; i < sounds.size(); i += run) {
    run = 1;
    while (i + run < sounds.size() && sounds[i + run] == sounds[i]) ++run;
    if (!text.empty()) text += ' ';
    text += ui::SoundName(sounds[i]);
    if (run > 1) text += '*' + std::to_string(run);
  }
  return text;
}

long Count(const std::vector<Sound>& heard, Sound s) { return std::count(heard.begin(), heard.end(), s); }

std::size_t First(const std::vector<Sound>& heard, Sound s) {
  return static_cast<std::size_t>(std::find(heard.begin(), heard.end(), s) - heard.begin());
}

// Runs a script on a copy of tests/e2e's save file with every level open and returns what
// the platform was told to play. `script` names one of tests/e2e's scripts (NAME.sim) or is
// the lines themselves.
struct Played {
  std::vector<Sound> Heard;
  std::ostringstream Out, Err;
  std::unique_ptr<sim::Runner> Runner;  // last: it goes first, before what it writes to
};
std::unique_ptr<Played> Play(const testsupport::TempFolder& folder, const std::string& script) {
  const std::filesystem::path e2e = BRIXA_E2E_DIR;
  std::filesystem::copy_file(e2e / "data" / "every_level.dat", folder.path() / "Brixa.dat");
  std::stringstream lines;
  if (script.ends_with(".sim")) lines << std::ifstream(e2e / script).rdbuf();
  else lines << script;
  std::stringstream run;
  run << "savefile " << (folder.path() / "Brixa.dat").string() << '\n';
  std::string line;
  while (std::getline(lines, line))
    if (line.rfind("savefile ", 0) != 0) run << line << '\n';

  auto played = std::make_unique<Played>();
  played->Runner = std::make_unique<sim::Runner>(played->Out, played->Err,
                                                 std::make_unique<HearingPlatform>(played->Heard));
  EXPECT_EQ(played->Runner->Run(run), 0) << played->Err.str();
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

// The devices, the hurts and the jingles a player hears, each at its moment and once: among
// the sounds a scene watches, the order heard.
struct Scene {
  const char* Name;
  std::string Script;  // a script of tests/e2e, or its lines
  std::vector<Sound> Watched;
  const char* Heard;
  const char* Prints = "";  // a line of the script's output that shows the scene took place
};

const Scene kScenes[] = {
    // The fuse is a loop: it starts once with the level, stops when it is out, and the
    // dynamite follows before the question.
    {"level 4's fuse burns out", "devices_fuse.sim",
     {Sound::FuseStart, Sound::FuseStop, Sound::Dynamite, Sound::HeroineDefeated},
     "FuseStart FuseStop Dynamite HeroineDefeated"},
    // Every instruction shown is heard, the two of the welcome each.
    {"the training", "levels_play_0.sim", {Sound::TrainingMessage, Sound::LevelCompleted},
     "TrainingMessage*12 LevelCompleted"},
    // The floor and the gate are heard as they start, not on every step they slide.
    {"level 2's switch and gate", "levels_play_2.sim",
     {Sound::SwitchPressed, Sound::FloorMoving, Sound::PickupKey, Sound::GateOpened, Sound::GateMoving,
      Sound::LevelCompleted},
     "SwitchPressed FloorMoving PickupKey GateOpened GateMoving LevelCompleted"},
    // She shoots from the switch long after the floor has arrived: no second click.
    {"level 3's switch stood on", "levels_play_3.sim", {Sound::SwitchPressed, Sound::FloorMoving},
     "SwitchPressed FloorMoving"},
    // A shot at the target moves the floor: no switch there.
    {"level 6's target and gate", "levels_play_6.sim",
     {Sound::SwitchPressed, Sound::FloorMoving, Sound::GateOpened, Sound::GateMoving},
     "FloorMoving GateOpened GateMoving"},
    {"level 7 leaves the barrel whole", "levels_play_7.sim",
     {Sound::PickupFlashlight, Sound::BarrelBreaking, Sound::GateOpened, Sound::GateMoving},
     "PickupFlashlight GateOpened GateMoving"},
    // A bullet left on the barrel: it breaks once, although it touches the pane on.
    {"level 7's barrel shot",
     "menu Max 1\nstart\nbuild 7\nset Schuss1.Left 400\nset Schuss1.Top 220\ntick 5\n",
     {Sound::BarrelBreaking}, "BarrelBreaking"},
    // The clock is heard in its last five seconds only; at zero the defeat is heard instead.
    {"the gallery's clock runs out", "devices_gallery_lost.sim",
     {Sound::GalleryClock, Sound::HeroineDefeated}, "GalleryClock*5 HeroineDefeated"},
    {"the gallery's clock before its last seconds", "menu Max 1\nstart\nbuild 9\ntick 599\n",
     {Sound::GalleryClock}, ""},
    // The beamed alien is destroyed first, then the boss, then the last beamed one.
    {"level 10's boss", "levels_play_10.sim",
     {Sound::AlienDestroyed, Sound::BossDestroyed, Sound::LevelCompleted},
     "AlienDestroyed BossDestroyed AlienDestroyed LevelCompleted"},
    // Once a tick however many enemies take part: three ticks of touch (5 each), then a tick
    // of touch and an enemy bullet together (5 and 7); a touch that leaves nothing is the
    // defeat alone.
    {"she is hurt",
     "menu Max 1\nstart\ntick 2\nset AlienDirection[1] 0\nset AlienAkteX1.Left 68\n"
     "set AlienAkteX1.Top 408\ntick 3\nset SchussAlienAkteX4.Left 70\nset SchussAlienAkteX4.Top 420\n"
     "set SchussAlienAkteX4.Visible 1\ntick\nget Energy\nset Energy 4\nanswer Yes\ntick\n",
     {Sound::HeroineHurt, Sound::HeroineDefeated}, "HeroineHurt*4 HeroineDefeated", "Energy 173\n"},
};

TEST(SoundEvents, Scenes) {
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.Name);
    testsupport::TempFolder folder("brixa-sounds");
    const auto played = Play(folder, scene.Script);
    std::vector<Sound> watched;
    for (Sound s : played->Heard)
      if (std::find(scene.Watched.begin(), scene.Watched.end(), s) != scene.Watched.end()) watched.push_back(s);
    EXPECT_EQ(Names(watched), scene.Heard);
    EXPECT_NE(played->Out.str().find(scene.Prints), std::string::npos) << played->Out.str();
  }
}

}  // namespace
