// Level 0, the training: each fulfilled instruction (a deed the key handlers, the jump, the
// pickup and the shot report) marks its stage done, and the next tick shows the next
// instruction. The level is complete once the last one has been shown.

#include <iterator>
#include <string>

#include "dialogs/key_names.h"
#include "game/brixa_form.h"
#include "game/levels/every_level.h"

namespace game {
namespace {

using savefile::KeyAction;

constexpr const char* kCaption = "Training";
constexpr int kLookUpOffset = 13;  // 141 standing - 128 looking up
constexpr int kNoKey = -1;

// One instruction: the text before the key's name, the key, the text after it. A step with
// no key is one plain text.
struct Instruction {
  const char* Before;
  int Key;  // a KeyAction, or kNoKey
  const char* After;
};

// The messages of each step, in the order they are shown.
struct Step {
  Instruction Texts[2];
  int Count;
};

constexpr Step kSteps[] = {
    {{{"Dies ist das Training. Der rote Balken links oben ist die Gesundheit\r"
       "wenn er leer ist haben Sie verloren.", kNoKey, ""},
      {"Drücken sie die Taste '", savefile::kKeyRight, "' um die Figur nach rechts zu bewegen"}}, 2},
    {{{"Drücken Sie die Taste '", savefile::kKeyLeft, "', um nach links zu gehen."}}, 1},
    {{{"Drücken Sie die Taste '", savefile::kKeyUp, "', um nach oben zu sehen."}}, 1},
    {{{"Drücken Sie die Taste '", savefile::kKeyDown, "', um sich zu ducken."}}, 1},
    {{{"Drücken Sie die Taste '", savefile::kKeyBackwards, "', um rückwärts zu gehen."}}, 1},
    {{{"Drücken Sie die Taste '", savefile::kKeyJump, "', um zu springen."}}, 1},
    {{{"Sammeln sie die Pistole ein", kNoKey, ""}}, 1},
    {{{"Wählen sie die Waffe indem sie '", savefile::kKeyChange,
       "' drücken, oben rechts durchlaufen sie dann ihr Inventar."}}, 1},
    {{{"Jetzt haben Sie die Pistole gewählt, mit der Taste '", savefile::kKeyShoot,
       "' können sie Schiessen."}}, 1},
    {{{"Gehen Sie jetzt nach rechts, dort wartet der 1. Gegner,\r"
       "wählen sie die Pistole und erschiessen sie ihn.", kNoKey, ""}}, 1},
    {{{"Super, Sie können hier noch ein bischen üben. Wenn es ihnen reicht\r"
       "gehe rechts ins Ziel um ins 1.Level zukommen.", kNoKey, ""}}, 1},
};
// kSteps[s] is shown once stage s is done, and asks for the stage after it.
static_assert(std::size(kSteps) == static_cast<std::size_t>(TrainingStage::Open));

constexpr TrainingStage kPistolDue = TrainingStage::Jump;           // then the pistol lies ready
constexpr TrainingStage kPistolChosen = TrainingStage::SelectItem;  // then it is put into her hand

// The training's target practice: one alien patrolling to the right of the start.
void PlaceTarget(TFormBrixa& f) {
  ui::Sprite& alien = *f.Foes.Aliens[1];
  alien.Left = 1000;
  alien.Top = 239;
  f.Foes.AlienLeftTurn[1] = 1000;
  f.Foes.AlienRightTurn[1] = 1130;
  f.Foes.AlienDirection[1] = 1;
  f.Foes.AlienDirection[2] = f.Foes.AlienDirection[3] = f.Foes.AlienDirection[4] = 0;
  f.Foes.AlienEnergy[1] = 20;
  alien.Visible = true;
  for (int k = 2; k <= 4; ++k) f.Foes.Aliens[std::size_t(k)]->Visible = false;
}

class Training final : public Level {
 public:
  Training() : Level(levels::RowOf(0)) {}

  void Build(TFormBrixa& f) const override {
    // The training starts with an empty pistol and its first instruction due.
    f.Weapons.AmmoPistol = 0;
    f.Gear.TrainingStep = TrainingStage::Welcome;
    f.Gear.TrainingStepDone = true;
  }

  void Tick(TFormBrixa& f) const override {
    if (!f.Gear.TrainingStepDone) return;
    f.Gear.TrainingStepDone = false;
    f.Timer.SetInterval(0);

    // She is put back on her feet, and every held key is forgotten: the player presses anew.
    if (f.Brixa.LookingUp) {
      f.ImageBrixa->Top -= kLookUpOffset;
      f.Brixa.LookingUp = false;
      f.Brixa.ComposePlayerSprite();
    }
    if (f.Brixa.Ducking) {
      f.Brixa.DuckKeyHeld = false;
      f.Brixa.StandUpPending = true;
      f.Brixa.TryStandUp();
      f.Brixa.ComposePlayerSprite();
    }
    if (f.Brixa.ShootHeld && f.SelectedItem == kFlamethrower) {
      f.Brixa.ShootHeld = false;
      f.Flammen->Visible = false;
    }
    f.Brixa.ClearMovementFlags();

    // After the last instruction nothing is left to show; the step stays where it is.
    if (f.Gear.TrainingStep < TrainingStage::Open) {
      if (f.Gear.TrainingStep == kPistolChosen) {
        f.GewahlteWaffe->SetPicture(f.Device.PistolHud->GetPicture());
        f.SelectedItem = kPistol;
      }
      const Step& step = kSteps[static_cast<std::size_t>(f.Gear.TrainingStep)];
      for (int i = 0; i < step.Count; ++i) {
        const Instruction& t = step.Texts[i];
        std::string text = t.Before;
        if (t.Key != kNoKey) text += dialogs::KeyNames(f.SaveData.KeyBindings[std::size_t(t.Key)]) + t.After;
        f.platform().PlaySound(ui::Sound::TrainingMessage);
        f.Message(kCaption, text, ui::Buttons::Ok);
      }
      if (f.Gear.TrainingStep == kPistolDue) f.Device.Pistol->Visible = true;
      f.Gear.TrainingStep = TrainingStage(static_cast<byte>(f.Gear.TrainingStep) + 1);
    }
    f.ApplySpeed();
  }

  bool IsComplete(const TFormBrixa& f, bool /*enemiesGone*/) const override {
    return f.Gear.TrainingStep == TrainingStage::Open;
  }

  void TrainingDeed(TFormBrixa& f, TrainingStage done) const override {
    if (f.Gear.TrainingStep != done) return;
    f.Gear.TrainingStepDone = true;
    if (done == TrainingStage::Shoot) PlaceTarget(f);
  }

  TurnLook EnemyTurnLook() const override { return TurnLook::Claw; }
};

}  // namespace

const Level& levels::Training() { return Instance<class Training>(); }

}  // namespace game
