#pragma once
// A game window on the headless platform with a tiny hand-built world: one profile
// (difficulty 2), the default key bindings, the heroine standing facing right at (400, 300)
// in the middle third of the screen (so the view never scrolls by itself), and no block
// nearby. Tests place the few blocks they need.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/brixa_form.h"
#include "ui/headless/headless_platform.h"

namespace player_test {

// The default bindings.
inline constexpr int kUp = 38, kDown = 40, kLeft = 37, kRight = 39, kShoot = 17, kJump = 18,
                     kChange = 16, kBack = 96;
inline constexpr int kEsc = 27, kKeyC = 67, kKeyO = 79, kKeyP = 80, kKeyF1 = 112;

inline constexpr int kStartLeft = 400, kStartTop = 300;

struct At {
  int Left, Top;
};

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest();

  ui::Sprite& Hero() { return *form.ImageBrixa; }
  ui::Sprite& Spr(std::string_view name) { return form.Spr(name); }

  // Blocks[1..n] at these places; BlockCount = n.
  void PlaceBlocks(std::initializer_list<At> places);

  // Key events, blank separated: "+Right" key-down, "-Right" key-up, "Right" both. Names:
  // Up Down Left Right Shoot Jump Change Back Esc C O P F1, or a decimal key code.
  void Keys(std::string_view script);

  // The set movement flags as letters, in their fixed order: S(hoot) J(ump) R(ight)
  // L(eft) U(p) D(ucking) B(ackwards); "" when none.
  std::string Flags() const;

  // Report lines of the platform ("MSG ..." / "DIALOG ...") starting with prefix.
  int CountReports(std::string_view prefix) const;

  ui::headless::HeadlessPlatform platform;
  std::vector<std::string> reports;
  std::vector<int> timerIntervals;  // every change of the game timer's interval
  game::TFormBrixa form;
};

int KeyCode(std::string_view name);

}  // namespace player_test
