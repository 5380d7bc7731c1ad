// The enemies' walk: 25 pixels a tick between two turning points that lie in the level, not
// on the screen, so scrolling never changes where an enemy turns. The test follows the step,
// so an enemy passes its turning point by up to 25 pixels before it turns.

#include "game/brixa_form.h"
#include "game/enemies.h"

namespace game {
namespace {

constexpr int kPatrolStep = 25;

}  // namespace

void Enemies::Bind() {
  f_.Enemy.ClawLeft = &f_.Spr("ImageGrunKrallenLinks");
  f_.Enemy.ClawRight = &f_.Spr("ImageGrunKrallenRechts");
  f_.Enemy.BigLeft = &f_.Spr("AlienGrunBigSammelLinks");
  f_.Enemy.BigRight = &f_.Spr("AlienGrunBigSammelRechts");
  f_.Enemy.ShotLeft = &f_.Spr("AlienSchussLinks");
  f_.Enemy.ShotRight = &f_.Spr("AlienSchussRechts");
  f_.Enemy.UfoLeft = &f_.Spr("ImageUfoLinks");
  f_.Enemy.UfoRight = &f_.Spr("ImageUfoRechts");
  f_.Enemy.FloppyLeft = &f_.Spr("ImageFloppyLinks");
  f_.Enemy.FloppyRight = &f_.Spr("ImageFloppyRechts");
  f_.Enemy.Drumov = &f_.Spr("ImageDrumov");
  f_.Enemy.Beam = &f_.Spr("ImageBeam");
}

void Enemies::PatrolAliens() {
  if (!f_.LevelRules().EnemiesPatrol()) return;

  // The pair of pictures a turning enemy takes, if any.
  const ui::Sprite* faceLeft = nullptr;
  const ui::Sprite* faceRight = nullptr;
  switch (f_.LevelRules().EnemyTurnLook()) {
    case TurnLook::Claw:
      faceLeft = f_.Enemy.ClawLeft;
      faceRight = f_.Enemy.ClawRight;
      break;
    case TurnLook::BigGreen:
      faceLeft = f_.Enemy.BigLeft;
      faceRight = f_.Enemy.BigRight;
      break;
    case TurnLook::Kept: break;
  }

  const int scroll = f_.HorzScrollBar().Position;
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
