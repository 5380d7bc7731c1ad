// Level 10 in every tick: the boss's step, then the rules of the fight around it.

#include "game/brixa_form.h"

namespace game {

void TFormBrixa::BossLevelEvents() {
  ui::Sprite& boss = *Aliens[1];
  ui::Sprite& beamed = *Aliens[2];
  ui::Sprite& heroine = *ImageBrixa;

  BossStep(boss);

  // The profile's see-through flag holds for whatever the boss wears, the saucer included.
  if (const savefile::TPlayerSlot* slot = CurrentSlot()) boss.Transparent = slot->BossTransparent != 0;

  // With the boss and its alien gone she is taken to the window's corner; the next tick
  // ends the level.
  if (!boss.Visible && !beamed.Visible) PlaceControl(heroine, 0, 0);

  // The boss's rectangle costs energy on top of the contact damage, even when it is hidden.
  if (Overlaps(heroine, boss)) --Energy;
  BrixaEnergiebalken->Width = Energy;

  // The beamed-down alien walks one pixel a tick towards her and turns its picture when it
  // turns round; from standing it keeps the picture it was beamed down with.
  if (beamed.Visible) {
    const int before = AlienDirection[2];
    if (beamed.Left < heroine.Left) {
      ++beamed.Left;
      AlienDirection[2] = 1;
    } else {
      --beamed.Left;
      AlienDirection[2] = 2;
    }
    if (before == 1 && AlienDirection[2] == 2) beamed.SetPicture(Enemy.BigLeft->GetPicture());
    if (before == 2 && AlienDirection[2] == 1) beamed.SetPicture(Enemy.BigRight->GetPicture());
  }
}

void TFormBrixa::BossBuild() {
  // The end boss, dressed as the profile chose.
  BossState = BossPhase::AlongTop;
  DressEndBoss();
  AlienEnergy[1] = 4500;
}

}  // namespace game
