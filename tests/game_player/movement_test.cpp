// Walking, walking backwards, jumping, standing up, and the overlay going along. The steps
// are called directly, as the main tick would call them once per tick.

#include <string>
#include <vector>

#include "player_fixture.h"

namespace player_test {
namespace {

class MovementTest : public PlayerTest {
 protected:
  // The visible overlay's offset from her top-left corner: it must stay the same while she
  // moves, since the overlay is shifted with her body.
  struct Offset {
    int Dx, Dy;
    friend bool operator==(const Offset&, const Offset&) = default;
  };
  Offset OverlayOffset(const char* overlay) {
    const ui::Sprite& o = Spr(overlay);
    return {o.Left - Hero().Left, o.Top - Hero().Top};
  }
  void Face(int facing) {
    form.Brixa.Facing = game::Side(facing);
    form.Brixa.ComposePlayerSprite();
  }
};

struct WalkCase {
  int Direction;  // +1 right, -1 left
  int Gap;        // pixels from her edge to the block's 40-pixel box; 0 = no block
  std::vector<int> Steps;
};

TEST_F(MovementTest, WalkingStopsOnePixelBeforeABlock) {
  const WalkCase cases[] = {
      {+1, 0, {20, 20, 20}},
      {+1, 5, {4, 0}},  // touching counts as overlap: one pixel stays free
      {+1, 25, {20, 4, 0}},
      {+1, 21, {20, 0}},
      {-1, 0, {20, 20, 20}},
      {-1, 5, {4, 0}},
      {-1, 25, {20, 4, 0}},
  };
  for (const WalkCase& c : cases) {
    Hero().Left = kStartLeft;
    Face(c.Direction > 0 ? 1 : 2);
    const int blockLeft = c.Direction > 0 ? kStartLeft + Hero().Width + c.Gap : kStartLeft - c.Gap - 40;
    if (c.Gap > 0)
      PlaceBlocks({{blockLeft, kStartTop + 50}});
    else
      PlaceBlocks({{3000, 3000}});
    const char* arm = c.Direction > 0 ? "ArmRechts" : "ArmLinks";
    const Offset armAt = OverlayOffset(arm);
    std::vector<int> steps;
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
      const int before = Hero().Left;
      if (c.Direction > 0) form.Brixa.WalkRight(); else form.Brixa.WalkLeft();
      steps.push_back((Hero().Left - before) * c.Direction);
      EXPECT_EQ(OverlayOffset(arm), armAt) << "direction " << c.Direction << " gap " << c.Gap;
    }
    EXPECT_EQ(steps, c.Steps) << "direction " << c.Direction << " gap " << c.Gap;
  }
}

struct EdgeCase {
  int Direction;
  int LevelWidth;   // PanelX.Width
  int ScrolledBy;   // horizontal scroll position
  int Left;         // her window Left
  int Step;
};

TEST_F(MovementTest, WalkingKeepsTwentyPixelsFromTheLevelEnds) {
  const EdgeCase cases[] = {
      {-1, 2000, 0, 15, 0},  // 14 pixels would be free, yet the step is refused as a whole
      {-1, 2000, 0, 19, 0},
      {-1, 2000, 0, 20, 20},
      {-1, 2000, 0, 25, 20},
      {+1, 500, 0, 442, 20},  // 442 + 38 + 20 = 500: still allowed
      {+1, 500, 0, 443, 0},
      // The right end is in level coordinates: scrolled by 100, window 443 is level 543.
      {+1, 600, 100, 443, 0},
      {+1, 600, 100, 442, 20},
  };
  for (const EdgeCase& c : cases) {
    form.SetHorzPosition(0);
    form.PanelX->Width = c.LevelWidth;
    form.SetHorzPosition(c.ScrolledBy);
    Hero().Left = c.Left;
    form.Brixa.ComposePlayerSprite();
    const int before = Hero().Left + form.HorzScrollBar().Position;
    if (c.Direction > 0) form.Brixa.WalkRight(); else form.Brixa.WalkLeft();
    const int after = Hero().Left + form.HorzScrollBar().Position;  // the view may follow her
    EXPECT_EQ((after - before) * c.Direction, c.Step)
        << "direction " << c.Direction << " left " << c.Left << " scrolled " << c.ScrolledBy;
  }
}

struct BackwardsCase {
  int Facing;
  bool Flag;        // WalkingBackwards
  int Range;        // horizontal scroll range
  int BlockAt;      // block Left beside her, or 0 for none
  int Move;         // change of Left
  const char* Body;
};

TEST_F(MovementTest, WalkingBackwardsRetreatsAgainstTheFacing) {
  const BackwardsCase cases[] = {
      {1, true, 2000, 0, -20, "BrixaRechts"},
      {2, true, 2000, 0, +20, "BrixaLinks"},
      {1, false, 2000, 0, 0, "BrixaRechts"},
      {2, true, 415, 0, 0, "BrixaLinks"},   // Left + 20 beyond the scroll range
      {1, true, 2000, kStartLeft - 41, 0, "BrixaRechts"},  // blocked behind her, one pixel gap
      {1, true, 2000, kStartLeft - 45, -4, "BrixaRechts"},
      // A facing that is neither right nor left tests no block and moves right.
      {3, true, 2000, kStartLeft + 38, +20, "BrixaLinks"},
  };
  for (const BackwardsCase& c : cases) {
    form.SetHorzRange(c.Range);
    Hero().Left = kStartLeft;
    Face(c.Facing);
    if (c.BlockAt)
      PlaceBlocks({{c.BlockAt, kStartTop + 50}});
    else
      PlaceBlocks({{3000, 3000}});
    form.Brixa.WalkingBackwards = c.Flag;
    const char* arm = c.Facing == 1 ? "ArmRechts" : "ArmLinks";
    Spr(arm).Left = -500;  // a redraw puts it back beside her
    form.Brixa.WalkBackwards();
    EXPECT_EQ(Hero().Left - kStartLeft, c.Move) << "facing " << c.Facing << " range " << c.Range;
    EXPECT_EQ(Hero().GetPicture().Source, c.Body);
    // The pose is redrawn every tick, also when the step is blocked, but not when the
    // walk is refused outright.
    const bool redrawn = c.Flag && c.Range != 415;
    EXPECT_EQ(Spr(arm).Left != -500, redrawn) << "facing " << c.Facing << " range " << c.Range;
  }
}

struct JumpCase {
  const char* What;
  std::vector<int> TopChanges;  // per tick, twelve ticks
};

TEST_F(MovementTest, AJumpLastsTwelveTicksAndRisesLessUnderACeiling) {
  // Floor one pixel below her feet; ceilings 50 pixels above her head.
  const At floor{kStartLeft, kStartTop + 141 + 1};
  const JumpCase cases[] = {
      {"open sky", {-20, -20, -20, -20, -20, -20, 20, 20, 20, 20, 20, 20}},
      {"block ceiling", {-20, -20, -9, 0, 0, 0, 20, 20, 9, 0, 0, 0}},
      {"deadly tile ceiling", {-20, -20, -9, 0, 0, 0, 20, 20, 9, 0, 0, 0}},
      // Deadly tiles are tested inside the block loop: one whose number is above
      // BlockCount is not seen.
      {"deadly tile beyond the block count", {-20, -20, -20, -20, -20, -20, 20, 20, 20, 20, 20, 20}},
  };
  for (const JumpCase& c : cases) {
    const std::string what = c.What;
    Hero().Top = kStartTop;
    form.Brixa.ComposePlayerSprite();
    form.Brixa.JumpTick = 0;
    for (int k = 1; k <= 15; ++k) form.DeadlyTiles[k]->Top = 3000;
    if (what == "block ceiling") {
      PlaceBlocks({floor, {kStartLeft, kStartTop - 50 - 40}});
    } else if (what == "deadly tile ceiling") {
      PlaceBlocks({floor});
      form.DeadlyTiles[1]->Left = kStartLeft;
      form.DeadlyTiles[1]->Top = kStartTop - 50 - 41;  // its own height, 41
    } else if (what == "deadly tile beyond the block count") {
      PlaceBlocks({floor, {3000, 3000}});
      form.DeadlyTiles[3]->Left = kStartLeft;
      form.DeadlyTiles[3]->Top = kStartTop - 50 - 41;
    } else {
      PlaceBlocks({floor});
    }
    const Offset armAt = OverlayOffset("ArmRechts");
    std::vector<int> changes, ticks;
    for (int tick = 1; tick <= 12; ++tick) {
      const int before = Hero().Top;
      form.Brixa.JumpStep();
      changes.push_back(Hero().Top - before);
      ticks.push_back(form.Brixa.JumpTick);
      EXPECT_EQ(OverlayOffset("ArmRechts"), armAt) << what << " tick " << tick;
    }
    EXPECT_EQ(changes, c.TopChanges) << what;
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0})) << what;
  }
}

TEST_F(MovementTest, TheEndOfAJumpCompletesTheJumpInstruction) {
  form.CurrentLevel = 0;
  form.Gear.TrainingStep = game::TrainingStage::Jump;
  std::vector<bool> done;
  for (int tick = 1; tick <= 12; ++tick) {
    form.Brixa.JumpStep();
    done.push_back(form.Gear.TrainingStepDone);
  }
  EXPECT_FALSE(done[10]);
  EXPECT_TRUE(done[11]);
}

TEST_F(MovementTest, StandingUpWaitsForRoomAbove) {
  // She ducks and finds a ceiling 20 pixels into where her standing head would be.
  Keys("+Down");
  PlaceBlocks({{kStartLeft, kStartTop - 20}});
  Keys("-Down");
  EXPECT_EQ(Flags(), "D");
  EXPECT_TRUE(form.Brixa.StandUpPending);
  EXPECT_EQ(Hero().Top, kStartTop + 61);
  EXPECT_EQ(Hero().GetPicture().Source, "BrixaRunterRechts");

  // She walks out from under it; the tick's stand-up attempt succeeds on the first tick
  // with room (her crouching box is 45 wide, the block 41).
  std::vector<bool> ducking;
  for (int tick = 0; tick < 3; ++tick) {
    form.Brixa.WalkRight();
    form.Brixa.TryStandUp();
    ducking.push_back(form.Brixa.Ducking);
  }
  EXPECT_EQ(ducking, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(Hero().Top, kStartTop);
  EXPECT_EQ(Hero().Height, 141);
  EXPECT_EQ(Hero().Width, 38);
  EXPECT_FALSE(form.Brixa.StandUpPending);
  EXPECT_TRUE(Spr("ArmRechts").Visible);
  EXPECT_FALSE(Spr("SitzArmUntenRechts").Visible);
}

TEST_F(MovementTest, DuckingAgainWhileAStandUpIsPendingAddsNoOffset) {
  Keys("+Down");
  PlaceBlocks({{kStartLeft, kStartTop - 20}});
  Keys("-Down +Down");
  EXPECT_EQ(Hero().Top, kStartTop + 61);
  // With the key still held, the pending stand-up happens once there is room.
  for (int tick = 0; tick < 3; ++tick) {
    form.Brixa.WalkRight();
    form.Brixa.TryStandUp();
  }
  EXPECT_FALSE(form.Brixa.Ducking);
  EXPECT_EQ(Hero().Top, kStartTop);
}

struct ShiftCase {
  bool Pending, LookingUp, Ducking;
  const char* Overlay;
  bool Moves;
};

TEST_F(MovementTest, OnlyVisibleOverlaysOfThePossiblePosesMove) {
  const ShiftCase cases[] = {
      {false, false, false, "ArmRechts", true},
      {true, false, false, "ArmRechts", true},
      {true, true, true, "ArmRechts", false},  // the one combination that holds the standing ones
      {false, false, true, "SitzArmUntenRechts", true},
      {true, false, false, "SitzArmUntenRechts", true},
      {false, false, false, "SitzArmUntenRechts", false},
      {false, true, false, "ArmObenRechts", true},
      {true, false, true, "ArmObenRechts", false},
      {false, false, false, "ArmObenRechts", false},
  };
  for (const ShiftCase& c : cases) {
    form.Brixa.HideAllOverlays();
    form.Brixa.StandUpPending = c.Pending;
    form.Brixa.LookingUp = c.LookingUp;
    form.Brixa.Ducking = c.Ducking;
    ui::Sprite& shown = Spr(c.Overlay);
    shown.Visible = true;
    shown.Left = shown.Top = 100;
    ui::Sprite& hidden = Spr("GewehrRechts");  // standing, hidden: never moves
    hidden.Left = hidden.Top = 100;
    form.Brixa.ShiftOverlaysX(7);
    form.Brixa.ShiftOverlaysY(-3);
    const bool moved = shown.Left == 107 && shown.Top == 97;
    const bool stayed = shown.Left == 100 && shown.Top == 100;
    EXPECT_TRUE(c.Moves ? moved : stayed) << c.Overlay << " pending " << c.Pending << " up "
                                          << c.LookingUp << " duck " << c.Ducking;
    EXPECT_EQ(hidden.Left, 100);
    EXPECT_EQ(hidden.Top, 100);
  }
}

TEST_F(MovementTest, TheFlameGoesAlongWithTheFlamethrowerEvenWhenHidden) {
  for (int item : {int(game::kFlamethrower), int(game::kRifle)}) {
    form.SelectedItem = static_cast<game::byte>(item);
    form.Flammen->Visible = false;
    form.Flammen->Left = form.Flammen->Top = 50;
    form.Brixa.ShiftOverlaysX(5);
    form.Brixa.ShiftOverlaysY(6);
    const bool moves = item == game::kFlamethrower;
    EXPECT_EQ(form.Flammen->Left, moves ? 55 : 50) << "item " << item;
    EXPECT_EQ(form.Flammen->Top, moves ? 56 : 50) << "item " << item;
  }
}

}  // namespace
}  // namespace player_test
