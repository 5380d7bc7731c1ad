// The cheats carried out after the cheat dialog has closed: the dialog only records the
// player's wishes in CheatResults.

#include <string>

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kCheatAmount = 1000000;

// CheatResults entries, in the order the cheat dialog fills them.
enum Cheat { kFlameAmmo, kFullEnergy, kStopBoss, kRocketAmmo, kKeyCheat, kSkipLevel, kAllAmmo };

}  // namespace

void TFormBrixa::ApplyCheatResults() {
  const auto& cheat = CheatResults;

  if (cheat[kFullEnergy]) Energy = FullEnergy(Energy);
  BrixaEnergiebalken->Width = Energy;

  if (cheat[kFlameAmmo]) {
    AmmoFlamethrower = kCheatAmount;
    if (SelectedItem == kFlamethrower) SchussAnzahl->SetText(std::to_string(kCheatAmount));
  }
  if (cheat[kRocketAmmo]) {
    AmmoRockets = kCheatAmount;
    if (SelectedItem == kRocketLauncher) SchussAnzahl->SetText(std::to_string(kCheatAmount));
  }
  if (cheat[kKeyCheat]) HasKey = true;

  // Closing the dialog without the entry lets a stopped boss move again.
  if (LevelRules().HasEndBoss() && cheat[kStopBoss]) {
    if (Flying(BossState)) BossState = Stopped(BossState);
  } else {
    if (Standing(BossState)) BossState = Resumed(BossState);
  }

  // A level without a next one refuses the skip, and the play goes on.
  if (cheat[kSkipLevel] && LevelRules().MaySkip()) BuildLevel(CurrentLevel + 1);

  // After the skip, so the new level starts with everything; the shown count stays as it
  // was until the next change of item or shot.
  if (cheat[kAllAmmo]) {
    AmmoFlamethrower = AmmoPistol = AmmoUzi = AmmoRifle = AmmoRockets = kCheatAmount;
    MedipackCount = kCheatAmount;
  }
}

}  // namespace game
