// The cheats carried out after the cheat dialog has closed: the dialog only records the
// player's wishes in CheatResults.

#include "game/cheats.h"

#include <string>

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kCheatAmount = 1000000;

// CheatResults entries, in the order the cheat dialog fills them.
enum Cheat { kFlameAmmo, kFullEnergy, kStopBoss, kRocketAmmo, kKeyCheat, kSkipLevel, kAllAmmo };

}  // namespace

void ApplyCheatResults(TFormBrixa& f) {
  const auto& cheat = f.CheatResults;

  if (cheat[kFullEnergy]) f.Energy = f.FullEnergy(f.Energy);
  f.BrixaEnergiebalken->Width = f.Energy;

  if (cheat[kFlameAmmo]) {
    f.Weapons.AmmoFlamethrower = kCheatAmount;
    if (f.SelectedItem == kFlamethrower) f.SchussAnzahl->SetText(std::to_string(kCheatAmount));
  }
  if (cheat[kRocketAmmo]) {
    f.Weapons.AmmoRockets = kCheatAmount;
    if (f.SelectedItem == kRocketLauncher) f.SchussAnzahl->SetText(std::to_string(kCheatAmount));
  }
  if (cheat[kKeyCheat]) f.Items.HasKey = true;

  // Closing the dialog without the entry lets a stopped boss move again.
  if (f.LevelRules().HasEndBoss() && cheat[kStopBoss]) {
    if (Flying(f.Foes.BossState)) f.Foes.BossState = Stopped(f.Foes.BossState);
  } else {
    if (Standing(f.Foes.BossState)) f.Foes.BossState = Resumed(f.Foes.BossState);
  }

  // A level without a next one refuses the skip, and the play goes on.
  if (cheat[kSkipLevel] && f.LevelRules().MaySkip()) f.BuildLevel(f.CurrentLevel + 1);

  // After the skip, so the new level starts with everything; the shown count stays as it
  // was until the next change of item or shot.
  if (cheat[kAllAmmo]) {
    f.Weapons.AmmoFlamethrower = f.Weapons.AmmoPistol = f.Weapons.AmmoUzi = f.Weapons.AmmoRifle = f.Weapons.AmmoRockets = kCheatAmount;
    f.Items.MedipackCount = kCheatAmount;
  }
}

}  // namespace game
