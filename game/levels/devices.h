#pragma once
// The devices several levels share: floors that slide aside, gates opened with the key, the
// key dropped by a defeated enemy. A level that has one holds its row and runs its step.

namespace ui {
class Sprite;
}

namespace game {

class TFormBrixa;

// A group of floor blocks First..Last sliding left, 10 pixels a tick, onto the anchor block.
struct SlidingFloor {
  int First, Last, Anchor;
};
// Once `triggered`, the floor slides a step each tick until it lies on its anchor.
// Its rumble is heard once, in the tick it sets off.
void SlideFloorStep(TFormBrixa& f, const SlidingFloor& floor, bool triggered);
// A switch block under her feet: it turns grey while `stepped` and triggers the floor; its
// click is heard only when the press sets the floor off, not while she stands on it.
void SwitchStep(TFormBrixa& f, int block, const SlidingFloor& floor, bool stepped);

// How a gate block moves: down until a level y or a window Top, or left to an anchor.
enum class GateMove { DownToLevelY, DownToTop, DownToBlock, LeftToBlock };
struct KeyGate {
  int First, Last;
  GateMove Move;
  int Limit;  // level y / Top it moves down to; or the block whose place limits it
  int Rest;   // resting level y / Top; or the block whose Left is the resting place
};
// Once the key opened the keyhole, the gate moves a step each tick until it is open; it is
// heard as it starts.
void GateStep(TFormBrixa& f, const KeyGate& gate);

// Where the dropped key lands: beside the enemy's centre on its feet, or (level 5's enemy
// stands deep in the floor) measured with the inventory picture's height and the enemy's
// half height, which puts it on the floor.
enum class KeyDrop { BesideCentre, Level5Floor };
struct KeyDropper {
  int Slot;
  bool OnlyWhenHidden;
  KeyDrop Place;
};
// The enemy in the dropper's slot, once defeated, drops the key (once).
void KeyDropStep(TFormBrixa& f, const KeyDropper& dropper);

// True when a bullet, the flame or a rocket touches `s`, shown or not: a hidden bullet lies
// where it last hit.
bool ProjectileTouches(const TFormBrixa& f, const ui::Sprite& s);
// The heroine's rectangle lowered by 10 pixels touches block `index`: she stands on it.
bool StandsOn(const TFormBrixa& f, int index);

}  // namespace game
