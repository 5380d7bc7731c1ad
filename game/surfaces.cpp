// Only surfaces on the screen change; hidden or
// off-screen ones keep their last frame.

#include "game/surfaces.h"

#include "game/brixa_form.h"

namespace game {

namespace {

bool OnScreen(const ui::Sprite& s, const ui::ScreenSize& screen) {
  return s.Visible && Overlaps(s.Left, s.Top, s.Height, s.Width, 0, 0, screen.Height, screen.Width);
}

}  // namespace

void Surfaces::AnimateWater() {
  const ui::ScreenSize screen = f_.platform().Screen();
  const ui::Sprite& frame = *f_.Device.WaterFrames[f_.SurfacePhase == 1 ? 0 : 1];
  for (int i = 1; i <= 9; ++i)
    if (OnScreen(*f_.WaterSurfaces[i], screen)) f_.WaterSurfaces[i]->SetPicture(frame.GetPicture());
}

void Surfaces::AnimateFire() {
  // Any other frame number stops the fire where it is.
  if (f_.FireFrame < 1 || f_.FireFrame > 3) return;
  const ui::ScreenSize screen = f_.platform().Screen();
  const ui::Sprite& frame = *f_.Device.FireFrames[std::size_t(f_.FireFrame - 1)];
  for (int i = 1; i <= 6; ++i)
    if (OnScreen(*f_.FireSurfaces[i], screen)) f_.FireSurfaces[i]->SetPicture(frame.GetPicture());
  f_.FireFrame = f_.FireFrame % 3 + 1;
}

}  // namespace game
