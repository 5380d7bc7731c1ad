// The enemies' walk: 25 pixels a tick between two turning points that lie in the level, not
// on the screen, so scrolling never changes where an enemy turns. The test follows the step,
// so an enemy passes its turning point by up to 25 pixels before it turns.

#include "game/brixa_form.h"

namespace game {
namespace {

constexpr int kPatrolStep = 25;

}  // namespace

void TFormBrixa::BindEnemySprites() {
  Enemy.ClawLeft = &Spr("ImageGrunKrallenLinks");
  Enemy.ClawRight = &Spr("ImageGrunKrallenRechts");
  Enemy.BigLeft = &Spr("AlienGrunBigSammelLinks");
  Enemy.BigRight = &Spr("AlienGrunBigSammelRechts");
  Enemy.ShotLeft = &Spr("AlienSchussLinks");
  Enemy.ShotRight = &Spr("AlienSchussRechts");
  Enemy.UfoLeft = &Spr("ImageUfoLinks");
  Enemy.UfoRight = &Spr("ImageUfoRechts");
  Enemy.FloppyLeft = &Spr("ImageFloppyLinks");
  Enemy.FloppyRight = &Spr("ImageFloppyRechts");
  Enemy.Drumov = &Spr("ImageDrumov");
  Enemy.Beam = &Spr("ImageBeam");
}

void TFormBrixa::PatrolAliens() {
  if (!LevelRules().EnemiesPatrol()) return;

  // The pair of pictures a turning enemy takes, if any.
  const ui::Sprite* faceLeft = nullptr;
  const ui::Sprite* faceRight = nullptr;
  switch (LevelRules().EnemyTurnLook()) {
    case TurnLook::Claw:
      faceLeft = Enemy.ClawLeft;
      faceRight = Enemy.ClawRight;
      break;
    case TurnLook::BigGreen:
      faceLeft = Enemy.BigLeft;
      faceRight = Enemy.BigRight;
      break;
    case TurnLook::Kept: break;
  }

  const int scroll = HorzScrollBar().Position;
  for (int k = 1; k <= 4; ++k) {
    ui::Sprite& alien = *Aliens[k];
    if (!alien.Visible) continue;
    if (AlienDirection[k] == 1) {
      alien.Left += kPatrolStep;
      if (alien.Left + scroll > AlienRightTurn[k]) {
        AlienDirection[k] = 2;
        if (faceLeft) alien.SetPicture(faceLeft->GetPicture());
      }
    } else if (AlienDirection[k] == 2) {
      alien.Left -= kPatrolStep;
      if (alien.Left + scroll < AlienLeftTurn[k]) {
        AlienDirection[k] = 1;
        if (faceRight) alien.SetPicture(faceRight->GetPicture());
      }
    }
    // Direction 0: the enemy stands.
  }
}

}  // namespace game
