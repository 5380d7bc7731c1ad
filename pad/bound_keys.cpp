/*
 * Turns a pad action into the virtual-key code the game should see: the eight configurable actions
 * read their key from the save record's bindings, while pause and escape return fixed codes.
 */
#include "pad/bound_keys.h"

#include "savefile/save_data.h"

namespace pad {

int BoundKey(const std::array<std::uint8_t, 8>& keyBindings, Action action) {
  // Each savefile::KeyAction value indexes one byte of the bindings, which is widened to int as
  // the key code.
  auto bound = [&](savefile::KeyAction a) { return int(keyBindings[static_cast<std::size_t>(a)]); };
  switch (action) {
    case Action::Up: return bound(savefile::kKeyUp);
    case Action::Down: return bound(savefile::kKeyDown);
    case Action::Left: return bound(savefile::kKeyLeft);
    case Action::Right: return bound(savefile::kKeyRight);
    case Action::Shoot: return bound(savefile::kKeyShoot);
    case Action::Jump: return bound(savefile::kKeyJump);
    case Action::NextItem: return bound(savefile::kKeyChange);
    case Action::Backwards: return bound(savefile::kKeyBackwards);
    case Action::Pause: return 'P';  // fixed keys: no profile changes them
    case Action::Escape: return 27;
    case Action::None: break;
  }
  return 0;
}

}  // namespace pad
