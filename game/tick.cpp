// The main tick: one timer event moves everything that moves on its own, in a fixed order.
// The key handlers only set flags between ticks; the walking, shooting and enemy steps called
// here live in their own files.

#include <algorithm>
#include <string>
#include <utility>

#include "dialogs/credits_form.h"
#include "game/brixa_form.h"
#include "savefile/save_file.h"

namespace game {
namespace {

constexpr const char* kApplicationTitle = "Brixa";

// Collision boxes that are not the sprites' own sizes.
constexpr int kDeadlyBoxWidth = 40;    // only the upper half of a deadly tile kills
constexpr int kDeadlyBoxHeight = 20;
constexpr int kGoalCutOff = 20;        // the goal picture's right-hand 20 pixels do not count

std::string CompletionText(int level) {
  if (level == 0) return "Super, Sie haben das Trainingslevel bestanden!";
  return "Super, Sie haben das " + std::to_string(level) + ". Level bestanden!";
}

}  // namespace

void TFormBrixa::TimerTimer() {
  // 1. The start menu was left without playing: this first tick ends the program.
  if (!GameStarted) {
    Close();
    return;
  }

  // 2. A level may play this part of the tick alone (the gallery does).
  if (!LevelRules().PlaysTickAlone(*this)) {
    // 3. The flame burns whatever it touches.
    if (Flammen->Visible) Weapons.BurnAliens();

    // 4. Contact damage: only the first enemy slot whose rectangle touches the heroine counts,
    // visible or not, so a hidden enemy there shields the slots after it.
    for (int i = 1; i <= 4; ++i) {
      if (!Overlaps(*Foes.Aliens[i], *ImageBrixa)) continue;
      if (Foes.Aliens[i]->Visible && !LevelRules().ContactIsHarmless(*this, i)) LoseEnergy(ContactDamage[i]);
      break;
    }

    // 5. Out of energy.
    if (Energy <= 0) Defeat(DefeatKind::Lost);

    // 6. The goal, or wherever she is in a level that ends anywhere.
    const bool inGoal = Overlaps(ImageBrixa->Left, ImageBrixa->Top, ImageBrixa->Height,
                                 ImageBrixa->Width, Ziel->Left, Ziel->Top, Ziel->Height,
                                 Ziel->Width - kGoalCutOff);
    if (inGoal || LevelRules().EndsAnywhere(*this)) {
      const bool allEnemiesGone = std::none_of(Foes.Aliens.begin() + 1, Foes.Aliens.end(),
                                               [](const ui::Sprite* a) { return a->Visible; });
      // 7. Level complete. Otherwise the heroine waits in the goal, safe from the tiles.
      if (LevelRules().IsComplete(*this, allEnemiesGone)) CompleteLevel();
    } else {
      // 8. Deadly tiles; the loop goes on after a defeat, on whatever level is then built.
      for (int k = 1; k <= 15; ++k) {
        const ui::Sprite& tile = *DeadlyTiles[k];
        if (Overlaps(ImageBrixa->Left, ImageBrixa->Top, ImageBrixa->Height, ImageBrixa->Width,
                     tile.Left, tile.Top, kDeadlyBoxHeight, kDeadlyBoxWidth) &&
            tile.Visible) {
          Brixa.ClearFirstSixMovementFlags();
          Defeat(DefeatKind::Lost);
        }
      }
    }

    // 9. The held keys.
    if (Brixa.ShootHeld) {
      if (SelectedItem == kUzi) Weapons.FireUzi();
      // A rocket in flight also moves in step 11, so with the key held it flies two steps.
      if (Weapons.FlyingRocket() != 0) Weapons.MoveRockets();
    }
    if (Brixa.WalkingLeft) {
      Brixa.WalkLeft();
      if (Brixa.ShootHeld && SelectedItem == kFlamethrower) Weapons.PlaceFlame();
    }
    if (Brixa.WalkingRight) {
      Brixa.WalkRight();
      if (Brixa.ShootHeld && SelectedItem == kFlamethrower) Weapons.PlaceFlame();
    }
    if (Brixa.WalkingBackwards) Brixa.WalkBackwards();
    // A jump starts or goes on only while the last gravity probe found ground.
    if (!Brixa.Falling && (Brixa.JumpTick != 0 || Brixa.JumpHeld)) Brixa.JumpStep();

    // 10. Gravity, and the fall out of the level, while no jump is under way.
    if (Brixa.JumpTick == 0) {
      Brixa.GravityStep();
      // The limit is compared in window coordinates: scrolled down by P, she dies P lower.
      if (ImageBrixa->Top > PanelY->Height) {
        Brixa.ClearFirstSixMovementFlags();
        PlaceControl(*ImageBrixa, 0, 0);
        Defeat(DefeatKind::Lost);
      }
    }

    // 11. Everything else that moves by itself.
    Gear.AnimateSurfaces();
    Items.CollectPickups();
    Weapons.MoveShots();
    Weapons.ResolveShotHits();
    Foes.PatrolAliens();
    Foes.AlienFire();
    Brixa.TryStandUp();
  }

  // 12. The level's devices (also the gallery and the boss).
  LevelEvents();

  // 13. The key.
  Items.CollectKey();

  // 14. The view follows the heroine.
  FollowPlayer();
  Weapons.SoundFlame();
  // A loss that leaves nothing is the defeat, heard on its own the next tick.
  if (std::exchange(hurtThisTick_, false) && Energy > 0) platform().PlaySound(ui::Sound::HeroineHurt);
}

void TFormBrixa::LoseEnergy(int amount) {
  Energy -= amount;
  BrixaEnergiebalken->Width = Energy;
  hurtThisTick_ = true;
}

void TFormBrixa::CompleteLevel() {
  Timer.SetInterval(0);
  hurtThisTick_ = false;  // the level is left: its jingle is the last thing heard of it
  platform().PlaySound(ui::Sound::LevelCompleted);
  ImageBrixa->Top = 0;
  ImageBrixa->Left = 0;
  Brixa.ClearMovementFlags();

  const Level& level = LevelRules();
  if (level.EndsGame()) {
    Foes.AlienEnergy[1] = 100;
    Message(kApplicationTitle, "Super, Sie haben das letzte Level bestanden!", ui::Buttons::Ok);
    Brixa.ComposePlayerSprite();
    Timer.SetInterval(0);
    {
      dialogs::TFormCredits credits(platform(), SaveData);
      platform().ShowModal(credits);
    }
    // Closing ends the program after this tick; the rest of the completion still runs, so
    // finishing the game stores level 10 as reached.
    Close();
  } else {
    Message(kApplicationTitle, CompletionText(CurrentLevel), ui::Buttons::Ok);
  }

  if (level.OpensNextLevel()) ++CurrentLevel;

  if (savefile::TPlayerSlot* slot = CurrentSlot(); slot && slot->MaxLevel < CurrentLevel) {
    slot->MaxLevel = CurrentLevel;
    // A failed write keeps the raised level in memory; the next successful save stores it.
    if (!savefile::WriteSaveFile(SavePath(), SaveData))
      Message("Info", "Konnte nicht abgespeichert werden.", ui::Buttons::Ok);
  }

  BuildLevel(CurrentLevel);  // restarts the timer
}

}  // namespace game
