// Enemies and level features that the main tick calls at their places. They do nothing yet.

#include "game/brixa_form.h"

namespace game {

void TFormBrixa::AnimateWaterSurfaces() {}
void TFormBrixa::AnimateFireSurfaces() {}
void TFormBrixa::PatrolAliens() {}
void TFormBrixa::AlienFire() {}
void TFormBrixa::LevelEvents() {}

}  // namespace game
