// The level devices: sliding floors, key gates, dropped keys, stones that stay solid while
// hidden, the hunting enemy, the flashlight, the barrel, the surfaces, the training's texts
// and the gallery's clicks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game_session.h"

namespace game::testing {
namespace {

// The heroine standing on block `index`: feet one pixel above it, as the fall probe leaves her.
void StandOn(GameSession& s, int index) {
  // StandOn reads the block's current window position, so a block that a device has moved or the
  // scroll has shifted is stood on where it is now.
  TFormBrixa& f = s.F();
  const ui::Sprite& b = *f.Blocks[std::size_t(index)];
  f.ImageBrixa->Left = b.Left;
  // Top is the block's top minus her height minus one, so her feet end one pixel above the block.
  // For example, a block at Top 500 and a height of 100 give 500 - 100 - 1 = 399.
  f.ImageBrixa->Top = b.Top - f.ImageBrixa->Height - 1;
}

// One sliding floor: the level, the action that sets it off, the run of blocks First..Last that
// slide, and the block Anchor whose Left they all end on.
struct FloorCase {
  int Level;
  std::function<void(GameSession&)> Trigger;
  int First, Last, Anchor;
  int Switch;  // the block that turns grey, 0 for none
};

// Each case triggers its trap once and checks the switch. It then ticks until every block of the
// run sits on the anchor's Left, and finally checks that the heroine falls through the floor left
// behind.
TEST(Devices, SlidingFloorsSlideOntoTheirAnchorAndStop) {
  const FloorCase cases[] = {
      {2, [](GameSession& s) { StandOn(s, 61); }, 33, 36, 32, 61},
      {3, [](GameSession& s) { StandOn(s, 42); }, 65, 68, 64, 42},
      // A bullet lying hidden on the target counts as a hit.
      {6, [](GameSession& s) { s.F().Weapons.Shots[5].Image->Left = s.S("Zielscheibe").Left; s.F().Weapons.Shots[5].Image->Top = 410; }, 51, 54, 50, 0},
  };
  for (const FloorCase& c : cases) {
    SCOPED_TRACE(c.Level);
    GameSession s;
    s.Build(c.Level);
    TFormBrixa& f = s.F();
    // The trigger only sets up the scene. The LevelEvents call that follows is what notices it and
    // starts the slide.
    c.Trigger(s);
    f.LevelEvents();
    EXPECT_TRUE(f.Gear.TrapTriggered);
    if (c.Switch) {
      EXPECT_EQ(f.Blocks[std::size_t(c.Switch)]->GetPicture().Source, "GrauerBlock");
    }
    const int anchor = f.Blocks[std::size_t(c.Anchor)]->Left;
    // Dividing by 10 ties the count to a step of ten pixels per tick. With the triggering call,
    // the loop and the final call, LevelEvents runs ticks + 1 times: a gap of 120 pixels gives
    // ticks = 12 and 13 calls, and only the last brings the final block home.
    const int ticks = (f.Blocks[std::size_t(c.Last)]->Left - anchor) / 10;
    for (int t = 1; t < ticks; ++t) f.LevelEvents();
    // Every block moved; the last one not yet home.
    EXPECT_TRUE(f.Gear.TrapTriggered);
    f.LevelEvents();
    for (int j = c.First; j <= c.Last; ++j) EXPECT_EQ(f.Blocks[std::size_t(j)]->Left, anchor) << j;
    if (c.Level != 3) {
      EXPECT_FALSE(f.Gear.TrapTriggered);  // level 3's switch is tested every tick
    }
    // The probes see the blocks where they now are: she falls through the opened floor.
    const ui::Sprite& hole = *f.Blocks[std::size_t(c.Anchor)];
    // After the slide every block of the run stacks on the anchor's 40-pixel column. 41 clears
    // that column by one pixel, and 20 more puts her well inside the span the blocks came from.
    f.ImageBrixa->Left = hole.Left + 41 + 20;
    f.ImageBrixa->Top = hole.Top - f.ImageBrixa->Height - 1;
    EXPECT_GT(f.Brixa.FreeFall(), 0);
  }
}

// One key gate: the blocks First..Last that move once the keyhole is opened, the exact number of
// LevelEvents calls until the gate clears KeyholeOpened, and a check of where the gate ends.
struct GateCase {
  int Level;
  int First, Last;
  int Ticks;                                 // ticks until KeyholeOpened is cleared
  std::function<bool(GameSession&)> Rested;  // the gate's resting place
};

TEST(Devices, KeyGatesOpenAndRest) {
  const GateCase cases[] = {
      {2, 110, 116, 24, [](GameSession& s) { return s.WorldY(*s.F().Blocks[110]) == 870 && s.WorldY(*s.F().Blocks[115]) == 870; }},
      {5, 51, 59, 32, [](GameSession& s) { return s.F().Blocks[51]->Top == 500 && s.F().Blocks[59]->Top == 500; }},
      {6, 116, 122, 28, [](GameSession& s) { return s.F().Blocks[116]->Top == s.F().Blocks[63]->Top + 40; }},
      // The last move of each block is a jump under block 64.
      {7, 66, 69, 16, [](GameSession& s) { return s.F().Blocks[69]->Left == s.F().Blocks[64]->Left && s.F().Blocks[66]->Left == s.F().Blocks[64]->Left; }},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.Level);
    GameSession s;
    s.Build(c.Level);
    TFormBrixa& f = s.F();
    // Setting the flag directly stands for using the key. The loop counts calls until the gate's
    // own code clears it, and the cap of 200 makes a gate that never finishes fail the count
    // instead of hanging.
    f.Gear.KeyholeOpened = true;
    int ticks = 0;
    while (f.Gear.KeyholeOpened && ticks < 200) {
      f.LevelEvents();
      ++ticks;
    }
    EXPECT_EQ(ticks, c.Ticks);
    EXPECT_TRUE(c.Rested(s));
    // Nothing moves once the gate is open.
    const int before = f.Blocks[std::size_t(c.First)]->Top + f.Blocks[std::size_t(c.First)]->Left;
    f.LevelEvents();
    EXPECT_EQ(f.Blocks[std::size_t(c.First)]->Top + f.Blocks[std::size_t(c.First)]->Left, before);
  }
}

// Slot is the enemy's index in Aliens and AlienEnergy. NeedsHidden marks a level whose key drops
// only once the enemy is hidden. A negative KeyLeftFromEnemy means half the enemy's width, worked
// out at run time.
struct DropCase {
  int Level, Slot;
  bool NeedsHidden;
  int KeyLeftFromEnemy, KeyTopFromEnemyBottom;  // relative to the enemy's Left and bottom
};

TEST(Devices, DefeatedEnemiesDropTheKeyOnce) {
  const DropCase cases[] = {
      {5, 1, false, 349 / 2, -48},  // half the height, the inventory picture's 48 pixels
      {6, 1, false, -1, -13},       // -1: half the width
      {7, 2, true, -1, -13},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.Level);
    GameSession s;
    s.Build(c.Level);
    TFormBrixa& f = s.F();
    ui::Sprite& enemy = *f.Foes.Aliens[std::size_t(c.Slot)];
    // Zero energy is what counts as defeated here. After the drop the test expects the energy back
    // at 100, so a later tick no longer sees a defeated enemy.
    f.Foes.AlienEnergy[std::size_t(c.Slot)] = 0;
    if (c.NeedsHidden) {
      // On level 7, a tick with the defeated enemy still shown must not drop the key. Only after
      // it is hidden does the next tick drop it.
      f.LevelEvents();
      EXPECT_FALSE(f.Schlussel1->Visible) << "dropped while the enemy is still shown";
      enemy.Visible = false;
    }
    f.LevelEvents();
    ASSERT_TRUE(f.Schlussel1->Visible);
    EXPECT_EQ(f.Foes.AlienEnergy[std::size_t(c.Slot)], 100);
    if (c.Level == 5) {
      EXPECT_FALSE(enemy.Visible);  // the others were hidden by the hit that defeated them
    }
    // For a negative offset the key is centred on the enemy: a width of 60 gives dx = 30. Level
    // 5's 349 / 2 is 174 by integer division.
    const int dx = c.KeyLeftFromEnemy >= 0 ? c.KeyLeftFromEnemy : enemy.Width / 2;
    EXPECT_EQ(f.Schlussel1->Left, enemy.Left + dx);
    // The vertical offset is measured from the enemy's bottom edge, Top + Height. For example, Top
    // 300, Height 100 and -13 give a key Top of 387.
    EXPECT_EQ(f.Schlussel1->Top, enemy.Top + enemy.Height + c.KeyTopFromEnemyBottom);
  }
}

TEST(Devices, HiddenBlocksStillCarryTheHeroine) {
  struct Row { int Level, Block; };
  for (const Row r : {Row{3, 84}, Row{7, 84}, Row{8, 93}}) {
    SCOPED_TRACE(r.Level);
    GameSession s;
    s.Build(r.Level);
    TFormBrixa& f = s.F();
    // Only Visible is cleared. The block keeps its place and size, and the fall probe must still
    // count it as ground.
    f.Blocks[std::size_t(r.Block)]->Visible = false;
    StandOn(s, r.Block);
    EXPECT_EQ(f.Brixa.FreeFall(), 0);
    EXPECT_FALSE(f.Brixa.Falling);
  }
}

TEST(Devices, Level3StonesInvertEveryTenthTick) {
  GameSession s;
  s.Build(3);
  TFormBrixa& f = s.F();
  // Starting from 0 makes the call of tick t the t-th step of the counter, so the flips expected
  // at ticks 10 and 20 line up with seen[9] and seen[19].
  f.Gear.BlinkCounter = 0;
  std::vector<bool> seen;
  for (int t = 1; t <= 30; ++t) {
    f.LevelEvents();
    seen.push_back(f.Blocks[77]->Visible);
    // Blocks 77 and 90 always show together, while block 91 stays shown on every tick.
    EXPECT_EQ(f.Blocks[77]->Visible, f.Blocks[90]->Visible);
    EXPECT_TRUE(f.Blocks[91]->Visible);
  }
  EXPECT_TRUE(seen[8]);    // tick 9
  EXPECT_FALSE(seen[9]);   // tick 10
  EXPECT_FALSE(seen[18]);  // tick 19
  EXPECT_TRUE(seen[19]);   // tick 20
  // A counter far past the blink period is set back to 0 by a single tick.
  f.Gear.BlinkCounter = 99;
  f.LevelEvents();
  EXPECT_EQ(f.Gear.BlinkCounter, 0);
}

TEST(Devices, Level5EnemyHuntsOnTheFloorAndFleesFromTheLedges) {
  struct Row {
    const char* What;
    int HeroineLeft, HeroineTop, EnemyLeft;
    int Expected;
  };
  // The rows differ only in positions. The expected Left values show a step of 10 pixels per tick,
  // with the enemy held at 830 on the right and 40 on the left.
  const Row rows[] = {
      {"hunts to the right", 600, 358, 300, 310},
      {"hunts to the left", 100, 358, 300, 290},
      {"stops at its right end", 900, 358, 830, 830},
      {"flees, but not past its left end", 1121, 358, 40, 40},
      {"flees from the ledge", 0, 238, 300, 310},
      {"flees beyond x 1120", 1121, 358, 300, 290},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    GameSession s;
    s.Build(5);
    TFormBrixa& f = s.F();
    f.ImageBrixa->Left = r.HeroineLeft;
    f.ImageBrixa->Top = r.HeroineTop;
    f.Foes.Aliens[1]->Left = r.EnemyLeft;
    // Every row gets the same non-zero ammo, so only the positions vary between rows.
    f.Weapons.AmmoFlamethrower = 5;
    f.LevelEvents();
    EXPECT_EQ(f.Foes.Aliens[1]->Left, r.Expected);
  }
}

TEST(Devices, Level5FlamethrowerComesBackWhenEmpty) {
  GameSession s;
  s.Build(5);
  TFormBrixa& f = s.F();
  // The pickup is hidden first, so a visible pickup after a tick can only come from the refill.
  // With 3 rounds left it must stay hidden.
  s.S("Flammenwerfer1").Visible = false;
  f.Weapons.AmmoFlamethrower = 3;
  f.LevelEvents();
  EXPECT_FALSE(s.S("Flammenwerfer1").Visible);
  f.Weapons.AmmoFlamethrower = 0;
  f.LevelEvents();
  EXPECT_TRUE(s.S("Flammenwerfer1").Visible);
}

TEST(Devices, Level7FlashlightShowsTheStonesInFront) {
  struct Row {
    const char* What;
    byte Item;
    int Facing;
    int FeetY;
    bool Block77Shown, Block91Shown;  // 77 lies at 2464, 91 at 528
  };
  const Row rows[] = {
      {"facing right in the cave", kFlashlight, 1, 860, true, false},
      {"facing left in the cave", kFlashlight, 2, 860, false, true},
      {"on the upper floor", kFlashlight, 1, 449, false, false},
      {"another item", kPistol, 1, 860, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.What);
    GameSession s;
    s.Build(7);
    TFormBrixa& f = s.F();
    f.SelectedItem = r.Item;
    f.Brixa.Facing = game::Side(r.Facing);
    // Left 1500 lies between block 91 and block 77, so the facing alone decides which of the two
    // lies in front of her.
    f.ImageBrixa->Left = 1500;
    // Top is derived from the feet's y, so the rows can name heights by where her feet are: 860
    // minus her height puts her feet at 860.
    f.ImageBrixa->Top = r.FeetY - f.ImageBrixa->Height;
    f.LevelEvents();
    EXPECT_EQ(f.Blocks[77]->Visible, r.Block77Shown);
    EXPECT_EQ(f.Blocks[91]->Visible, r.Block91Shown);
  }
}

TEST(Devices, Level7BarrelBreaksOnce) {
  GameSession s;
  s.Build(7);
  TFormBrixa& f = s.F();
  ui::Sprite& barrel = s.S("GlasFass");
  // A first tick without any hit must leave Aliens[1] hidden.
  f.LevelEvents();
  EXPECT_FALSE(f.Foes.Aliens[1]->Visible);
  // Shot 1 placed ten pixels inside the barrel's top-left corner is what the test uses as a hit.
  f.Weapons.Shots[1].Image->Left = barrel.Left + 10;
  f.Weapons.Shots[1].Image->Top = barrel.Top + 10;
  f.LevelEvents();
  EXPECT_TRUE(f.Foes.Aliens[1]->Visible);
  EXPECT_EQ(f.Foes.Aliens[1]->Left, barrel.Left);
  EXPECT_EQ(f.Foes.AlienEnergy[1], 200);
  EXPECT_EQ(f.Foes.AlienDirection[1], 2);
  EXPECT_TRUE(s.S("SprungScheibe").Visible);
  EXPECT_FALSE(s.S("ImageKrallenInDose").Visible);
  // A later hit changes nothing.
  f.Foes.Aliens[1]->Left = 900;
  f.Foes.AlienEnergy[1] = 50;
  f.LevelEvents();
  EXPECT_EQ(f.Foes.Aliens[1]->Left, 900);
  EXPECT_EQ(f.Foes.AlienEnergy[1], 50);
}

TEST(Devices, Level8EggDropsAndStartsAgain) {
  GameSession s;
  s.Build(8);
  TFormBrixa& f = s.F();
  ui::Sprite& egg = s.S("Ei");
  // WorldY adds the vertical scroll position, so the check holds however the level is scrolled.
  const int start = s.WorldY(egg);
  EXPECT_EQ(start, 650);
  int ticks = 0;
  do {
    f.LevelEvents();
    ++ticks;
  } while (s.WorldY(egg) != 650 && ticks < 100);
  EXPECT_EQ(ticks, 14);  // 650 + 14 * 25 = 1000: put back
}

TEST(Devices, SurfacesAnimateOnScreenOnly) {
  GameSession s;
  s.Build(1);
  TFormBrixa& f = s.F();
  ui::Sprite& onScreen = *f.Gear.FireSurfaces[1];
  ui::Sprite& hidden = *f.Gear.FireSurfaces[2];
  // Surface 2 is hidden so the test can show that hidden surfaces keep their picture while visible
  // ones cycle.
  hidden.Visible = false;
  const std::string hiddenBefore = hidden.GetPicture().Source;
  const char* frames[] = {"HalbFeuerBild1", "HalbFeuerBild2", "HalbFeuerBild3"};
  // With FireFrame 1, the six calls must show the three pictures twice in turn, which i % 3 picks.
  // The frame counter therefore wraps after 3.
  f.Gear.FireFrame = 1;
  for (int i = 0; i < 6; ++i) {
    f.Gear.AnimateFire();
    EXPECT_EQ(onScreen.GetPicture().Source, frames[i % 3]) << i;
  }
  EXPECT_EQ(hidden.GetPicture().Source, hiddenBefore);
  f.Gear.FireFrame = 7;  // no frame of its own: the fire stands still
  f.Gear.AnimateFire();
  EXPECT_EQ(f.Gear.FireFrame, 7);

  ui::Sprite& water = *f.Gear.WaterSurfaces[1];
  // Left 100 keeps the surface on screen. The phase set before each call picks the picture: phase
  // 1 gives HalbSaureBild1 and phase 0 gives HalbSaureBild2.
  water.Left = 100;
  f.Gear.SurfacePhase = 1;
  f.Gear.AnimateWater();
  EXPECT_EQ(water.GetPicture().Source, "HalbSaureBild1");
  f.Gear.SurfacePhase = 0;
  f.Gear.AnimateWater();
  EXPECT_EQ(water.GetPicture().Source, "HalbSaureBild2");
  water.Left = 5000;  // off screen: keeps its frame
  f.Gear.SurfacePhase = 1;
  f.Gear.AnimateWater();
  EXPECT_EQ(water.GetPicture().Source, "HalbSaureBild2");
}

TEST(Devices, TrainingNamesTheBoundKeys) {
  struct Row {
    int Step;
    std::array<std::uint8_t, 8> Keys;
    std::string Text;
  };
  // The defaults are copied and three bindings are changed, so the same step can be compared under
  // both key sets.
  const auto defaults = savefile::DefaultKeyBindings;
  auto rebound = defaults;
  rebound[savefile::kKeyShoot] = 32;   // Leertaste
  rebound[savefile::kKeyJump] = 65;    // A
  rebound[savefile::kKeyRight] = 230;  // no name
  const Row rows[] = {
      {1, defaults, "Drücken Sie die Taste 'Links', um nach links zu gehen."},
      {5, defaults, "Drücken Sie die Taste 'Alt', um zu springen."},
      {8, defaults, "Jetzt haben Sie die Pistole gewählt, mit der Taste 'Strg' können sie Schiessen."},
      {8, rebound, "Jetzt haben Sie die Pistole gewählt, mit der Taste 'Leertaste' können sie Schiessen."},
      {5, rebound, "Drücken Sie die Taste 'A', um zu springen."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Text);
    GameSession s;
    s.Build(0);
    TFormBrixa& f = s.F();
    f.SaveData.KeyBindings = r.Keys;
    f.Gear.TrainingStep = static_cast<game::TrainingStage>(r.Step);
    // Marking the step done while two keys are held makes the next tick show the following
    // instruction and then forget the held keys.
    f.Gear.TrainingStepDone = true;
    f.Brixa.WalkingRight = f.Brixa.ShootHeld = true;
    // Clearing first means only the reports of this one tick are counted.
    s.reports.clear();
    f.LevelEvents();
    ASSERT_EQ(s.reports.size(), 1u);
    EXPECT_EQ(s.reports[0], Msg("Training", r.Text, "OK"));
    EXPECT_EQ(s.timerAtReport[0], 0);  // no tick while the box is open
    EXPECT_EQ(int(f.Gear.TrainingStep), r.Step + 1);
    EXPECT_FALSE(f.Brixa.WalkingRight || f.Brixa.ShootHeld);  // held keys are forgotten
    EXPECT_NE(f.Timer.Interval(), 0);
  }
  // A key without a name leaves the apostrophes empty.
  GameSession s;
  s.Build(0);
  s.F().SaveData.KeyBindings = rebound;
  s.reports.clear();
  s.F().LevelEvents();
  ASSERT_EQ(s.reports.size(), 2u);
  EXPECT_EQ(s.reports[1], Msg("Training", "Drücken sie die Taste '' um die Figur nach rechts zu bewegen", "OK"));
}

TEST(Devices, TrainingAfterItsLastInstructionShowsNothing) {
  GameSession s;
  s.Build(0);
  TFormBrixa& f = s.F();
  // Open is the stage after the last instruction. One tick moves the step to 11, shows no box, and
  // leaves the timer running.
  f.Gear.TrainingStep = game::TrainingStage::Open;
  f.Gear.TrainingStepDone = true;
  s.reports.clear();
  f.LevelEvents();
  EXPECT_TRUE(s.reports.empty());
  EXPECT_EQ(int(f.Gear.TrainingStep), 11);
  EXPECT_NE(f.Timer.Interval(), 0);
}

TEST(Devices, GalleryHitsOnlyItsTwentyEggs) {
  GameSession s;
  s.Build(9);
  TFormBrixa& f = s.F();
  // Egg numbers outside the gallery's 1..20 are ignored, so the count stays at its starting 59.
  for (int n : {0, 21, -3}) f.HitEgg(n);  // no such egg: nothing happens
  EXPECT_EQ(f.Gear.EggsLeft, 59);
  // In the gallery, Shots[1..20] are the eggs. A click hides the egg, takes one off EggsLeft and
  // rewrites the label with the new count.
  f.Weapons.Shots[20].Image->Visible = true;
  f.Weapons.Shots[20].Image->OnMouseDown();
  EXPECT_FALSE(f.Weapons.Shots[20].Image->Visible);
  EXPECT_EQ(f.Gear.EggsLeft, 58);
  EXPECT_EQ(f.LabelEiTreff->Caption, "Sie müssen noch: 58 Eier treffen");

  // Elsewhere the sprites are bullets: a click on one in flight is no egg.
  s.Build(6);
  f.Weapons.Shots[3].Image->Visible = true;
  const int eggs = f.Gear.EggsLeft;
  f.Weapons.Shots[3].Image->OnMouseDown();
  EXPECT_TRUE(f.Weapons.Shots[3].Image->Visible);
  EXPECT_EQ(f.Gear.EggsLeft, eggs);
}

TEST(Devices, GalleryEggsSpawnInsideTheScreenAndFall) {
  GameSession s;
  s.Build(9);
  TFormBrixa& f = s.F();
  for (int t = 0; t < 200; ++t) {
    // Tick runs the whole timer handler rather than LevelEvents alone, so eggs both spawn and
    // fall.
    s.Tick();
    for (int k = 1; k <= 20; ++k) {
      const ui::Sprite& egg = *f.Weapons.Shots[std::size_t(k)].Image;
      if (!egg.Visible) continue;
      EXPECT_GE(egg.Left, 0);
      // 1024 - 27 - 1 = 996 is the largest Left an egg may have.
      EXPECT_LE(egg.Left, 1024 - 27 - 1);
      EXPECT_LT(egg.Top, 768);
    }
  }
  EXPECT_EQ(f.Gear.GalleryTimeLeft, 450);
  EXPECT_EQ(f.Gear.EggsLeft, 59);  // missed eggs cost nothing
}

}  // namespace
}  // namespace game::testing
