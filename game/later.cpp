// Weapons and surfaces that the main tick and the keys call at their places. They do
// nothing yet.

#include "game/brixa_form.h"

namespace game {

void TFormBrixa::BurnAliens() {}
void TFormBrixa::FireUzi() {}
void TFormBrixa::FirePistol() {}
void TFormBrixa::FireRifle() {}
void TFormBrixa::LaunchRocket() {}
void TFormBrixa::MoveRockets() {}
void TFormBrixa::PlaceFlame() {}
void TFormBrixa::MoveShots() {}
void TFormBrixa::ResolveShotHits() {}
void TFormBrixa::AnimateWaterSurfaces() {}
void TFormBrixa::AnimateFireSurfaces() {}

}  // namespace game
