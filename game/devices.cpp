// Only surfaces on the screen change; hidden or
// off-screen ones keep their last frame.

#include "game/devices.h"

#include "game/brixa_form.h"

namespace game {

namespace {

bool OnScreen(const ui::Sprite& s, const ui::ScreenSize& screen) {
  return s.Visible && Overlaps(s.Left, s.Top, s.Height, s.Width, 0, 0, screen.Height, screen.Width);
}

}  // namespace

void Devices::AnimateSurfaces() {
  AnimateWater();
  SurfacePhase = SurfacePhase == 0 ? 1 : 0;
  AnimateFire();
}

void Devices::FuseBurning(bool burning) {
  if (burning == fuseHeard_) return;
  fuseHeard_ = burning;
  Play(burning ? ui::Sound::FuseStart : ui::Sound::FuseStop);
}

void Devices::AnimateWater() {
  const ui::ScreenSize screen = f_.platform().Screen();
  const ui::Sprite& frame = *f_.Device.WaterFrames[SurfacePhase == 1 ? 0 : 1];
  for (int i = 1; i <= 9; ++i)
    if (OnScreen(*WaterSurfaces[i], screen)) WaterSurfaces[i]->SetPicture(frame.GetPicture());
}

void Devices::AnimateFire() {
  // Any other frame number stops the fire where it is.
  if (FireFrame < 1 || FireFrame > 3) return;
  const ui::ScreenSize screen = f_.platform().Screen();
  const ui::Sprite& frame = *f_.Device.FireFrames[std::size_t(FireFrame - 1)];
  for (int i = 1; i <= 6; ++i)
    if (OnScreen(*FireSurfaces[i], screen)) FireSurfaces[i]->SetPicture(frame.GetPicture());
  FireFrame = FireFrame % 3 + 1;
}

}  // namespace game
