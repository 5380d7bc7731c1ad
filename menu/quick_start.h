#pragma once
// A start menu choice made before the menu opens (the game's command line). It is played into
// the menu as a player would enter it, so the menu's own checks and messages decide.

#include <string>

namespace menu {

class TFormBrixaMenu;

struct MenuChoice {
  std::string Name;   // typed into the name box
  std::string Level;  // typed as the level text
};

// Activates the menu, types the name and the level and presses "&Spielen". True when the
// menu accepted the choice (its modal result is OK): CurrentPlayer and the level are set,
// a new profile is created and saved, exactly as from the open menu. A refusal has shown
// the menu's message; the menu is then ready to be shown as usual.
bool PlayChoice(TFormBrixaMenu& menu, const MenuChoice& choice);

}  // namespace menu
