// Which button Enter and Esc press, and when a window's controls hear keys at all: the one
// rule brixa-sim and the Qt dialogs both follow.

#include <gtest/gtest.h>

#include "ui/dialog_keys.h"
#include "ui/headless/headless_platform.h"

namespace {

// Points at buttons that the form owns; they stay valid only while that form lives.
struct Buttons {
  ui::Button* Ok;
  ui::Button* Cancel;
};

// ButtonForKey picks buttons by these flags: Default for Enter, Cancel for Esc.
Buttons AddOkAndCancel(ui::Form& form) {
  ui::Button& ok = form.Add<ui::Button>("ButtonOk");
  ok.Default = true;
  ui::Button& cancel = form.Add<ui::Button>("ButtonCancel");
  cancel.Cancel = true;
  return {&ok, &cancel};
}

// Each case builds a fresh form and then spoils one button; a disabled or hidden button makes its
// key press nothing.
TEST(DialogKeys, EnterAndEscPressOnlyAShownEnabledButtonOfTheirKind) {
  const struct {
    const char* Name;
    void (*Change)(Buttons);
    bool EnterPressesOk, EscPressesCancel;
  } cases[] = {
      {"both shown", [](Buttons) {}, true, true},
      {"OK disabled", [](Buttons b) { b.Ok->Enabled = false; }, false, true},
      {"Cancel hidden", [](Buttons b) { b.Cancel->Visible = false; }, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ui::headless::HeadlessPlatform platform;
    ui::Form form(platform, "T");
    const Buttons b = AddOkAndCancel(form);
    c.Change(b);
    EXPECT_EQ(ui::ButtonForKey(form, ui::kEnterKey), c.EnterPressesOk ? b.Ok : nullptr);
    EXPECT_EQ(ui::ButtonForKey(form, ui::kEscKey), c.EscPressesCancel ? b.Cancel : nullptr);
    EXPECT_EQ(ui::ButtonForKey(form, 32), nullptr);  // Space is the focused button's, not the window's
  }
}

// Any OnKeyDown or OnKeyUp handler takes the keys from the controls. Only a KeysCaptured that
// answers false hands them back; with no KeysCaptured set, a handler keeps them.
TEST(DialogKeys, AWindowWithKeyHandlersKeepsTheKeysUnlessItSaysItIsNotCapturing) {
  const struct {
    const char* Name;
    void (*Set)(ui::Form&);
    bool ControlsGetKeys;
  } cases[] = {
      {"no handlers", [](ui::Form&) {}, true},
      {"a key-down handler", [](ui::Form& f) { f.OnKeyDown = [](int) {}; }, false},
      {"a key-up handler", [](ui::Form& f) { f.OnKeyUp = [](int) {}; }, false},
      {"handlers, capturing",
       [](ui::Form& f) {
         f.OnKeyDown = [](int) {};
         f.KeysCaptured = [] { return true; };
       },
       false},
      {"handlers, not capturing",
       [](ui::Form& f) {
         f.OnKeyDown = [](int) {};
         f.KeysCaptured = [] { return false; };
       },
       true},
  };
  // A fresh form for each case keeps handlers from one case out of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ui::headless::HeadlessPlatform platform;
    ui::Form form(platform, "T");
    c.Set(form);
    EXPECT_EQ(ui::ControlsGetKeys(form), c.ControlsGetKeys);
  }
}

}  // namespace
