#pragma once
// The animated surfaces of the deadly tiles: water alternates between two frames, fire
// cycles through three, one frame a tick.

#include "game/form_part.h"

namespace game {

class Surfaces : public FormPart {
 public:
  using FormPart::FormPart;

  void AnimateWater();
  void AnimateFire();
};

}  // namespace game
