// Key presses and releases: which flags, facing and offsets a sequence of keys leaves.

#include <string>
#include <vector>

#include "player_fixture.h"

namespace player_test {
namespace {

using KeyboardTest = PlayerTest;

struct FlagCase {
  const char* Keys;
  const char* Flags;  // letters of the set movement flags, see PlayerTest::Flags
  int Facing;
};

TEST_F(KeyboardTest, KeySequencesSetFlagsAndFacing) {
  const FlagCase cases[] = {
      {"+Right", "R", 1},
      {"+Left", "L", 2},
      // The first direction key wins; the other is ignored until it is released.
      {"+Right +Left", "R", 1},
      {"+Right +Left -Left", "R", 1},
      // Right released while left is still held: she stands until left repeats.
      {"+Right +Left -Right", "", 1},
      {"+Right +Left -Right +Left", "L", 2},
      // The refused left press: its release still turns her left.
      {"+Right +Left -Right -Left", "", 2},
      {"+Left +Right -Right", "L", 2},
      {"+Left -Left -Right", "", 1},
      {"+Up", "U", 1},
      {"+Up +Down", "U", 1},  // ducking while looking up is ignored
      {"+Down +Up", "D", 1},  // and looking up while ducking
      {"+Jump", "J", 1},
      {"Jump", "", 1},
      {"+Shoot", "S", 1},
      {"Shoot", "", 1},
      {"+Back", "B", 1},
      {"Back", "", 1},
      {"+Shoot +Jump +Right +Up +Back", "SJRUB", 1},
  };
  for (const FlagCase& c : cases) {
    form.Brixa.ClearMovementFlags();
    form.Brixa.Facing = game::Side::Right;
    form.Brixa.DuckKeyHeld = form.Brixa.StandUpPending = false;
    Keys(c.Keys);
    EXPECT_EQ(Flags(), c.Flags) << c.Keys;
    EXPECT_EQ(int(form.Brixa.Facing), c.Facing) << c.Keys;
  }
}

TEST_F(KeyboardTest, TurningWithoutWalkingChangesOnlyTheFacing) {
  // The release turns her, but her picture follows only at the next composition.
  Keys("+Right +Left -Right -Left");
  EXPECT_EQ(int(form.Brixa.Facing), 2);
  EXPECT_EQ(Hero().GetPicture().Source, "BrixaRechts");
}

struct PostureCase {
  const char* Keys;
  int TopChange;  // relative to the start
  int Height;
  const char* Flags;
};

TEST_F(KeyboardTest, DuckingAndLookingUpMoveHerByThePictureDifference) {
  const PostureCase cases[] = {
      {"+Down", 61, 80, "D"},            // feet stay where they were
      {"+Down +Down +Down", 61, 80, "D"},  // auto-repeat does not sink her further
      {"+Up", 0, 128, "U"},              // hangs 13 above the ground until gravity
      {"+Up -Up", -13, 141, ""},
      {"+Down -Down", 0, 141, ""},       // room above: stands up at once
      // Down was ignored while looking up, yet its release still requests standing up:
      // with room she rises 61 into the air (gravity brings her down).
      {"+Up +Down -Up -Down", -74, 141, ""},
      // Up was ignored while ducking, yet its release still lifts her 13.
      {"+Down +Up -Down -Up", -13, 141, ""},
  };
  for (const PostureCase& c : cases) {
    form.Brixa.ClearMovementFlags();
    form.Brixa.DuckKeyHeld = form.Brixa.StandUpPending = false;
    Hero().Top = kStartTop;
    form.Brixa.ComposePlayerSprite();
    Keys(c.Keys);
    EXPECT_EQ(Hero().Top - kStartTop, c.TopChange) << c.Keys;
    EXPECT_EQ(Hero().Height, c.Height) << c.Keys;
    EXPECT_EQ(Flags(), c.Flags) << c.Keys;
  }
}

TEST_F(KeyboardTest, InTheGalleryReleasesDoNothingButPressesStillCount) {
  form.CurrentLevel = 9;
  Keys("+Right -Right +Shoot -Shoot +Jump -Jump");
  EXPECT_EQ(Flags(), "SJR");
}

struct TwoActionCase {
  savefile::KeyAction First, Second;  // both bound to the code of First's default key
  const char* Keys;
  const char* Flags;
  int Facing;
};

TEST_F(KeyboardTest, AKeyBoundToTwoActions) {
  using namespace savefile;
  const TwoActionCase cases[] = {
      {kKeyShoot, kKeyJump, "+Shoot", "SJ", 1},
      {kKeyShoot, kKeyJump, "Shoot", "", 1},  // the release frees both
      // Left wins the press; the release turns her left, then right.
      {kKeyLeft, kKeyRight, "+Left", "L", 2},
      {kKeyLeft, kKeyRight, "Left", "", 1},
      // Walking right ends the press before backwards is reached; the release frees both.
      {kKeyRight, kKeyBackwards, "+Right", "R", 1},
      {kKeyRight, kKeyBackwards, "+Right +Back -Right", "", 1},
  };
  for (const TwoActionCase& c : cases) {
    form.SaveData.KeyBindings = DefaultKeyBindings;
    form.SaveData.KeyBindings[c.Second] = form.SaveData.KeyBindings[c.First];
    form.Brixa.ClearMovementFlags();
    form.Brixa.Facing = game::Side::Right;
    Keys(c.Keys);
    EXPECT_EQ(Flags(), c.Flags) << c.Keys;
    EXPECT_EQ(int(form.Brixa.Facing), c.Facing) << c.Keys;
  }
}

TEST_F(KeyboardTest, BindingsAreReadAtEveryEvent) {
  Keys("+Right");
  EXPECT_EQ(Flags(), "R");
  form.SaveData.KeyBindings[savefile::kKeyRight] = 'D';
  Keys("-Right");  // no longer the right key
  EXPECT_EQ(Flags(), "R");
  Keys("-68");
  EXPECT_EQ(Flags(), "");
}

struct FixedKeyCase {
  int BoundAction;  // -1: default bindings; else this action is bound to Key
  const char* Before;
  int Key;
  bool DialogRuns;
};

TEST_F(KeyboardTest, FixedKeysOpenTheirDialogUnlessAMovementKeyTookThePress) {
  using namespace savefile;
  const FixedKeyCase cases[] = {
      {-1, "", kKeyC, true},
      {-1, "", kKeyO, true},
      {-1, "", kKeyP, true},
      {-1, "", kKeyF1, true},
      {kKeyLeft, "", kKeyC, false},
      {kKeyUp, "", kKeyO, false},
      {kKeyRight, "", kKeyP, false},
      {kKeyJump, "", kKeyF1, false},
      {kKeyDown, "", kKeyP, false},
      {kKeyDown, "+Up", kKeyP, true},  // down while looking up falls through to the fixed keys
      {kKeyShoot, "", kKeyC, true},    // shoot, change and backwards do not hide a fixed key
      {kKeyChange, "", kKeyO, true},
      {kKeyBackwards, "", kKeyF1, true},
  };
  for (const FixedKeyCase& c : cases) {
    form.SaveData.KeyBindings = DefaultKeyBindings;
    form.Brixa.ClearMovementFlags();
    Keys(c.Before);
    if (c.BoundAction >= 0) form.SaveData.KeyBindings[c.BoundAction] = static_cast<std::uint8_t>(c.Key);
    timerIntervals.clear();
    form.FormKeyDown(c.Key);
    // A dialog stops the timer and restarts it at the set speed afterwards.
    const std::vector<int> expected = c.DialogRuns ? std::vector<int>{0, 100} : std::vector<int>{};
    EXPECT_EQ(timerIntervals, expected) << "key " << c.Key << " bound action " << c.BoundAction;
    EXPECT_EQ(form.Timer.Interval(), 100);
  }
  // Each repeated press of a fixed key acts again.
  timerIntervals.clear();
  form.SaveData.KeyBindings = DefaultKeyBindings;
  Keys("+P +P");
  EXPECT_EQ(timerIntervals, (std::vector<int>{0, 100, 0, 100}));
}

TEST_F(KeyboardTest, EscAsksOnPressAndAgainOnRelease) {
  struct {
    int Level;
    int Questions;
  } const cases[] = {{1, 2}, {9, 1}};  // the gallery ignores the release
  for (const auto& c : cases) {
    reports.clear();
    form.CurrentLevel = static_cast<game::byte>(c.Level);
    platform.Answers = {ui::mrCancel, ui::mrCancel};  // go on playing
    Keys("Esc");
    EXPECT_EQ(CountReports("MSG Info|Neu anfangen?|Cancel"), c.Questions) << "level " << c.Level;
  }
}

struct RifleCase {
  int Ammo;
  const char* Keys;
  bool RifleAlternate;  // flips at every accepted trigger
};

TEST_F(KeyboardTest, RifleFiresOnlyOnArmedPressesAndEverySecondOne) {
  const RifleCase cases[] = {
      {10, "Shoot", false},  // the latch starts unarmed: the first press fires nothing
      {10, "Shoot Shoot", true},
      {10, "Shoot Shoot Shoot", false},
      {10, "Shoot +Shoot +Shoot +Shoot", true},  // auto-repeat triggers once
      {0, "Shoot Shoot Shoot", false},           // no ammunition, no trigger
  };
  for (const RifleCase& c : cases) {
    form.Weapons.PistolReady = form.Weapons.RifleReady = form.Weapons.RocketReady = false;
    form.Weapons.RifleAlternate = false;
    form.Brixa.ShootHeld = false;
    form.SelectedItem = game::kRifle;
    form.Weapons.AmmoRifle = c.Ammo;
    Keys(c.Keys);
    EXPECT_EQ(form.Weapons.RifleAlternate, c.RifleAlternate) << c.Keys << " ammo " << c.Ammo;
  }
}

TEST_F(KeyboardTest, HeldChangeKeyAdvancesAtEveryRepeat) {
  form.Weapons.AmmoPistol = 5;
  form.Weapons.AmmoUzi = 5;
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    Keys("+Change");
    seen.push_back(form.SelectedItem);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  // The new weapon shows in her hand at once.
  EXPECT_TRUE(Spr("PistoleRechts").Visible);
}

struct HookCase {
  int Step;
  const char* Keys;
  bool Done;
};

TEST_F(KeyboardTest, TrainingInstructionsCompleteOnTheirKey) {
  const HookCase cases[] = {
      {1, "+Right -Right", true}, {2, "+Left -Left", true},   {3, "+Up -Up", true},
      {4, "+Down -Down", true},   {5, "+Back -Back", true},   {8, "+Change", true},
      {9, "+Shoot -Shoot", true}, {1, "+Left -Left", false},  {2, "+Right -Right", false},
      {1, "+Right", false},  // walking right is done when the key is let go
  };
  for (const HookCase& c : cases) {
    form.CurrentLevel = 0;
    form.Gear.TrainingStep = static_cast<game::TrainingStage>(c.Step);
    form.Gear.TrainingStepDone = false;
    form.Brixa.ClearMovementFlags();
    form.Brixa.DuckKeyHeld = form.Brixa.StandUpPending = false;
    Keys(c.Keys);
    EXPECT_EQ(form.Gear.TrainingStepDone, c.Done) << "step " << c.Step << ": " << c.Keys;
  }
  // Outside the training the same keys complete nothing.
  form.CurrentLevel = 1;
  form.Gear.TrainingStep = game::TrainingStage::WalkRight;
  form.Gear.TrainingStepDone = false;
  Keys("Right");
  EXPECT_FALSE(form.Gear.TrainingStepDone);
}

TEST_F(KeyboardTest, ShootReleaseAtTrainingStepNineSetsUpTheTarget) {
  form.CurrentLevel = 0;
  form.Gear.TrainingStep = game::TrainingStage::Shoot;
  for (int i = 2; i <= 4; ++i) {
    form.Foes.Aliens[i]->Visible = true;
    form.Foes.AlienDirection[i] = 2;
  }
  Keys("Shoot");
  const ui::Sprite& alien = *form.Foes.Aliens[1];
  EXPECT_TRUE(alien.Visible);
  EXPECT_EQ(alien.Left, 1000);
  EXPECT_EQ(alien.Top, 239);
  EXPECT_EQ(form.Foes.AlienLeftTurn[1], 1000);
  EXPECT_EQ(form.Foes.AlienRightTurn[1], 1130);
  EXPECT_EQ(form.Foes.AlienDirection[1], 1);
  EXPECT_EQ(form.Foes.AlienEnergy[1], 20);
  for (int i = 2; i <= 4; ++i) {
    EXPECT_FALSE(form.Foes.Aliens[i]->Visible) << i;
    EXPECT_EQ(form.Foes.AlienDirection[i], 0) << i;
  }
}

TEST_F(KeyboardTest, ShootReleaseHidesTheFlameOnlyWithTheFlamethrower) {
  for (int item : {int(game::kFlamethrower), int(game::kRifle)}) {
    form.SelectedItem = static_cast<game::byte>(item);
    form.Flammen->Visible = true;
    Keys("+Shoot -Shoot");
    EXPECT_EQ(form.Flammen->Visible, item != game::kFlamethrower) << "item " << item;
  }
}

}  // namespace
}  // namespace player_test
