// Level 0, the training: each fulfilled instruction (the hooks in the key handlers, the jump,
// the pickup, the shot) marks its step done, and the next tick shows the next instruction.

#include <iterator>
#include <string>

#include "dialogs/key_names.h"
#include "game/brixa_form.h"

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

}  // namespace

void TFormBrixa::TrainingLevelEvents() {
  if (!TrainingStepDone) return;
  TrainingStepDone = false;
  Timer.SetInterval(0);

  // She is put back on her feet, and every held key is forgotten: the player presses anew.
  if (LookingUp) {
    ImageBrixa->Top -= kLookUpOffset;
    LookingUp = false;
    ComposePlayerSprite();
  }
  if (Ducking) {
    DuckKeyHeld = false;
    StandUpPending = true;
    TryStandUp();
    ComposePlayerSprite();
  }
  if (ShootHeld && SelectedItem == kFlamethrower) {
    ShootHeld = false;
    Flammen->Visible = false;
  }
  ClearMovementFlags();

  // After the last instruction nothing is left to show; the step stays where it is.
  if (TrainingStep < TrainingStage::Open) {
    if (TrainingStep == kPistolChosen) {
      GewahlteWaffe->SetPicture(Device.PistolHud->GetPicture());
      SelectedItem = kPistol;
    }
    const Step& step = kSteps[static_cast<std::size_t>(TrainingStep)];
    for (int i = 0; i < step.Count; ++i) {
      const Instruction& t = step.Texts[i];
      std::string text = t.Before;
      if (t.Key != kNoKey) text += dialogs::KeyNames(SaveData.KeyBindings[std::size_t(t.Key)]) + t.After;
      Message(kCaption, text, ui::Buttons::Ok);
    }
    if (TrainingStep == kPistolDue) Device.Pistol->Visible = true;
    TrainingStep = TrainingStage(static_cast<byte>(TrainingStep) + 1);
  }
  ApplySpeed();
}

void TFormBrixa::TrainingBuild() {
  // The training starts with an empty pistol and its first instruction due.
  AmmoPistol = 0;
  TrainingStep = TrainingStage::Welcome;
  TrainingStepDone = true;
}

}  // namespace game
