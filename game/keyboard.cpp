// Key presses and releases, dialogs opened, the end boss dressed again after the options.
//
// The handlers only set the seven movement flags and do the one-shot actions; the main tick
// turns the flags into steps. The eight bound actions are read from the save record at
// every event, so a change in the key configuration takes effect with the next key.

#include <optional>
#include <string>

#include "dialogs/cheat_form.h"
#include "dialogs/help_form.h"
#include "dialogs/options_form.h"
#include "dialogs/pause_form.h"
#include "game/brixa_form.h"
#include "game/dialog_context_of.h"

namespace game {
namespace {

// The fixed keys (Windows virtual-key codes).
constexpr int kEsc = 27;
constexpr int kCheatKey = 67;    // C
constexpr int kOptionsKey = 79;  // O
constexpr int kPauseKey = 80;    // P
constexpr int kHelpKey = 112;    // F1

constexpr int kCrouchOffset = 61;  // 141 standing - 80 crouching: the feet stay in place
constexpr int kLookUpOffset = 13;  // 141 standing - 128 looking up

}  // namespace

void TFormBrixa::FormKeyDown(int key) {
  const auto& keys = SaveData.KeyBindings;
  auto bound = [&](savefile::KeyAction a) { return key == keys[a]; };

  // Every auto-repeated press advances the selection once more.
  if (bound(savefile::kKeyChange)) {
    Items.SelectNextItem();
    Brixa.ComposePlayerSprite();
  }
  if (bound(savefile::kKeyShoot)) {
    if (!ShootHeld) Weapons.PullTrigger();
    ShootHeld = true;
  }
  if (bound(savefile::kKeyJump)) {
    JumpHeld = true;
    return;
  }
  // Esc asks and then still goes on: a bound action on Esc acts as well.
  if (key == kEsc) Defeat(DefeatKind::Asked);

  // The first direction key pressed wins; the other is ignored until it is released.
  if (bound(savefile::kKeyLeft)) {
    if (!WalkingLeft && !WalkingRight) {
      Facing = Side::Left;
      Brixa.ComposePlayerSprite();
      Weapons.FlameRefresh();
      WalkingLeft = true;
    }
    return;
  }
  if (bound(savefile::kKeyUp)) {
    if (!Ducking && !LookingUp) {
      // Same Top, 13 pixels shorter: she hangs above the ground until gravity lowers her.
      LookingUp = true;
      Brixa.ComposePlayerSprite();
      Weapons.FlameRefresh();
    }
    return;
  }
  if (bound(savefile::kKeyRight)) {
    if (!WalkingRight && !WalkingLeft) {
      Facing = Side::Right;
      Brixa.ComposePlayerSprite();
      Weapons.FlameRefresh();
      WalkingRight = true;
    }
    return;
  }
  if (bound(savefile::kKeyDown) && !LookingUp) {
    // Auto-repeat and a pending stand-up must not push her further into the ground.
    if (!DuckKeyHeld && !StandUpPending) ImageBrixa->Top += kCrouchOffset;
    DuckKeyHeld = true;
    if (!Ducking) {
      Ducking = true;
      Brixa.ComposePlayerSprite();
    }
    Weapons.FlameRefresh();
    return;
  }

  // Only keys that reach this far open the dialogs: a fixed key bound to walking, looking
  // up, ducking or jumping never does.
  if (key == kCheatKey) RunDialog(kCheatKey);
  if (key == kOptionsKey) RunDialog(kOptionsKey);
  if (key == kPauseKey) RunDialog(kPauseKey);
  if (bound(savefile::kKeyBackwards)) WalkingBackwards = true;
  if (key == kHelpKey) RunDialog(kHelpKey);
}

void TFormBrixa::FormKeyUp(int key) {
  if (!LevelRules().HearsKeyUps()) return;

  const auto& keys = SaveData.KeyBindings;
  auto bound = [&](savefile::KeyAction a) { return key == keys[a]; };

  // Each release is its own test, so a key bound to two actions releases both (except
  // where a direction release ends the handler).
  if (bound(savefile::kKeyShoot)) {
    PistolReady = RifleReady = RocketReady = true;
    ShootHeld = false;
    if (SelectedItem == kFlamethrower) Flammen->Visible = false;
    TrainingDeed(TrainingStage::Shoot);
  }
  if (bound(savefile::kKeyJump)) JumpHeld = false;
  if (key == kEsc) Defeat(DefeatKind::Asked);  // the question comes again on the release

  if (bound(savefile::kKeyLeft)) {
    if (WalkingRight) return;
    // She turns left even when the press was refused; the picture follows at the next
    // composition.
    WalkingLeft = false;
    TrainingDeed(TrainingStage::WalkLeft);
    Facing = Side::Left;
  }
  if (bound(savefile::kKeyUp) && !Ducking) {
    // Also when the press was refused: the release always lifts her by the difference.
    ImageBrixa->Top -= kLookUpOffset;
    LookingUp = false;
    Brixa.ComposePlayerSprite();
    Weapons.FlameRefresh();
    TrainingDeed(TrainingStage::LookUp);
  }
  if (bound(savefile::kKeyRight)) {
    if (WalkingLeft) return;
    TrainingDeed(TrainingStage::WalkRight);
    WalkingRight = false;
    Facing = Side::Right;
  }
  if (bound(savefile::kKeyDown) && !LookingUp) {
    DuckKeyHeld = false;
    StandUpPending = true;
    Brixa.TryStandUp();  // under a low ceiling she stays down and the tick retries
    Brixa.ComposePlayerSprite();
    TrainingDeed(TrainingStage::Duck);
    Weapons.FlameRefresh();
  }
  if (bound(savefile::kKeyBackwards)) {
    WalkingBackwards = false;
    TrainingDeed(TrainingStage::WalkBackwards);
  }
}

void TFormBrixa::RunDialog(int key) {
  // No tick may run while a dialog is open.
  Timer.SetInterval(0);
  const dialogs::DialogContext context = DialogContextOf(*this, SavePath());
  switch (key) {
    case kCheatKey: {
      dialogs::TFormCheatU cheat(platform(), context);
      platform().ShowModal(cheat);
      ApplyCheatResults();
      break;
    }
    case kOptionsKey: {
      dialogs::TFormOptions options(platform(), context);
      platform().ShowModal(options);
      DressBossAfterOptions();
      break;
    }
    case kPauseKey: {
      dialogs::TFormPause pause(platform());
      platform().ShowModal(pause);
      break;
    }
    case kHelpKey: {
      dialogs::TFormHilfe help(platform(), context);
      platform().ShowModal(help);
      break;
    }
    default: break;
  }
  ApplySpeed();
}

}  // namespace game
