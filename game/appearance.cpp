// The heroine's picture and her arm / weapon overlay.

#include "game/brixa_form.h"
#include "game/overlay_table.h"

namespace game {

void TFormBrixa::ComposePlayerSprite() {
  // The egg gallery is played with the mouse: no weapon in her hand there.
  if (CurrentLevel == 9) {
    HideAllOverlays();
    return;
  }

  const bool right = Facing == 1;
  Pose pose = Pose::Standing;
  if (LookingUp) pose = Pose::LookingUp;
  if (Ducking) pose = Pose::Crouching;

  // The body keeps Left and Top and takes the size of the new picture (AutoSize).
  const char* body = nullptr;
  switch (pose) {
    case Pose::Standing: body = right ? "BrixaRechts" : "BrixaLinks"; break;
    case Pose::LookingUp: body = right ? "BrixaHochRechts" : "BrixaHochLinks"; break;
    case Pose::Crouching: body = right ? "BrixaRunterRechts" : "BrixaRunterLinks"; break;
  }
  ImageBrixa->SetPicture(Spr(body).GetPicture());

  HideAllOverlays();

  const OverlayRow& row = FindOverlay(GroupOfItem(SelectedItem), pose, right ? Side::Right : Side::Left);
  const ui::Sprite& b = *ImageBrixa;
  ui::Sprite& overlay = Spr(row.Overlay);
  switch (row.XRule) {
    case XFrom::BodyLeft: overlay.Left = b.Left + row.XAdd; break;
    case XFrom::BodyRight: overlay.Left = b.Left + b.Width + row.XAdd; break;
    case XFrom::LeftOfBodyBySprite: overlay.Left = b.Left - Spr(row.XSizeOf).Width + row.XAdd; break;
  }
  switch (row.YRule) {
    case YFrom::BodyTop: overlay.Top = b.Top + row.YAdd; break;
    case YFrom::AboveBodyBySprite: overlay.Top = b.Top - Spr(row.YSizeOf).Height + row.YAdd; break;
  }
  overlay.Visible = true;
}

void TFormBrixa::HideAllOverlays() {
  for (const OverlayRow& row : OverlayRows()) Spr(row.Overlay).Visible = false;
}

void TFormBrixa::HideArmOverlays() {
  for (const char* name : ArmOverlayNames()) Spr(name).Visible = false;
}

}  // namespace game
