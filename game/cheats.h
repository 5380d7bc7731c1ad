#pragma once
// The cheats the player chose in the cheat dialog (TFormBrixa::CheatResults) take effect.

namespace game {

class TFormBrixa;

// Carried out once the cheat dialog has closed: ammunition, energy, the key, the end boss held
// or let go, the skip to the next level.
void ApplyCheatResults(TFormBrixa& f);

}  // namespace game
