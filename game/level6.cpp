// Level 6: a shot at the target opens the floor before the fire; the upper enemy drops the
// key that sinks the wall of the lower floor.

#include "game/brixa_form.h"

namespace game {

void TFormBrixa::Level6Events() {
  SlideFloorStep(ProjectileTouches(*Device.Target));
  KeyDropStep();
  GateStep();
}

}  // namespace game
