/*
 * Lets the player ask for cheats either by typing one of seven exact codes or, for profiles that
 * have reached level 10, by ticking check boxes; both only write flags into the shared
 * CheatResults array. FormActivate clears those flags each time the dialog opens and decides which
 * boxes show. CheatFeldChange runs on every edit change and sets the flags of the first matching
 * code. CheckBoxClick copies a box's tick into its flag, so unticking a box clears that flag even
 * when a typed code set it.
 */
#include "dialogs/cheat_form.h"

#include "dialogs/form_kit.h"

namespace dialogs {
namespace {

// CheatResults entries.
enum Entry { kFlameAmmo, kFullEnergy, kStopBoss, kRocketAmmo, kKey, kSkipLevel, kAllAmmo };

// The boxes sit at left 200, so a width of 200 hides them; 395 reaches past their 185-pixel width.
constexpr int kNarrow = 200;  // the check boxes out of view
constexpr int kWide = 395;

// The codes, compared with the whole text exactly (case and blanks count), in this order.
struct Code {
  const char* Text;
  const char* Message;
  std::initializer_list<Entry> Entries;
  bool OnlyInLevel10;
};
// Earlier codes are tried first and the first match wins; "Gorm eil Tux" outside level 10 matches
// nothing and so shows kNoCode.
const Code kCodes[] = {
    {"Zirpuda", "Sie haben jetzt 1.000.000\rSchuss für den Flammenwerfer.", {kFlameAmmo}, false},
    {"Vimsy", "Sie haben jetzt wieder\rvolle Energie.", {kFullEnergy}, false},
    {"Gorm eil Tux", "Ab jetzt bleibt das UFO\rstehen.", {kStopBoss, kFullEnergy, kFlameAmmo}, true},
    {"Quonix", "Sie haben den Raketen-\rwerfer cheat aktiviert", {kRocketAmmo}, false},
    {"Wyx", "Sie haben jetzt einen\rSchlüssel.", {kKey}, false},
    {"Jump Stage Kindly", "Sie überspringen das\rLevel.", {kSkipLevel}, false},
    {"U be a winner", "Sie haben jetzt von allen\rWaffen 1.000.000 Schuss", {kAllAmmo}, false},
};
constexpr const char* kNoCode = "Sie haben leider keinen gültigen\rCheat eingegeben.";

// The check boxes, top to bottom, with the entry each sets and clears.
struct Box {
  const char* Name;
  int Top;
  const char* Caption;
  Entry Sets;
};
constexpr Box kBoxes[] = {
    {"CheckBoxZirpuda", 10, "1000000 Schuss Flammenwerfer", kFlameAmmo},
    {"CheckBoxVimsy", 30, "100 % Energie", kFullEnergy},
    {"CheckBoxUBeAWinner", 50, "1000000 Schuss", kAllAmmo},
    {"CheckBoxQuonix", 70, "1000000 Racketen", kRocketAmmo},
    {"CheckBoxWyx", 90, "Schlüssel", kKey},
    {"CheckBoxJumpStageKindly", 110, "Levelsprung", kSkipLevel},
    {"CheckBoxGormEilTux", 130, "UFO bleibt stehen", kStopBoss},
};

// The end boss's movement states: 1..4 moving, 5..8 the same standing still.
bool BossStopped(int state) { return state >= 5 && state <= 8; }

}  // namespace

TFormCheatU::TFormCheatU(ui::Platform& platform, DialogContext context)
    : ui::Form(platform, "TFormCheatU"), context_(std::move(context)) {
  PlaceDialog(*this, "Cheat", 192, 150);
  AddLabel(*this, "LabelText1", nullptr, 16, 8, "Geben sie bitte den Cheat ein:");
  AddLabel(*this, "LabelText2", nullptr, 16, 31, "Cheat:");
  CheatFeld = &AddEdit(*this, "CheatFeld", nullptr, 56, 28, 121, 21);
  // Called on each change, so while a code is still half typed the label already shows kNoCode.
  CheatFeld->OnChange = [this] { CheatFeldChange(); };
  LabelCheatOK1 = &AddLabel(*this, "LabelCheatOK1", nullptr, 16, 56, "Cheat Ok??");
  ButtonOK = &AddButton(*this, "ButtonOK", nullptr, 77, 116, 41, 25, "&Ende", "Habe alle Cheats eingegeben");
  ButtonOK->Default = true;
  ButtonOK->ModalResult = ui::mrOk;
  for (const Box& b : kBoxes) {
    ui::CheckBox& box = AddCheckBox(*this, b.Name, nullptr, 200, b.Top, 185, b.Caption);
    // The entry is captured by value, one per box, so each click reports its own flag.
    box.OnClick = [this, entry = b.Sets] { CheckBoxClick(entry); };
  }
  OnActivate = [this] { FormActivate(); };
}

void TFormCheatU::FormActivate() {
  const DialogContext& state = context_;
  // Starts every opening with no wishes; flags set during an earlier opening would otherwise carry
  // over.
  state.CheatResults = {};
  LabelCheatOK1->SetText("");

  const savefile::TPlayerSlot* profile = context_.Profile();
  // Without a chosen profile no box shows and the dialog stays narrow.
  const bool boxes = profile && savefile::ClampedMaxLevel(*profile) >= 10;
  const bool level10 = state.CurrentLevel == 10;
  for (const Box& b : kBoxes)
    Find(b.Name)->Visible = boxes && (b.Sets != kStopBoss || level10);
  SetWidth(boxes ? kWide : kNarrow);

  // A boss that stands keeps standing when the dialog is closed untouched: the box's click
  // sets the entry the game reads.
  auto* stop = static_cast<ui::CheckBox*>(Find("CheckBoxGormEilTux"));
  stop->Checked = level10 && BossStopped(state.BossState);
  // Example: in level 10 with BossState 6 the box starts ticked and CheatResults[kStopBoss] is
  // already true.
  if (stop->Checked) CheckBoxClick(kStopBoss);
}

void TFormCheatU::CheatFeldChange() {
  const DialogContext& state = context_;
  for (const Code& c : kCodes) {
    if (CheatFeld->Caption != c.Text || (c.OnlyInLevel10 && state.CurrentLevel != 10)) continue;
    LabelCheatOK1->SetText(c.Message);
    // Flags are only set here, never cleared, so typing a second valid code adds to the first.
    for (Entry e : c.Entries) state.CheatResults[e] = true;
    return;
  }
  LabelCheatOK1->SetText(kNoCode);
}

void TFormCheatU::CheckBoxClick(int entry) {
  for (const Box& b : kBoxes)
    if (b.Sets == entry) context_.CheatResults[std::size_t(entry)] = static_cast<ui::CheckBox*>(Find(b.Name))->Checked;
}

}  // namespace dialogs
