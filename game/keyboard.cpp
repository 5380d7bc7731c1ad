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
#include "game/cheats.h"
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

// A key may show or hide the flame on any of its ways out; its loop follows at the end.
class FlameSoundAfterKey {
 public:
  explicit FlameSoundAfterKey(Projectiles& weapons) : weapons_(weapons) {}
  ~FlameSoundAfterKey() { weapons_.SoundFlame(); }
  FlameSoundAfterKey(const FlameSoundAfterKey&) = delete;
  FlameSoundAfterKey& operator=(const FlameSoundAfterKey&) = delete;

 private:
  Projectiles& weapons_;
};

}  // namespace

void TFormBrixa::FormKeyDown(int key) {
  const FlameSoundAfterKey flameSound(Weapons);
  const auto& keys = SaveData.KeyBindings;
  auto bound = [&](savefile::KeyAction a) { return key == keys[a]; };

  // Every auto-repeated press advances the selection once more.
  if (bound(savefile::kKeyChange)) {
    Items.SelectNextItem();
    Brixa.ComposePlayerSprite();
  }
  if (bound(savefile::kKeyShoot)) {
    if (!Brixa.ShootHeld) Weapons.PullTrigger();
    Brixa.ShootHeld = true;
  }
  if (bound(savefile::kKeyJump)) {
    Brixa.JumpHeld = true;
    return;
  }
  // Esc asks and then still goes on: a bound action on Esc acts as well.
  if (key == kEsc) Defeat(DefeatKind::Asked);

  // The first direction key pressed wins; the other is ignored until it is released.
  if (bound(savefile::kKeyLeft)) {
    if (!Brixa.WalkingLeft && !Brixa.WalkingRight) {
      Brixa.Facing = Side::Left;
      Brixa.ComposePlayerSprite();
      Weapons.FlameRefresh();
      Brixa.WalkingLeft = true;
    }
    return;
  }
  if (bound(savefile::kKeyUp)) {
    if (!Brixa.Ducking && !Brixa.LookingUp) {
      // Same Top, 13 pixels shorter: she hangs above the ground until gravity lowers her.
      Brixa.LookingUp = true;
      Brixa.ComposePlayerSprite();
      Weapons.FlameRefresh();
    }
    return;
  }
  if (bound(savefile::kKeyRight)) {
    if (!Brixa.WalkingRight && !Brixa.WalkingLeft) {
      Brixa.Facing = Side::Right;
      Brixa.ComposePlayerSprite();
      Weapons.FlameRefresh();
      Brixa.WalkingRight = true;
    }
    return;
  }
  if (bound(savefile::kKeyDown) && !Brixa.LookingUp) {
    // Auto-repeat and a pending stand-up must not push her further into the ground.
    if (!Brixa.DuckKeyHeld && !Brixa.StandUpPending) ImageBrixa->Top += kCrouchOffset;
    Brixa.DuckKeyHeld = true;
    if (!Brixa.Ducking) {
      Brixa.Ducking = true;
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
  if (bound(savefile::kKeyBackwards)) Brixa.WalkingBackwards = true;
  if (key == kHelpKey) RunDialog(kHelpKey);
}

void TFormBrixa::FormKeyUp(int key) {
  const FlameSoundAfterKey flameSound(Weapons);
  if (!LevelRules().HearsKeyUps()) return;

  const auto& keys = SaveData.KeyBindings;
  auto bound = [&](savefile::KeyAction a) { return key == keys[a]; };

  // Each release is its own test, so a key bound to two actions releases both (except
  // where a direction release ends the handler).
  if (bound(savefile::kKeyShoot)) {
    Weapons.PistolReady = Weapons.RifleReady = Weapons.RocketReady = true;
    Brixa.ShootHeld = false;
    if (SelectedItem == kFlamethrower) Flammen->Visible = false;
    TrainingDeed(TrainingStage::Shoot);
  }
  if (bound(savefile::kKeyJump)) Brixa.JumpHeld = false;
  if (key == kEsc) Defeat(DefeatKind::Asked);  // the question comes again on the release

  if (bound(savefile::kKeyLeft)) {
    if (Brixa.WalkingRight) return;
    // She turns left even when the press was refused; the picture follows at the next
    // composition.
    Brixa.WalkingLeft = false;
    TrainingDeed(TrainingStage::WalkLeft);
    Brixa.Facing = Side::Left;
  }
  if (bound(savefile::kKeyUp) && !Brixa.Ducking) {
    // Also when the press was refused: the release always lifts her by the difference.
    ImageBrixa->Top -= kLookUpOffset;
    Brixa.LookingUp = false;
    Brixa.ComposePlayerSprite();
    Weapons.FlameRefresh();
    TrainingDeed(TrainingStage::LookUp);
  }
  if (bound(savefile::kKeyRight)) {
    if (Brixa.WalkingLeft) return;
    TrainingDeed(TrainingStage::WalkRight);
    Brixa.WalkingRight = false;
    Brixa.Facing = Side::Right;
  }
  if (bound(savefile::kKeyDown) && !Brixa.LookingUp) {
    Brixa.DuckKeyHeld = false;
    Brixa.StandUpPending = true;
    Brixa.TryStandUp();  // under a low ceiling she stays down and the tick retries
    Brixa.ComposePlayerSprite();
    TrainingDeed(TrainingStage::Duck);
    Weapons.FlameRefresh();
  }
  if (bound(savefile::kKeyBackwards)) {
    Brixa.WalkingBackwards = false;
    TrainingDeed(TrainingStage::WalkBackwards);
  }
}

void TFormBrixa::RunDialog(int key) {
  // No tick may run while a dialog is open.
  Timer.SetInterval(0);
  const dialogs::DialogContext context = DialogContextOf(*this, Foes.BossState, SavePath());
  switch (key) {
    case kCheatKey: {
      dialogs::TFormCheatU cheat(platform(), context);
      platform().ShowModal(cheat);
      ApplyCheatResults(*this);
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
