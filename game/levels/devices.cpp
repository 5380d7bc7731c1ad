// The devices several levels share. Every block move ends with BlocksMoved(), since the
// probes ask a block index built from the blocks' places.

#include "game/levels/devices.h"

#include <cstddef>
#include <utility>

#include "game/brixa_form.h"

namespace game {

namespace {

// The trigger sets a resting floor off; a floor already on its anchor only takes the flag for
// a tick (she may stand on the switch long after), and that stays silent.
bool FloorStarts(const TFormBrixa& f, const SlidingFloor& floor, bool triggered) {
  // True only when a trigger meets a floor at rest whose last block is off its anchor; once the
  // floor has slid home, block Last and block Anchor share a Left, so a second press is silent.
  return triggered && !f.Gear.TrapTriggered &&
         f.Blocks[std::size_t(floor.Last)]->Left != f.Blocks[std::size_t(floor.Anchor)]->Left;
}

}  // namespace

void SwitchStep(TFormBrixa& f, int block, const SlidingFloor& floor, bool stepped) {
  if (stepped) f.Blocks[std::size_t(block)]->SetPicture(f.Device.GreyBlock->GetPicture());
  // Tested before SlideFloorStep sets TrapTriggered; after it, FloorStarts would already be false
  // and the click could never play.
  if (FloorStarts(f, floor, stepped)) f.platform().PlaySound(ui::Sound::SwitchPressed);
  SlideFloorStep(f, floor, stepped);
}

void SlideFloorStep(TFormBrixa& f, const SlidingFloor& floor, bool triggered) {
  // Same order as in SwitchStep: the rumble test must precede setting the flag.
  if (FloorStarts(f, floor, triggered)) f.platform().PlaySound(ui::Sound::FloorMoving);
  if (triggered) f.Gear.TrapTriggered = true;
  if (!f.Gear.TrapTriggered) return;
  const int anchor = f.Blocks[std::size_t(floor.Anchor)]->Left;
  for (int j = floor.First; j <= floor.Last; ++j) {
    ui::Sprite& b = *f.Blocks[std::size_t(j)];
    // Each block steps 10 left or snaps onto the anchor's Left; with the anchor at 100, a block at
    // 105 lands on 100, not 95, so no block passes the anchor.
    b.Left = b.Left > anchor + 10 ? b.Left - 10 : anchor;
  }
  f.BlocksMoved();
  // Clearing the flag ends the slide; a trigger on a floor already home sets the flag for this one
  // tick only, as this line clears it at once.
  if (f.Blocks[std::size_t(floor.Last)]->Left == anchor) f.Gear.TrapTriggered = false;
}

void GateStep(TFormBrixa& f, const KeyGate& gate) {
  if (!f.Gear.KeyholeOpened) return;
  // std::exchange returns the old GateMoving and sets it, so the sound plays only in the first
  // tick of a move.
  if (!std::exchange(f.Gear.GateMoving, true)) f.platform().PlaySound(ui::Sound::GateMoving);
  const int scrollY = f.VertScrollBar().Position;
  for (int j = gate.First; j <= gate.Last; ++j) {
    ui::Sprite& b = *f.Blocks[std::size_t(j)];
    switch (gate.Move) {
      case GateMove::DownToLevelY:
        // Limit and Rest are level y here, so Top is shifted by the scroll: with scroll 200 and
        // Limit 860, a block at Top 660 (level 860) steps to 670, then is set to 870 - 200 = 670.
        if (b.Top + scrollY <= gate.Limit) b.Top += 10; else b.Top = gate.Rest - scrollY;
        break;
      case GateMove::DownToTop:
        if (b.Top <= gate.Limit) b.Top += 10; else b.Top = gate.Rest;
        break;
      case GateMove::DownToBlock: {
        const int floorTop = f.Blocks[std::size_t(gate.Limit)]->Top;
        // Blocks step until within 10 of the floor block's Top, then drop to exactly 40 below it,
        // the value the open test below compares with.
        if (b.Top < floorTop - 10) b.Top += 10; else b.Top = floorTop + 40;
        break;
      }
      case GateMove::LeftToBlock:
        // The last move is a jump: from within 10 pixels of the limit block to under the
        // resting block.
        if (b.Left > f.Blocks[std::size_t(gate.Limit)]->Left + 10) b.Left -= 10;
        else b.Left = f.Blocks[std::size_t(gate.Rest)]->Left;
        break;
    }
  }
  f.BlocksMoved();

  // The downward moves are judged by the first block, the leftward move by the last.
  const ui::Sprite& first = *f.Blocks[std::size_t(gate.First)];
  const ui::Sprite& last = *f.Blocks[std::size_t(gate.Last)];
  bool open = false;
  switch (gate.Move) {
    case GateMove::DownToLevelY: open = first.Top + scrollY >= gate.Rest; break;
    case GateMove::DownToTop: open = first.Top >= gate.Rest; break;
    case GateMove::DownToBlock: open = first.Top == f.Blocks[std::size_t(gate.Limit)]->Top + 40; break;
    case GateMove::LeftToBlock: open = last.Left == f.Blocks[std::size_t(gate.Rest)]->Left; break;
  }
  // Both flags clear together, so the next opening of the keyhole plays the gate sound again.
  if (open) f.Gear.KeyholeOpened = f.Gear.GateMoving = false;
}

void KeyDropStep(TFormBrixa& f, const KeyDropper& dropper) {
  const std::size_t slot = std::size_t(dropper.Slot);
  ui::Sprite& enemy = *f.Foes.Aliens[slot];
  // A dropper marked OnlyWhenHidden also waits until the defeated enemy is no longer shown.
  if (f.Foes.AlienEnergy[slot] > 0 || (dropper.OnlyWhenHidden && enemy.Visible)) return;
  if (dropper.Place == KeyDrop::Level5Floor) {
    enemy.Visible = false;
    f.Schlussel1->Left = enemy.Left + enemy.Height / 2;
    f.Schlussel1->Top = enemy.Top + enemy.Height - f.Device.KeyInventory->Height;
  } else {
    f.Schlussel1->Left = enemy.Left + enemy.Width / 2;
    f.Schlussel1->Top = enemy.Top + enemy.Height - f.Schlussel1->Height;
  }
  f.Schlussel1->Visible = true;
  // Energy above zero makes the first test return on every later tick, so the key is placed only
  // once.
  f.Foes.AlienEnergy[slot] = 100;  // dropped once
}

bool ProjectileTouches(const TFormBrixa& f, const ui::Sprite& s) {
  // Bullets 1..20 and rockets 1..3 are tested whatever their visibility; index 0 is not read.
  for (int k = 1; k <= 20; ++k)
    if (Overlaps(*f.Weapons.Shots[std::size_t(k)].Image, s)) return true;
  if (Overlaps(*f.Flammen, s)) return true;
  for (int k = 1; k <= 3; ++k)
    if (Overlaps(*f.Weapons.Rockets[std::size_t(k)], s)) return true;
  return false;
}

bool StandsOn(const TFormBrixa& f, int index) {
  const ui::Sprite& p = *f.ImageBrixa;
  const ui::Sprite& b = *f.Blocks[std::size_t(index)];
  // Overlaps takes Left, Top, Height, Width for each rectangle; only the heroine's Top is moved
  // down 10.
  return Overlaps(p.Left, p.Top + 10, p.Height, p.Width, b.Left, b.Top, b.Height, b.Width);
}

}  // namespace game
