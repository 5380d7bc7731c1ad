#pragma once
// What a level adds to the common game. The tick, the key handlers, the build and the view
// ask the current level (TFormBrixa::LevelRules()) what to do, never its number; each level
// answers in its own file of game/levels/, beside its row of the level catalogue.
//
// Every answer has the common game's default, so a level states only where it differs.

#include "game/level_catalogue.h"
#include "game/state.h"

namespace game {

class TFormBrixa;

// The pictures a walking enemy takes when it turns round.
enum class TurnLook : unsigned char {
  Kept,      // it keeps the picture it has
  Claw,      // the green claw alien facing its new way
  BigGreen,  // the big green alien facing its new way
};

class Level {
 public:
  // `row`: the level's catalogue row; nullptr for a number the catalogue does not know.
  explicit Level(const levels::LevelRow* row) : row_(row) {}
  virtual ~Level() = default;
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;

  // The data of the level's build; nullptr: the build places nothing beyond the common
  // reset and tail.
  const levels::LevelRow* Row() const { return row_; }

  // The level's own part of its build, after the catalogue's row is placed: what depends
  // on the screen, on other sprites or on the heroine's size.
  virtual void Build(TFormBrixa&) const {}

  // True when the level plays the tick's common steps itself (the gallery is played with
  // the mouse alone); its devices still run afterwards.
  virtual bool PlaysTickAlone(TFormBrixa&) const { return false; }
  // The level's devices, every tick after the common steps.
  virtual void Tick(TFormBrixa&) const {}

  // Touching enemy slot `slot` (1..4) costs nothing.
  virtual bool ContactIsHarmless(const TFormBrixa&, int /*slot*/) const { return false; }
  // The level ends wherever the heroine stands (not only in the goal).
  virtual bool EndsAnywhere(const TFormBrixa&) const { return false; }
  // In the goal (or where it ends anywhere): the level is complete. `enemiesGone`: no
  // enemy slot is shown.
  virtual bool IsComplete(const TFormBrixa&, bool enemiesGone) const { return enemiesGone; }
  // Completing it opens the next level.
  virtual bool OpensNextLevel() const { return true; }
  // Completing it ends the game: the credits, then the program closes.
  virtual bool EndsGame() const { return false; }
  // The skip cheat may leave it for the next level.
  virtual bool MaySkip() const { return true; }
  // The end boss lives here: the stop cheat holds it.
  virtual bool HasEndBoss() const { return false; }

  // The question after the heroine lost.
  virtual const char* DefeatText(const TFormBrixa&) const;

  // The view follows the heroine.
  virtual bool Scrolls() const { return true; }
  // Released keys do anything (the gallery holds its flags until it ends).
  virtual bool HearsKeyUps() const { return true; }
  // The heroine holds her weapon (the gallery is played with the mouse).
  virtual bool ArmsHeroine() const { return true; }
  // The enemies walk between their turning points (level 5's hunts, the boss flies).
  virtual bool EnemiesPatrol() const { return true; }
  // What a walking enemy wears when it turns.
  virtual TurnLook EnemyTurnLook() const { return TurnLook::Kept; }

  // The player did what training stage `done` asks for; only the training listens.
  virtual void TrainingDeed(TFormBrixa&, TrainingStage /*done*/) const {}
  // A click on the bullet sprite Schuss<n>; only the gallery's eggs are clicked.
  virtual void BulletClicked(TFormBrixa&, int /*n*/) const {}
  // The options dialog has closed during the level.
  virtual void OptionsClosed(TFormBrixa&) const {}

 private:
  const levels::LevelRow* row_;
};

// The level with this number; a number the catalogue does not know (a damaged save file can
// hold one) gets a level that builds nothing, has no devices and opens no next level.
const Level& LevelOf(int number);

}  // namespace game
