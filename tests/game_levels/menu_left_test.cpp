// A start whose menu was left: no game window, nothing reaches the play logic, and the
// first tick ends the program.

#include <gtest/gtest.h>

#include "game/brixa_form.h"
#include "support/temp_folder.h"
#include "ui/headless/headless_platform.h"

namespace game::testing {
namespace {

TEST(MenuLeftAtStart, KeysReachNoLogicAndTheFirstTickEnds) {
  testsupport::TempFolder folder("brixa-menu-left");
  ui::headless::HeadlessPlatform platform;  // no visit queued: the menu closes with Cancel
  TFormBrixa form(platform, folder.path() / "Brixa.dat");
  form.FormCreate();
  ASSERT_FALSE(form.GameStarted);
  for (int key : {27, 16, 17, 18, 37, 39, 67, 79, 80, 112}) {  // Esc, the bound keys, C, O, P, F1
    form.OnKeyDown(key);
    form.OnKeyUp(key);
  }
  EXPECT_FALSE(form.Closed());
  form.Timer.OnTimer();
  EXPECT_TRUE(form.Closed());
  form.OnKeyDown(27);  // and nothing after the end
}

}  // namespace
}  // namespace game::testing
