#pragma once
// What each sound event of the game sounds like, and how it is played: a one-shot, the start
// of a loop, or the end of one.

#include <optional>

#include "sound/synth.h"
#include "ui/sound.h"

namespace sound {

struct SoundRecipe {
  ui::Sound Sound;
  Recipe Synth;
  // This event ends the loop another event started (and plays its own short tail).
  std::optional<ui::Sound> EndsLoop;
  // The event that itself stands the game (defeat, level end, the training's message) is
  // heard though the game has already stopped; every other event is dropped then.
  bool WhileStood = false;
};

// One recipe per sound, in the enum's order.
const SoundRecipe& RecipeOf(ui::Sound sound);

}  // namespace sound
