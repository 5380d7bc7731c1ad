// Level 4: the fuse at the dynamite burns down; when it is gone the level is lost.

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kFuseCycle = 200;  // FuseTicks counts 1..200, then starts again at 1
constexpr int kBurnEvery = 3;    // ticks per pixel of fuse

}  // namespace

void TFormBrixa::Level4Events() {
  if (FuseTicks >= kFuseCycle) FuseTicks = 0;
  ++FuseTicks;
  ui::Sprite& fuse = *Device.Fuse;
  if (FuseTicks % kBurnEvery == 0 && fuse.Width > 0) --fuse.Width;
  // The defeat asks its question with the dynamite text while the fuse's width is 0.
  if (fuse.Width <= 0) Defeat(DefeatKind::Lost);
}

void TFormBrixa::Level4Build() {
  Device.Fuse->Width = 180;  // the fuse burns down from its full length
  FuseTicks = 0;
}

}  // namespace game
