// The devices several levels share, each a table with one row per level that has it:
// floors that slide aside, gates opened with the key, the key dropped by a defeated enemy.
// Every block move ends with BlocksMoved(), since the probes ask a block index built from
// the blocks' places.

#include "game/brixa_form.h"

namespace game {
namespace {

// A group of floor blocks First..Last sliding left, 10 pixels a tick, onto the anchor block.
struct SlidingFloor {
  int Level, First, Last, Anchor;
};
constexpr SlidingFloor kSlidingFloors[] = {
    {2, 33, 36, 32},  // the floor in front of the water, opened from the far end's switch
    {3, 65, 68, 64},  // the floor before the uzi, opened by the switch between the water
    {6, 51, 54, 50},  // the floor before the fire, opened by a shot at the target
};

// How a gate block moves: down until a level y or a window Top, or left to an anchor.
enum class GateMove { DownToLevelY, DownToTop, DownToBlock, LeftToBlock };
struct KeyGate {
  int Level, First, Last;
  GateMove Move;
  int Limit;  // level y / Top it moves down to; or the block whose place limits it
  int Rest;   // resting level y / Top; or the block whose Left is the resting place
};
constexpr KeyGate kKeyGates[] = {
    // A wall sinking into the ground; 116, parked at the window's corner, sinks with it.
    {2, 110, 116, GateMove::DownToLevelY, 860, 870},
    // A wall and the left ledge sinking until their top is at 500.
    {5, 51, 59, GateMove::DownToTop, 490, 500},
    // A wall sinking below the lower floor (block 63).
    {6, 116, 122, GateMove::DownToBlock, 63, 63},
    // A piece of the upper floor sliding left under block 64: the hole to the lower cave.
    {7, 66, 69, GateMove::LeftToBlock, 65, 64},
};

// The enemy whose defeat drops the key. Level 5's enemy stands deep in the floor: its key
// is measured with the inventory picture's height and its half height, which puts it on
// the floor.
enum class KeyDrop { BesideCentre, Level5Floor };
struct KeyDropper {
  int Level, Slot;
  bool OnlyWhenHidden;
  KeyDrop Place;
};
constexpr KeyDropper kKeyDroppers[] = {
    {5, 1, false, KeyDrop::Level5Floor},
    {6, 1, false, KeyDrop::BesideCentre},
    {7, 2, true, KeyDrop::BesideCentre},
};

template <typename Row, std::size_t N>
const Row* RowOfLevel(const Row (&rows)[N], int level) {
  for (const Row& r : rows)
    if (r.Level == level) return &r;
  return nullptr;
}

}  // namespace

void TFormBrixa::BindDeviceSprites() {
  Device.Fuse = &Spr("Zundschnur");
  Device.GreyBlock = &Spr("GrauerBlock");
  Device.Target = &Spr("Zielscheibe");
  Device.Flashlight = &Spr("Taschenlampe1");
  Device.Barrel = &Spr("GlasFass");
  Device.AlienInBarrel = &Spr("ImageKrallenInDose");
  Device.CrackedPane = &Spr("SprungScheibe");
  Device.Egg = &Spr("Ei");
  Device.KeyInventory = &Spr("Schlussel");
  Device.Flamethrower = &Spr("Flammenwerfer1");
  Device.Pistol = &Spr("Pistole1");
  Device.PistolHud = &Spr("Pistole");
  Device.WaterFrames = {&Spr("HalbSaureBild1"), &Spr("HalbSaureBild2")};
  Device.FireFrames = {&Spr("HalbFeuerBild1"), &Spr("HalbFeuerBild2"), &Spr("HalbFeuerBild3")};
  // Each egg (a bullet sprite of the pool) is hit by a click on it.
  for (int n = 1; n <= 20; ++n) Shots[std::size_t(n)].Image->OnMouseDown = [this, n] { HitEgg(n); };
}

void TFormBrixa::SlideFloorStep(bool triggered) {
  const SlidingFloor* floor = RowOfLevel(kSlidingFloors, CurrentLevel);
  if (!floor) return;
  if (triggered) TrapTriggered = true;
  if (!TrapTriggered) return;
  const int anchor = Blocks[std::size_t(floor->Anchor)]->Left;
  for (int j = floor->First; j <= floor->Last; ++j) {
    ui::Sprite& b = *Blocks[std::size_t(j)];
    b.Left = b.Left > anchor + 10 ? b.Left - 10 : anchor;
  }
  BlocksMoved();
  if (Blocks[std::size_t(floor->Last)]->Left == anchor) TrapTriggered = false;
}

void TFormBrixa::GateStep() {
  const KeyGate* gate = RowOfLevel(kKeyGates, CurrentLevel);
  if (!gate || !KeyholeOpened) return;
  const int scrollY = VertScrollBar().Position;
  for (int j = gate->First; j <= gate->Last; ++j) {
    ui::Sprite& b = *Blocks[std::size_t(j)];
    switch (gate->Move) {
      case GateMove::DownToLevelY:
        if (b.Top + scrollY <= gate->Limit) b.Top += 10; else b.Top = gate->Rest - scrollY;
        break;
      case GateMove::DownToTop:
        if (b.Top <= gate->Limit) b.Top += 10; else b.Top = gate->Rest;
        break;
      case GateMove::DownToBlock: {
        const int floorTop = Blocks[std::size_t(gate->Limit)]->Top;
        if (b.Top < floorTop - 10) b.Top += 10; else b.Top = floorTop + 40;
        break;
      }
      case GateMove::LeftToBlock:
        // The last move is a jump: from within 10 pixels of the limit block to under the
        // resting block.
        if (b.Left > Blocks[std::size_t(gate->Limit)]->Left + 10) b.Left -= 10;
        else b.Left = Blocks[std::size_t(gate->Rest)]->Left;
        break;
    }
  }
  BlocksMoved();

  const ui::Sprite& first = *Blocks[std::size_t(gate->First)];
  const ui::Sprite& last = *Blocks[std::size_t(gate->Last)];
  bool open = false;
  switch (gate->Move) {
    case GateMove::DownToLevelY: open = first.Top + scrollY >= gate->Rest; break;
    case GateMove::DownToTop: open = first.Top >= gate->Rest; break;
    case GateMove::DownToBlock: open = first.Top == Blocks[std::size_t(gate->Limit)]->Top + 40; break;
    case GateMove::LeftToBlock: open = last.Left == Blocks[std::size_t(gate->Rest)]->Left; break;
  }
  if (open) KeyholeOpened = false;
}

void TFormBrixa::KeyDropStep() {
  const KeyDropper* dropper = RowOfLevel(kKeyDroppers, CurrentLevel);
  if (!dropper) return;
  const std::size_t slot = std::size_t(dropper->Slot);
  ui::Sprite& enemy = *Aliens[slot];
  if (AlienEnergy[slot] > 0 || (dropper->OnlyWhenHidden && enemy.Visible)) return;
  if (dropper->Place == KeyDrop::Level5Floor) {
    enemy.Visible = false;
    Schlussel1->Left = enemy.Left + enemy.Height / 2;
    Schlussel1->Top = enemy.Top + enemy.Height - Device.KeyInventory->Height;
  } else {
    Schlussel1->Left = enemy.Left + enemy.Width / 2;
    Schlussel1->Top = enemy.Top + enemy.Height - Schlussel1->Height;
  }
  Schlussel1->Visible = true;
  AlienEnergy[slot] = 100;  // dropped once
}

}  // namespace game

namespace game {

bool TFormBrixa::ProjectileTouches(const ui::Sprite& s) const {
  for (int k = 1; k <= 20; ++k)
    if (Overlaps(*Shots[std::size_t(k)].Image, s)) return true;
  if (Overlaps(*Flammen, s)) return true;
  for (int k = 1; k <= 3; ++k)
    if (Overlaps(*Rockets[std::size_t(k)], s)) return true;
  return false;
}

bool TFormBrixa::StandsOn(int index) const {
  const ui::Sprite& p = *ImageBrixa;
  const ui::Sprite& b = *Blocks[std::size_t(index)];
  return Overlaps(p.Left, p.Top + 10, p.Height, p.Width, b.Left, b.Top, b.Height, b.Width);
}

}  // namespace game
