#pragma once
// Every sound of the game, rendered once: one clip per sound event, in the enum's order.

#include <array>
#include <span>
#include <vector>

#include "ui/sound.h"

namespace sound {

struct Clip {
  std::vector<float> Samples;  // mono, kSampleRate
  bool Loop = false;
};

using Bank = std::array<Clip, ui::kSoundCount>;

Bank RenderBank();

}  // namespace sound
