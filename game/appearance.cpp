// The heroine's picture and her arm / weapon overlay.

#include "game/brixa_form.h"
#include "game/overlay_table.h"

namespace game {

void TFormBrixa::ComposePlayerSprite() {
  if (!LevelRules().ArmsHeroine()) {
    HideAllOverlays();
    return;
  }

  const bool right = Facing == Side::Right;
  Pose pose = Pose::Standing;
  if (LookingUp) pose = Pose::LookingUp;
  if (Ducking) pose = Pose::Crouching;

  // The body keeps Left and Top and takes the size of the new picture (AutoSize).
  const std::size_t side = right ? 0 : 1;
  ImageBrixa->SetPicture(bodyPictures_[static_cast<std::size_t>(pose) * 2 + side]->GetPicture());

  HideAllOverlays();

  const OverlayRow& row = FindOverlay(GroupOfItem(SelectedItem), pose, right ? Side::Right : Side::Left);
  const BoundOverlay& bound = overlays_[static_cast<std::size_t>(&row - OverlayRows().data())];
  const ui::Sprite& b = *ImageBrixa;
  ui::Sprite& overlay = *bound.Overlay;
  switch (row.XRule) {
    case XFrom::BodyLeft: overlay.Left = b.Left + row.XAdd; break;
    case XFrom::BodyRight: overlay.Left = b.Left + b.Width + row.XAdd; break;
    case XFrom::LeftOfBodyBySprite: overlay.Left = b.Left - bound.XSizeOf->Width + row.XAdd; break;
  }
  switch (row.YRule) {
    case YFrom::BodyTop: overlay.Top = b.Top + row.YAdd; break;
    case YFrom::AboveBodyBySprite: overlay.Top = b.Top - bound.YSizeOf->Height + row.YAdd; break;
  }
  overlay.Visible = true;
}

void TFormBrixa::HideAllOverlays() {
  for (const BoundOverlay& o : overlays_) o.Overlay->Visible = false;
}

void TFormBrixa::HideArmOverlays() {
  for (ui::Sprite* arm : armOverlays_) arm->Visible = false;
}

}  // namespace game
