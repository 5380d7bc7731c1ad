// The heroine's movement: walking, walking backwards, jumping, standing up, and moving her
// arm / weapon overlay along with her body.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "game/brixa_form.h"
#include "game/heroine.h"
#include "game/overlay_table.h"

namespace game {
namespace {

constexpr int kStep = 20;         // largest move per tick, in every direction
constexpr int kMargin = 20;       // distance kept from the level's left and right ends
constexpr int kBlockBox = 40;     // blocks collide as 40 x 40 squares, whatever their size
constexpr int kCrouchOffset = 61; // 141 standing - 80 crouching
constexpr int kRisingTicks = 6;
constexpr int kJumpTicks = 12;
constexpr int kMaxBlocks = 126;

}  // namespace

namespace {

// The steps s = 1..kStep (as bits 1..kStep) at which a rectangle moved by s*(dx, dy) meets the
// obstacle (ox, oy, ow, oh). Touching counts, as in Overlaps. Along the axis of the move the
// steps that meet it form one run, so each obstacle costs one test, not one per step.
std::uint32_t StepsMeeting(const ui::Control& p, int dx, int dy, int ox, int oy, int ow, int oh) {
  // The axis across the move must overlap already; it does not change.
  if (dx != 0 && !(oy <= p.Top + p.Height && p.Top <= oy + oh)) return 0;
  if (dy != 0 && !(ox <= p.Left + p.Width && p.Left <= ox + ow)) return 0;
  const int pos = dx != 0 ? p.Left : p.Top, dir = dx != 0 ? dx : dy;
  // The moved edge must lie within [lo, hi].
  const int lo = dx != 0 ? ox - p.Width : oy - p.Height;
  const int hi = dx != 0 ? ox + ow : oy + oh;
  int first = dir > 0 ? lo - pos : pos - hi;
  int last = dir > 0 ? hi - pos : pos - lo;
  first = std::max(first, 1);
  last = std::min(last, kStep);
  if (first > last) return 0;
  // Bits first..last.
  return ((std::uint32_t{2} << last) - 1) & ~((std::uint32_t{1} << first) - 1);
}

}  // namespace

int Heroine::FreeStep(int dx, int dy, bool withDeadlyTiles) {
  const ui::Sprite& p = *f_.ImageBrixa;
  const int lastBlock = std::min(f_.BlockCount, kMaxBlocks);
  // Only the blocks that touch the rectangle swept by all twenty steps can stop one of them.
  const int nearX = p.Left + dx, farX = p.Left + kStep * dx;
  const int nearY = p.Top + dy, farY = p.Top + kStep * dy;
  const BlockList near = f_.BlocksNear(std::min(nearX, farX), std::min(nearY, farY),
                                    std::max(nearX, farX) + p.Width, std::max(nearY, farY) + p.Height);
  std::uint32_t blocked = 0;
  for (int i = 0; i < near.Count; ++i) {
    const ui::Sprite& b = *f_.Blocks[near.Index[static_cast<std::size_t>(i)]];
    blocked |= StepsMeeting(p, dx, dy, b.Left, b.Top, kBlockBox, kBlockBox);
  }
  // While rising, the deadly tiles are a ceiling too. They share the block loop's index, so
  // only the first BlockCount of them are seen, each with its own size.
  const int lastTile = withDeadlyTiles ? std::min(lastBlock, 15) : 0;
  for (int k = 1; k <= lastTile; ++k) {
    const ui::Sprite& t = *f_.DeadlyTiles[static_cast<std::size_t>(k)];
    blocked |= StepsMeeting(p, dx, dy, t.Left, t.Top, t.Width, t.Height);
  }
  // The largest free step; touching counts as overlap, so a blocked move ends one pixel
  // before the obstacle.
  const std::uint32_t free = ~blocked & (((std::uint32_t{2} << kStep) - 1) & ~std::uint32_t{1});
  return free == 0 ? 0 : std::bit_width(free) - 1;
}

int Heroine::FreeFall() {
  // The fall probe is the free-step search downwards. Touching counts as overlap, so it stops
  // one pixel above a block: a heroine standing on a block keeps a free pixel row below her,
  // and a gap of g pixels closes by g - 1.
  const int d = FreeStep(0, 1, false);
  Falling = d != 0;
  return d;
}

void Heroine::GravityStep() {
  const bool wasFalling = Falling;
  const int d = FreeFall();
  if (d == 0) {
    // A fall or a jump ended on ground: one landing for each.
    if (wasFalling || airborne_) Play(ui::Sound::Landing);
    airborne_ = false;
    return;
  }
  f_.ImageBrixa->Top += d;
  ShiftOverlaysY(d);
  f_.FollowPlayer();
}

void Heroine::WalkRight() {
  // The right end of the level is in level coordinates.
  if (f_.HorzScrollBar().Position + f_.ImageBrixa->Left + f_.ImageBrixa->Width + kMargin > f_.PanelX->Width) return;
  const int s = FreeStep(1, 0, false);
  if (s >= 1) {
    f_.ImageBrixa->Left += s;
    ShiftOverlaysX(s);
    f_.FollowPlayer();
  }
}

void Heroine::WalkLeft() {
  // The left test is in window coordinates: with the view scrolled to 0 this is the
  // level's left end. A step is refused as a whole even if a shorter one would fit.
  if (f_.ImageBrixa->Left - kMargin < 0) return;
  const int s = FreeStep(-1, 0, false);
  if (s >= 1) {
    f_.ImageBrixa->Left -= s;
    ShiftOverlaysX(-s);
    f_.FollowPlayer();
  }
}

void Heroine::WalkBackwards() {
  if (f_.ImageBrixa->Left - kMargin < 0 || f_.ImageBrixa->Left + kMargin > f_.HorzScrollBar().Range ||
      !WalkingBackwards)
    return;
  // She retreats against her facing and keeps aiming forward. A facing that is neither
  // right nor left tests no block and moves right by a full step.
  int s = kStep;
  if (Facing == Side::Left) s = FreeStep(1, 0, false);
  if (Facing == Side::Right) s = FreeStep(-1, 0, false);
  if (s >= 1) {
    if (Facing == Side::Right) {
      f_.ImageBrixa->Left -= s;
      ShiftOverlaysX(-s);
    } else {
      f_.ImageBrixa->Left += s;
      ShiftOverlaysX(s);
    }
    f_.FollowPlayer();
  }
  // Redrawn every tick, also when blocked, so the pose stays the forward-aiming one.
  ComposePlayerSprite();
  if (ShootHeld && f_.SelectedItem == kFlamethrower) f_.Weapons.PlaceFlame();
}

void Heroine::JumpStep() {
  ++JumpTick;
  if (JumpTick == 1) {
    airborne_ = true;
    Play(ui::Sound::Jump);
  }
  if (JumpTick >= 1 && JumpTick <= kRisingTicks) {
    const int s = FreeStep(0, -1, true);
    if (s >= 1) {
      f_.ImageBrixa->Top -= s;
      f_.FollowPlayer();
    }
    ShiftOverlaysY(-s);
  } else if (JumpTick > kRisingTicks && JumpTick <= kJumpTicks) {
    const int s = FreeStep(0, 1, false);
    if (s >= 1) {
      f_.ImageBrixa->Top += s;
      f_.FollowPlayer();
    }
    // A jump always lasts twelve ticks, also when it landed early on a higher block.
    if (JumpTick == kJumpTicks) {
      JumpTick = 0;
      f_.TrainingDeed(TrainingStage::Jump);
    }
    ShiftOverlaysY(s);
  }
  // PlaceFlame hides the flame unless the flamethrower is selected and charged.
  if (ShootHeld) f_.Weapons.PlaceFlame();
}

void Heroine::TryStandUp() {
  if (!StandUpPending) return;
  ui::Sprite& p = *f_.ImageBrixa;
  // The room above is probed with the crouching box raised by the crouch offset, against
  // the blocks' own 41 x 41 size (not the 40 x 40 box of walking).
  const int top = p.Top - kCrouchOffset;
  const BlockList near = f_.BlocksNear(p.Left, top, p.Left + p.Width, top + p.Height);
  bool blocked = false;
  for (int i = 0; i < near.Count && !blocked; ++i) {
    const ui::Sprite& b = *f_.Blocks[near.Index[static_cast<std::size_t>(i)]];
    blocked = Overlaps(p.Left, top, p.Height, p.Width, b.Left, b.Top, b.Height, b.Width);
  }
  if (!blocked) {
    p.Width = 35;
    p.Height = 141;
    p.Top -= kCrouchOffset;
    Ducking = false;
    p.SetPicture(bodyPictures_[Facing == Side::Right ? 0 : 1]->GetPicture());
    StandUpPending = false;
  }
  // Also when blocked: the crouching overlay follows the pose flags anew.
  ComposePlayerSprite();
}

// Moves the visible overlays of the poses that may be showing by (dx, dy); the flame goes
// along whenever the flamethrower is selected, visible or not.
void Heroine::ShiftOverlays(int dx, int dy) {
  const bool standing = !(StandUpPending && LookingUp && Ducking);
  const bool crouching = StandUpPending || Ducking;
  const auto rows = OverlayRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Pose pose = rows[i].Posture;
    const bool moves = (pose == Pose::Standing && standing) ||
                       (pose == Pose::Crouching && crouching) ||
                       (pose == Pose::LookingUp && LookingUp);
    ui::Sprite& s = *overlays_[i].Overlay;
    if (!moves || !s.Visible) continue;
    s.Left += dx;
    s.Top += dy;
  }
  if (f_.SelectedItem == kFlamethrower) {
    f_.Flammen->Left += dx;
    f_.Flammen->Top += dy;
  }
}

void Heroine::ShiftOverlaysX(int dx) { ShiftOverlays(dx, 0); }
void Heroine::ShiftOverlaysY(int dy) { ShiftOverlays(0, dy); }

}  // namespace game
