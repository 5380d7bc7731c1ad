// The heroine's picture and her arm / weapon overlay.

#include <cstdio>
#include <cstdlib>

#include "game/brixa_form.h"
#include "game/heroine.h"
#include "game/overlay_table.h"

namespace game {

// Gives the body the picture for her pose and facing, then shows one arm or weapon overlay, picked
// from the overlay table by the selected item's group, the pose and the side, and places it
// against the body's new rectangle.
void Heroine::ComposePlayerSprite() {
  // In a level where she is unarmed, no overlay shows and the body keeps the picture it had.
  if (!f_.LevelRules().ArmsHeroine()) {
    HideAllOverlays();
    return;
  }

  const bool right = Facing == Side::Right;
  Pose pose = Pose::Standing;
  if (LookingUp) pose = Pose::LookingUp;
  // Ducking is tested last, so it wins when she also looks up.
  if (Ducking) pose = Pose::Crouching;

  // The body keeps Left and Top and takes the size of the new picture (AutoSize).
  const std::size_t side = right ? 0 : 1;
  // Each pose has a right and left pair in the order Bind lists the six body names, so the Pose
  // values and that list must agree. The picture is set before the overlay is placed so that the
  // overlay reads the body's new Width.
  f_.ImageBrixa->SetPicture(bodyPictures_[static_cast<std::size_t>(pose) * 2 + side]->GetPicture());

  HideAllOverlays();

  const OverlayRow& row = FindOverlay(GroupOfItem(f_.SelectedItem), pose, right ? Side::Right : Side::Left);
  // The row's position in OverlayRows() is its index into overlays_, so FindOverlay must return a
  // reference into that table, not a copy.
  const BoundOverlay& bound = overlays_[static_cast<std::size_t>(&row - OverlayRows().data())];
  const ui::Sprite& b = *f_.ImageBrixa;
  ui::Sprite& overlay = *bound.Overlay;
  switch (row.XRule) {
    case XFrom::BodyLeft: overlay.Left = b.Left + row.XAdd; break;
    case XFrom::BodyRight: overlay.Left = b.Left + b.Width + row.XAdd; break;
    // Needs the row's XSizeOf, which Bind leaves null when the row names none; YSizeOf below works
    // the same way.
    case XFrom::LeftOfBodyBySprite: overlay.Left = b.Left - bound.XSizeOf->Width + row.XAdd; break;
  }
  switch (row.YRule) {
    case YFrom::BodyTop: overlay.Top = b.Top + row.YAdd; break;
    case YFrom::AboveBodyBySprite: overlay.Top = b.Top - bound.YSizeOf->Height + row.YAdd; break;
  }
  overlay.Visible = true;
}

void Heroine::Bind() {
  const auto rows = OverlayRows();
  const auto arms = ArmOverlayNames();
  // Bind fills overlays_ and armOverlays_ by position from these tables, so a size mismatch stops
  // the program at start.
  if (rows.size() != overlays_.size() || arms.size() != armOverlays_.size()) {
    std::fprintf(stderr, "internal error: overlay tables and their bindings disagree\n");
    std::abort();
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    overlays_[i].Overlay = &f_.Spr(rows[i].Overlay);
    overlays_[i].XSizeOf = rows[i].XSizeOf ? &f_.Spr(rows[i].XSizeOf) : nullptr;
    overlays_[i].YSizeOf = rows[i].YSizeOf ? &f_.Spr(rows[i].YSizeOf) : nullptr;
  }
  for (std::size_t i = 0; i < arms.size(); ++i) armOverlays_[i] = &f_.Spr(arms[i]);
  const char* bodies[] = {"BrixaRechts",       "BrixaLinks",       "BrixaRunterRechts",
                          "BrixaRunterLinks",  "BrixaHochRechts",  "BrixaHochLinks"};
  for (std::size_t i = 0; i < bodyPictures_.size(); ++i) bodyPictures_[i] = &f_.Spr(bodies[i]);
}

void Heroine::HideAllOverlays() {
  for (const BoundOverlay& o : overlays_) o.Overlay->Visible = false;
}

void Heroine::HideArmOverlays() {
  // The arm overlays are a separate set; HideAllOverlays leaves them as they are.
  for (ui::Sprite* arm : armOverlays_) arm->Visible = false;
}

}  // namespace game
