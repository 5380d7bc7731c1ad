// The animated surfaces that the main tick calls at their place. They do nothing yet.

#include "game/brixa_form.h"

namespace game {

void TFormBrixa::AnimateWaterSurfaces() {}
void TFormBrixa::AnimateFireSurfaces() {}

}  // namespace game
