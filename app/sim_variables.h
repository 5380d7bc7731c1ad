#pragma once
// The names a brixa-sim script can read and write: the shared game state by its names,
// array elements with 1-based indices, the scroll and timer state, and the save record.

#include <optional>
#include <string>
#include <vector>

namespace game {
class TFormBrixa;
}

namespace sim {

// The printed value (booleans 0/1, texts in double quotes), or nothing for an unknown name.
std::optional<std::string> GetVariable(game::TFormBrixa& form, const std::string& name);

// Sets a variable or a sprite's Left/Top/Width/Height/Visible ("ImageBrixa.Top"). Returns
// an error text, empty on success.
std::string SetVariable(game::TFormBrixa& form, const std::string& name, const std::string& value);

// Every name GetVariable knows, each array element and save slot field spelt out (sprites'
// fields, which `set` also takes, are not among them).
std::vector<std::string> VariableNames();

}  // namespace sim
