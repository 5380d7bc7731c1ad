// The end boss of level 10: it flies along the edges of the screen, 20 pixels a tick, in four
// states (1 along the top to the right, 2 down the right edge, 3 along the bottom to the left,
// 4 up the left edge); 5 to 8 are the same states standing still. While it is not on its
// bottom pass it beams down, 6 times in 100 ticks, a big green alien into enemy slot 2.

#include <algorithm>

#include "game/brixa_form.h"
#include "game/enemies.h"

namespace game {
namespace {

constexpr int kFlightStep = 20;
constexpr int kBottomMargin = 70;  // the bottom pass flies this far above the screen's edge
constexpr int kLeftTurn = 30;      // the bottom pass ends once the boss's left is below this
constexpr int kBeamChances = 6;    // beam-downs per 100 ticks
constexpr int kBeamFloor = 710;    // the level's floor, where a beam-down ends (level coordinates)
constexpr int kBeamShowTicks = 3;
constexpr int kGrownBeam = 500;    // the beam's height once every block has been tested

// Where the extras sit on the saucer in one state, relative to the boss's top-left corner.
struct Leg {
  int Dx, Dy;              // the move of one step
  bool FloppyFacesRight;   // which of the two floppy pictures the saucer carries
  int FloppyX, FloppyY;
  int RiderX, RiderY;
};

// Indexed by the moving state 1..4.
constexpr Leg kLegs[5] = {
    {},
    {+kFlightStep, 0, true, 274, 21, 290, 25},   // 1 along the top, heading right
    {0, +kFlightStep, false, 75, 21, 89, 28},    // 2 down the right edge, facing left
    {-kFlightStep, 0, false, 75, 21, 89, 28},    // 3 along the bottom, heading left
    {0, -kFlightStep, true, 274, 21, 290, 25},   // 4 up the left edge, facing right
};

}  // namespace

ui::Sound Enemies::DestroyedSound(int slot) const {
  return slot == 1 && f_.LevelRules().HasEndBoss() ? ui::Sound::BossDestroyed : ui::Sound::AlienDestroyed;
}

void Enemies::BossStep(ui::Sprite& boss) {
  ui::Sprite& floppyLeft = *f_.Enemy.FloppyLeft;
  ui::Sprite& floppyRight = *f_.Enemy.FloppyRight;
  ui::Sprite& rider = *f_.Enemy.Drumov;
  ui::Sprite& beam = *f_.Enemy.Beam;
  ui::Sprite& beamed = *Aliens[2];

  // 1. A defeated boss only keeps its extras hidden. Its beam goes with it: nothing else
  // would ever hide a beam that was showing when the boss fell.
  if (!boss.Visible) {
    rider.Visible = floppyLeft.Visible = floppyRight.Visible = false;
    beam.Visible = false;
    return;
  }

  const savefile::TPlayerSlot* slot = f_.CurrentSlot();
  const int choice = slot ? slot->BossChoice : 0;
  const ui::ScreenSize screen = f_.platform().Screen();

  // 2. The flight: move, carry the extras along, then look for the next state.
  if (Flying(BossState)) {
    const Leg& leg = kLegs[static_cast<std::size_t>(BossState)];
    boss.Left += leg.Dx;
    boss.Top += leg.Dy;
    switch (BossState) {
      case BossPhase::AlongTop: boss.Top = 0; break;
      case BossPhase::DownRight: boss.Left = screen.Width - boss.Width; break;
      case BossPhase::AlongBottom: boss.Top = screen.Height - boss.Height - kBottomMargin; break;
      case BossPhase::UpLeft: boss.Left = 0; break;
      default: break;
    }

    if (choice == 1) {
      ui::Sprite& shown = leg.FloppyFacesRight ? floppyRight : floppyLeft;
      ui::Sprite& other = leg.FloppyFacesRight ? floppyLeft : floppyRight;
      PlaceControl(shown, boss.Left + leg.FloppyX, boss.Top + leg.FloppyY);
      shown.Visible = true;
      other.Visible = false;
      rider.Visible = false;
    } else if (choice == 2) {
      PlaceControl(rider, boss.Left + leg.RiderX, boss.Top + leg.RiderY);
      floppyLeft.Visible = floppyRight.Visible = false;
    }

    switch (BossState) {
      case BossPhase::AlongTop:
        if (boss.Left + boss.Width > screen.Width) {
          BossState = BossPhase::DownRight;
          floppyRight.Visible = false;
          if (choice != 3) boss.SetPicture(f_.Enemy.UfoLeft->GetPicture());
        }
        break;
      case BossPhase::DownRight:
        if (boss.Top > screen.Height - boss.Height - kBottomMargin) BossState = BossPhase::AlongBottom;
        break;
      case BossPhase::AlongBottom:
        if (boss.Left < kLeftTurn) {
          BossState = BossPhase::UpLeft;
          if (choice == 1) {
            boss.SetPicture(f_.Enemy.UfoRight->GetPicture());
            rider.Visible = false;
          } else if (choice == 2) {
            boss.SetPicture(f_.Enemy.UfoRight->GetPicture());
            floppyLeft.Visible = floppyRight.Visible = false;
          }
        }
        break;
      case BossPhase::UpLeft:
        if (boss.Top < f_.VertScrollBar().Position) {
          BossState = BossPhase::AlongTop;
          if (choice == 1) {
            PlaceControl(floppyRight, boss.Left + 274, boss.Top + 21);
            boss.SetPicture(f_.Enemy.UfoRight->GetPicture());
          } else if (choice == 2) {
            boss.SetPicture(f_.Enemy.UfoRight->GetPicture());
          }
        }
        break;
      default:
        break;
    }
  }

  // 3. No beam on the bottom pass.
  if (BossState == BossPhase::AlongBottom) {
    beam.Visible = false;
    return;
  }

  // 4. The extras the choice does not use stay hidden.
  if (choice == 1) rider.Visible = false;
  if (choice == 2) floppyLeft.Visible = floppyRight.Visible = false;
  if (choice == 3) rider.Visible = floppyLeft.Visible = floppyRight.Visible = false;

  // 5. The beam.
  if (!beamed.Visible) {
    if (f_.platform().Random(100) < kBeamChances) {
      PlaceControl(beam, boss.Left + boss.Width / 2, boss.Top + boss.Height);
      // The floor lies in the level; sprites sit in the window. On a screen lower than the
      // level the view is scrolled down, so the floor is that much higher in the window, and
      // the beamed-down alien must stand on it, not below it out of every weapon's reach.
      beam.Height = kBeamFloor - f_.VertScrollBar().Position - beam.Top;
      beam.Visible = true;
      // The alien faces the heroine as seen from where it stood before the beam-down.
      const ui::Sprite& look =
          beamed.Left + beamed.Width < f_.ImageBrixa->Left ? *f_.Enemy.BigRight : *f_.Enemy.BigLeft;
      beamed.SetPicture(look.GetPicture());
      PlaceControl(beamed, beam.Left + beam.Width / 2, beam.Top + beam.Height - beamed.Height);
      beamed.Visible = true;
      BeamTicks = kBeamShowTicks;
      Play(ui::Sound::Beam);
    } else {
      beam.Visible = false;
    }
  } else {
    // The count stops at 0: a beamed-down alien may walk for a long time after its beam
    // has gone.
    if (BeamTicks > 0) --BeamTicks;
    if (BeamTicks == 0) beam.Visible = false;
    else UpdateBeam();
  }
}

void Enemies::UpdateBeam() {
  ui::Sprite& beam = *f_.Enemy.Beam;
  if (!beam.Visible) return;
  const ui::Sprite& boss = *Aliens[1];
  beam.Top = boss.Top + boss.Height - 40;

  // The beam grows by one pixel for every block tested before the first one it touches;
  // blocks count with their own size, the beam one pixel longer than it is.
  const int lastBlock = std::min(f_.BlockCount, 126);
  int k = 1;
  for (; k <= lastBlock; ++k) {
    const ui::Sprite& block = *f_.Blocks[k];
    if (Overlaps(block.Left, block.Top, block.Height, block.Width, beam.Left, beam.Top,
                 beam.Height + 1, beam.Width))
      break;
    ++beam.Height;
  }
  // Tested up to the last block (touching it or not): the beam takes its full length.
  if (k >= lastBlock) beam.Height = kGrownBeam;

  beam.Left = boss.Left + boss.Width / 2 - beam.Width / 2;  // centred under the boss
}

}  // namespace game
