#pragma once
// The state a recording closes with: the queries a replay runs at the end and the lines they
// printed when the game was really played. A replay that prints other lines differs from
// the run it was recorded from.

#include <string>
#include <vector>

namespace game {
class TFormBrixa;
}
namespace ui {
class Control;
}

namespace sim {

// The line `print NAME` gives for a control: "NAME LEFT TOP WIDTH HEIGHT VISIBLE PICTURE".
std::string SpriteLine(const ui::Control& c);

struct ClosingCheck {
  std::string Query;    // a brixa-sim query ("get Energy")
  std::string Printed;  // the line it printed ("Energy 100")
};

// The heroine's sprite, her energy, the level, the item in hand, every ammunition and the
// save record in memory (speed, keys, every slot's name, level and difficulty).
std::vector<ClosingCheck> ClosingChecks(game::TFormBrixa& form);

// The check after each action of a recording: the heroine's sprite.
std::vector<ClosingCheck> StepChecks(const game::TFormBrixa& form);

}  // namespace sim
