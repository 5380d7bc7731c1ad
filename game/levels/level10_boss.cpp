// Level 10, the end boss: dressed as the profile chose when the level is built and again
// when the options dialog closes during the fight; every tick its step (end_boss.cpp) and
// the rules of the fight around it. The level ends, wherever she stands, once the boss and
// its alien are destroyed, and with it the game.

#include <optional>
#include <string>

#include "game/brixa_form.h"
#include "game/levels/every_level.h"

namespace game {
namespace {

constexpr const char* kApplicationTitle = "Brixa";
// The own picture takes the saucer's size.
constexpr int kBossWidth = 412;
constexpr int kBossHeight = 211;

// Loads the player's own boss picture into slot 1, stretched to the saucer's size once;
// false (and the boss untouched) when the file cannot be shown.
bool DressOwnBossPicture(TFormBrixa& f, const std::string& path, bool transparent) {
  const std::optional<ui::Picture> own = f.platform().LoadPicture(path);
  if (!own) return false;
  ui::Sprite& boss = *f.Foes.Aliens[1];
  // Scaled once here, so that no frame has to scale it again.
  boss.SetAutoSize(false);
  boss.SetPicture(f.platform().StretchPicture(*own, kBossWidth, kBossHeight));
  boss.Width = kBossWidth;
  boss.Height = kBossHeight;
  boss.Stretch = true;
  boss.Transparent = transparent;
  return true;
}

void DressEndBoss(TFormBrixa& f) {
  savefile::TPlayerSlot* slot = f.CurrentSlot();
  if (!slot) return;  // no profile, no choice: the boss keeps its picture
  ui::Sprite& boss = *f.Foes.Aliens[1];

  switch (slot->BossChoice) {
    case 1:  // the alien flies the saucer
      boss.SetPicture(f.Enemy.UfoRight->GetPicture());
      PlaceControl(*f.Enemy.FloppyRight, boss.Left + 274, 21);
      f.Enemy.FloppyRight->Visible = true;
      boss.SetAutoSize(true);
      boss.Stretch = false;
      break;
    case 2:  // a person rides the saucer
      boss.SetPicture(f.Enemy.UfoRight->GetPicture());
      PlaceControl(*f.Enemy.Drumov, 290, 25);
      f.Enemy.Drumov->Visible = true;
      boss.SetAutoSize(true);
      boss.Stretch = false;
      break;
    case 3: {  // the player's own picture, stretched to the saucer's size
      const std::string path = slot->BossPicture;  // the slot may change below
      if (!DressOwnBossPicture(f, path, slot->BossTransparent != 0)) {
        // Missing, unreadable or not a picture the game can show: say so once, fight the
        // alien saucer instead (its floppy disks appear with its first step) and remember
        // that choice in memory; the file is not written here.
        f.Message(kApplicationTitle, "Das Bild " + path + " kann\rnicht geladen werden.",
                  ui::Buttons::Ok);
        slot->BossChoice = 1;
        boss.SetPicture(f.Enemy.UfoRight->GetPicture());
      }
      break;
    }
    default:  // never chosen: the boss keeps its current picture
      break;
  }
}

class EndBoss final : public Level {
 public:
  EndBoss() : Level(levels::RowOf(10)) {}

  void Build(TFormBrixa& f) const override {
    // The end boss, dressed as the profile chose.
    f.Foes.BossState = BossPhase::AlongTop;
    DressEndBoss(f);
    f.Foes.AlienEnergy[1] = 4500;
  }

  void Tick(TFormBrixa& f) const override {
    ui::Sprite& boss = *f.Foes.Aliens[1];
    ui::Sprite& beamed = *f.Foes.Aliens[2];
    ui::Sprite& heroine = *f.ImageBrixa;

    f.Foes.BossStep(boss);

    // The profile's see-through flag holds for whatever the boss wears, the saucer included.
    if (const savefile::TPlayerSlot* slot = f.CurrentSlot()) boss.Transparent = slot->BossTransparent != 0;

    // With the boss and its alien gone she is taken to the window's corner; the next tick
    // ends the level.
    if (!boss.Visible && !beamed.Visible) PlaceControl(heroine, 0, 0);

    // The boss's rectangle costs energy on top of the contact damage, even when it is hidden.
    if (Overlaps(heroine, boss)) f.LoseEnergy(1);
    f.BrixaEnergiebalken->Width = f.Energy;

    // The beamed-down alien walks one pixel a tick towards her and turns its picture when it
    // turns round; from standing it keeps the picture it was beamed down with.
    if (beamed.Visible) {
      const int before = f.Foes.AlienDirection[2];
      if (beamed.Left < heroine.Left) {
        ++beamed.Left;
        f.Foes.AlienDirection[2] = 1;
      } else {
        --beamed.Left;
        f.Foes.AlienDirection[2] = 2;
      }
      if (before == 1 && f.Foes.AlienDirection[2] == 2) beamed.SetPicture(f.Enemy.BigLeft->GetPicture());
      if (before == 2 && f.Foes.AlienDirection[2] == 1) beamed.SetPicture(f.Enemy.BigRight->GetPicture());
    }
  }

  void OptionsClosed(TFormBrixa& f) const override {
    const savefile::TPlayerSlot* slot = f.CurrentSlot();
    if (!slot) return;

    ui::Sprite& boss = *f.Foes.Aliens[1];
    const BossPhase s = f.Foes.BossState;
    const bool movesRight = s == BossPhase::AlongTop || s == BossPhase::UpLeft;
    const bool movesLeft = s == BossPhase::DownRight || s == BossPhase::AlongBottom;
    // The saucer faces the way it flies; a standing boss (5..8) keeps its picture.
    auto takeSaucer = [&] {
      if (movesRight) boss.SetPicture(f.Enemy.UfoRight->GetPicture());
      if (movesLeft) boss.SetPicture(f.Enemy.UfoLeft->GetPicture());
    };
    auto hideExtras = [&] {
      f.Enemy.Drumov->Visible = false;
      f.Enemy.FloppyLeft->Visible = false;
      f.Enemy.FloppyRight->Visible = false;
    };

    switch (slot->BossChoice) {
      case 1:  // the saucer, throwing floppy disks
        takeSaucer();
        if (movesRight) f.Enemy.FloppyRight->Visible = true;
        if (movesLeft) f.Enemy.FloppyLeft->Visible = true;
        boss.Visible = true;
        boss.SetAutoSize(true);
        boss.Stretch = false;
        break;
      case 2:  // the person riding the saucer
        takeSaucer();
        boss.Visible = true;
        f.Enemy.Drumov->Visible = true;
        boss.SetAutoSize(true);
        boss.Stretch = false;
        break;
      case 3:  // the player's own picture, as chosen in the dialog just closed
        hideExtras();
        // The file was checked when it was chosen; if it has gone since, the boss keeps the
        // look it has and the fight goes on (the dialog sequence restarts the timer).
        DressOwnBossPicture(f, f.BossPicturePath, slot->BossTransparent != 0);
        break;
      default:
        hideExtras();
        break;
    }
  }

  bool EndsAnywhere(const TFormBrixa& f) const override {
    return f.Foes.AlienEnergy[1] <= 0 && f.Foes.AlienEnergy[2] <= 0;
  }
  bool OpensNextLevel() const override { return false; }
  bool EndsGame() const override { return true; }
  bool MaySkip() const override { return false; }  // there is no level 11
  bool HasEndBoss() const override { return true; }
  bool EnemiesPatrol() const override { return false; }  // the boss flies its own course
};

}  // namespace

const Level& levels::EndBoss() { return Instance<class EndBoss>(); }

}  // namespace game
