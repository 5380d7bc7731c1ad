// The end boss's look: dressed by the profile's choice when level 10 is built, and again
// when the options dialog closes during level 10. Both take the player's own picture the
// same way, through DressOwnBossPicture.

#include <optional>
#include <string>

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr const char* kApplicationTitle = "Brixa";
// The own picture takes the saucer's size.
constexpr int kBossWidth = 412;
constexpr int kBossHeight = 211;

}  // namespace

bool TFormBrixa::DressOwnBossPicture(const std::string& path, bool transparent) {
  const std::optional<ui::Picture> own = platform().LoadPicture(path);
  if (!own) return false;
  ui::Sprite& boss = *Aliens[1];
  // Scaled once here, so that no frame has to scale it again.
  boss.SetAutoSize(false);
  boss.SetPicture(platform().StretchPicture(*own, kBossWidth, kBossHeight));
  boss.Width = kBossWidth;
  boss.Height = kBossHeight;
  boss.Stretch = true;
  boss.Transparent = transparent;
  return true;
}

void TFormBrixa::DressEndBoss() {
  savefile::TPlayerSlot* slot = CurrentSlot();
  if (!slot) return;  // no profile, no choice: the boss keeps its picture
  ui::Sprite& boss = *Aliens[1];

  switch (slot->BossChoice) {
    case 1:  // the alien flies the saucer
      boss.SetPicture(Enemy.UfoRight->GetPicture());
      PlaceControl(*Enemy.FloppyRight, boss.Left + 274, 21);
      Enemy.FloppyRight->Visible = true;
      boss.SetAutoSize(true);
      boss.Stretch = false;
      break;
    case 2:  // a person rides the saucer
      boss.SetPicture(Enemy.UfoRight->GetPicture());
      PlaceControl(*Enemy.Drumov, 290, 25);
      Enemy.Drumov->Visible = true;
      boss.SetAutoSize(true);
      boss.Stretch = false;
      break;
    case 3: {  // the player's own picture, stretched to the saucer's size
      const std::string path = slot->BossPicture;  // the slot may change below
      if (!DressOwnBossPicture(path, slot->BossTransparent != 0)) {
        // Missing, unreadable or not a picture the game can show: say so once, fight the
        // alien saucer instead (its floppy disks appear with its first step) and remember
        // that choice in memory; the file is not written here.
        Message(kApplicationTitle, "Das Bild " + path + " kann\rnicht geladen werden.",
                ui::Buttons::Ok);
        slot->BossChoice = 1;
        boss.SetPicture(Enemy.UfoRight->GetPicture());
      }
      break;
    }
    default:  // never chosen: the boss keeps its current picture
      break;
  }
}

void TFormBrixa::DressBossAfterOptions() {
  if (CurrentLevel != 10) return;
  const savefile::TPlayerSlot* slot = CurrentSlot();
  if (!slot) return;

  ui::Sprite& boss = *Aliens[1];
  const BossPhase s = BossState;
  const bool movesRight = s == BossPhase::AlongTop || s == BossPhase::UpLeft;
  const bool movesLeft = s == BossPhase::DownRight || s == BossPhase::AlongBottom;
  // The saucer faces the way it flies; a standing boss (5..8) keeps its picture.
  auto takeSaucer = [&] {
    if (movesRight) boss.SetPicture(Enemy.UfoRight->GetPicture());
    if (movesLeft) boss.SetPicture(Enemy.UfoLeft->GetPicture());
  };
  auto hideExtras = [&] {
    Enemy.Drumov->Visible = false;
    Enemy.FloppyLeft->Visible = false;
    Enemy.FloppyRight->Visible = false;
  };

  switch (slot->BossChoice) {
    case 1:  // the saucer, throwing floppy disks
      takeSaucer();
      if (movesRight) Enemy.FloppyRight->Visible = true;
      if (movesLeft) Enemy.FloppyLeft->Visible = true;
      boss.Visible = true;
      boss.SetAutoSize(true);
      boss.Stretch = false;
      break;
    case 2:  // the person riding the saucer
      takeSaucer();
      boss.Visible = true;
      Enemy.Drumov->Visible = true;
      boss.SetAutoSize(true);
      boss.Stretch = false;
      break;
    case 3:  // the player's own picture, as chosen in the dialog just closed
      hideExtras();
      // The file was checked when it was chosen; if it has gone since, the boss keeps the
      // look it has and the fight goes on (the dialog sequence restarts the timer).
      DressOwnBossPicture(BossPicturePath, slot->BossTransparent != 0);
      break;
    default:
      hideExtras();
      break;
  }
}

}  // namespace game
