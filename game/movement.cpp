// The heroine's movement: walking, walking backwards, jumping, standing up, and moving her
// arm / weapon overlay along with her body.

#include <algorithm>

#include "game/brixa_form.h"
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

int TFormBrixa::FreeStep(int dx, int dy, bool withDeadlyTiles) {
  const ui::Sprite& p = *ImageBrixa;
  const int lastBlock = std::min(BlockCount, kMaxBlocks);
  // Touching counts as overlap, so a blocked move ends one pixel before the obstacle.
  for (int s = kStep; s >= 1; --s) {
    const int left = p.Left + s * dx, top = p.Top + s * dy;
    bool hit = false;
    for (int k = 1; k <= lastBlock && !hit; ++k) {
      const ui::Sprite& b = *Blocks[k];
      hit = Overlaps(left, top, p.Height, p.Width, b.Left, b.Top, kBlockBox, kBlockBox);
      // While rising, the deadly tiles are a ceiling too. They share the block loop, so only
      // the first BlockCount of them are seen, each with its own size.
      if (!hit && withDeadlyTiles && k <= 15) {
        const ui::Sprite& t = *DeadlyTiles[k];
        hit = Overlaps(left, top, p.Height, p.Width, t.Left, t.Top, t.Height, t.Width);
      }
    }
    if (!hit) return s;
  }
  return 0;
}

void TFormBrixa::WalkRight() {
  // The right end of the level is in level coordinates.
  if (HorzScrollBar().Position + ImageBrixa->Left + ImageBrixa->Width + kMargin > PanelX->Width) return;
  const int s = FreeStep(1, 0, false);
  if (s >= 1) {
    ImageBrixa->Left += s;
    ShiftOverlaysX(s);
    FollowPlayer(0);
  }
}

void TFormBrixa::WalkLeft() {
  // The left test is in window coordinates: with the view scrolled to 0 this is the
  // level's left end. A step is refused as a whole even if a shorter one would fit.
  if (ImageBrixa->Left - kMargin < 0) return;
  const int s = FreeStep(-1, 0, false);
  if (s >= 1) {
    ImageBrixa->Left -= s;
    ShiftOverlaysX(-s);
    FollowPlayer(0);
  }
}

void TFormBrixa::WalkBackwards() {
  if (ImageBrixa->Left - kMargin < 0 || ImageBrixa->Left + kMargin > HorzScrollBar().Range ||
      !WalkingBackwards)
    return;
  // She retreats against her facing and keeps aiming forward. A facing that is neither
  // right nor left tests no block and moves right by a full step.
  int s = kStep;
  if (Facing == 2) s = FreeStep(1, 0, false);
  if (Facing == 1) s = FreeStep(-1, 0, false);
  if (s >= 1) {
    if (Facing == 1) {
      ImageBrixa->Left -= s;
      ShiftOverlaysX(-s);
    } else {
      ImageBrixa->Left += s;
      ShiftOverlaysX(s);
    }
    FollowPlayer(0);
  }
  // Redrawn every tick, also when blocked, so the pose stays the forward-aiming one.
  ComposePlayerSprite();
  if (ShootHeld && SelectedItem == kFlamethrower) PlaceFlame();
}

void TFormBrixa::JumpStep() {
  ++JumpTick;
  if (JumpTick >= 1 && JumpTick <= kRisingTicks) {
    const int s = FreeStep(0, -1, true);
    if (s >= 1) {
      ImageBrixa->Top -= s;
      FollowPlayer(s);
    }
    ShiftOverlaysY(-s);
  } else if (JumpTick > kRisingTicks && JumpTick <= kJumpTicks) {
    const int s = FreeStep(0, 1, false);
    if (s >= 1) {
      ImageBrixa->Top += s;
      FollowPlayer(s);
    }
    // A jump always lasts twelve ticks, also when it landed early on a higher block.
    if (JumpTick == kJumpTicks) {
      JumpTick = 0;
      TrainingHook(6);
    }
    ShiftOverlaysY(s);
  }
  // PlaceFlame hides the flame unless the flamethrower is selected and charged.
  if (ShootHeld) PlaceFlame();
}

void TFormBrixa::TryStandUp() {
  if (!StandUpPending) return;
  ui::Sprite& p = *ImageBrixa;
  // The room above is probed with the crouching box raised by the crouch offset, against
  // the blocks' own 41 x 41 size (not the 40 x 40 box of walking).
  bool blocked = false;
  const int lastBlock = std::min(BlockCount, kMaxBlocks);
  for (int k = 1; k <= lastBlock && !blocked; ++k) {
    const ui::Sprite& b = *Blocks[k];
    blocked = Overlaps(p.Left, p.Top - kCrouchOffset, p.Height, p.Width, b.Left, b.Top, b.Height, b.Width);
  }
  if (!blocked) {
    p.Width = 35;
    p.Height = 141;
    p.Top -= kCrouchOffset;
    Ducking = false;
    p.SetPicture(Spr(Facing == 1 ? "BrixaRechts" : "BrixaLinks").GetPicture());
    StandUpPending = false;
  }
  // Also when blocked: the crouching overlay follows the pose flags anew.
  ComposePlayerSprite();
}

namespace {

// Moves the visible overlays of the poses that may be showing by (dx, dy); the flame goes
// along whenever the flamethrower is selected, visible or not.
void ShiftOverlays(TFormBrixa& f, int dx, int dy) {
  const bool standing = !(f.StandUpPending && f.LookingUp && f.Ducking);
  const bool crouching = f.StandUpPending || f.Ducking;
  const bool lookingUp = f.LookingUp;
  for (const OverlayRow& row : OverlayRows()) {
    const bool moves = (row.Posture == Pose::Standing && standing) ||
                       (row.Posture == Pose::Crouching && crouching) ||
                       (row.Posture == Pose::LookingUp && lookingUp);
    if (!moves) continue;
    ui::Sprite& s = f.Spr(row.Overlay);
    if (!s.Visible) continue;
    s.Left += dx;
    s.Top += dy;
  }
  if (f.SelectedItem == kFlamethrower) {
    f.Flammen->Left += dx;
    f.Flammen->Top += dy;
  }
}

}  // namespace

void TFormBrixa::ShiftOverlaysX(int dx) { ShiftOverlays(*this, dx, 0); }
void TFormBrixa::ShiftOverlaysY(int dy) { ShiftOverlays(*this, 0, dy); }

}  // namespace game
