// Level 6: a shot at the target opens the floor before the fire; the upper enemy drops the
// key that sinks the wall of the lower floor.

#include "game/brixa_form.h"

namespace game {

void TFormBrixa::Level6Events() {
  SlideFloorStep(ProjectileTouches(*Device.Target));
  KeyDropStep();
  GateStep();
}

void TFormBrixa::Level6Build() {
  // The target hangs at the level's right edge.
  Device.Target->Left = PanelX->Width - Device.Target->Width;
}

}  // namespace game
