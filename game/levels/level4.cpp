// Level 4: the fuse at the dynamite burns down; when it is gone the level is lost, and the
// question says why.

#include "game/brixa_form.h"
#include "game/levels/every_level.h"

namespace game {
namespace {

constexpr int kFuseLength = 180;
constexpr int kFuseCycle = 200;  // FuseTicks counts 1..200, then starts again at 1
constexpr int kBurnEvery = 3;    // ticks per pixel of fuse

constexpr const char* kDynamiteText =
    "Am Ende dieses Levels ist eine\rDynamitstange angebracht, sie explodiert nach\rca 1 min, "
    "wenn sie explodiert ist\rhaben Sie das Level verloren. Neu anfangen?";

class Level4 final : public Level {
 public:
  Level4() : Level(levels::RowOf(4)) {}

  void Build(TFormBrixa& f) const override {
    f.Device.Fuse->Width = kFuseLength;  // the fuse burns down from its full length
    f.Gear.FuseTicks = 0;
  }

  void Tick(TFormBrixa& f) const override {
    if (f.Gear.FuseTicks >= kFuseCycle) f.Gear.FuseTicks = 0;
    ++f.Gear.FuseTicks;
    ui::Sprite& fuse = *f.Device.Fuse;
    if (f.Gear.FuseTicks % kBurnEvery == 0 && fuse.Width > 0) --fuse.Width;
    f.Gear.FuseBurning(fuse.Width > 0);
    if (fuse.Width <= 0) {
      f.platform().PlaySound(ui::Sound::Dynamite);
      f.Defeat(DefeatKind::Lost);
    }
  }

  // Read from the fuse's sprite when the question is asked, whatever made her lose.
  const char* DefeatText(const TFormBrixa& f) const override {
    return f.Device.Fuse->Width <= 0 ? kDynamiteText : Level::DefeatText(f);
  }

  TurnLook EnemyTurnLook() const override { return TurnLook::BigGreen; }
};

}  // namespace

const Level& levels::Level4() { return Instance<class Level4>(); }

}  // namespace game
