/*
 * Renders every recipe once, in enum order; a clip loops when its recipe's loop length is
 * positive.
 */
#include "sound/bank.h"

#include "sound/recipes.h"

namespace sound {

Bank RenderBank() {
  Bank bank;
  for (std::size_t i = 0; i < bank.size(); ++i) {
    const SoundRecipe& r = RecipeOf(static_cast<ui::Sound>(i));
    bank[i] = Clip{Render(r.Synth), r.Synth.LoopLength > 0};
  }
  return bank;
}

}  // namespace sound
