/*
 * Builds the lines a recording is checked against. StepChecks gives the heroine's sprite line
 * after each action. ClosingChecks starts with that line, then adds one get query per variable in
 * a fixed order: the state names, eight key bindings, then each slot's three fields. A name
 * GetVariable gives no value for is left out rather than checked.
 */
#include "app/closing_checks.h"

#include <string_view>

#include "app/sim_variables.h"
#include "game/brixa_form.h"
#include "savefile/save_data.h"

namespace sim {
namespace {

// The variables checked at the end of a recording, in the order they are checked.
constexpr std::string_view kStateNames[] = {
    "Energy",    "CurrentLevel", "SelectedItem",     "AmmoPistol",  "AmmoUzi",
    "AmmoRifle", "AmmoFlamethrower", "AmmoRockets", "Save.Speed",
};
// Each slot yields three names, e.g. Save.Slot[1].Name, Save.Slot[1].MaxLevel and
// Save.Slot[1].Difficulty.
constexpr std::string_view kSlotFields[] = {".Name", ".MaxLevel", ".Difficulty"};
constexpr int kKeyCount = 8;

}  // namespace

std::string SpriteLine(const ui::Control& c) {
  // A control that is no sprite, or a sprite with an empty picture source, prints "-", so the
  // picture word is never empty.
  std::string picture = "-";
  if (c.Kind == ui::ControlKind::Sprite) {
    const auto& src = static_cast<const ui::Sprite&>(c).GetPicture().Source;
    if (!src.empty()) picture = src;
  }
  return c.Name + ' ' + std::to_string(c.Left) + ' ' + std::to_string(c.Top) + ' ' +
         std::to_string(c.Width) + ' ' + std::to_string(c.Height) + ' ' + (c.Visible ? "1" : "0") +
         ' ' + picture;
}

std::vector<ClosingCheck> StepChecks(const game::TFormBrixa& form) {
  // Without a control named ImageBrixa there is no step check at all.
  if (const ui::Control* heroine = form.Find("ImageBrixa")) return {{"print ImageBrixa", SpriteLine(*heroine)}};
  return {};
}

std::vector<ClosingCheck> ClosingChecks(game::TFormBrixa& form) {
  std::vector<std::string> names(std::begin(kStateNames), std::end(kStateNames));
  for (int k = 1; k <= kKeyCount; ++k) names.push_back("Save.Keys[" + std::to_string(k) + "]");
  for (int i = 1; i <= savefile::kSlotCount; ++i)
    for (std::string_view field : kSlotFields)
      names.push_back("Save.Slot[" + std::to_string(i) + "]" + std::string(field));

  std::vector<ClosingCheck> checks = StepChecks(form);
  for (const std::string& name : names)
    if (const auto value = GetVariable(form, name)) checks.push_back({"get " + name, name + ' ' + *value});
  return checks;
}

}  // namespace sim
