// The key configuration: binding on the next key event, duplicates, and when the file is
// written.

#include <gtest/gtest.h>

#include "dialog_session.h"
#include "dialogs/key_config_form.h"
#include "ui/dialog_keys.h"

namespace dialogs::testing {
namespace {

// The action buttons in the order of the save record's bindings.
constexpr const char* kActionButtons[] = {
    "ButtonOben",      "ButtonUnten",    "ButtonLinks",         "ButtonRechts",
    "ButtonSchiessen", "ButtonSpringen", "ButtonWaffeWechseln", "ButtonRuckwarts",
};

// Clicks the action's button so the form waits for that action's key, then hands it key as a
// key-down event, or as a key-up event when byRelease is set; either event binds.
void Bind(ui::Form& form, const char* button, int key, bool byRelease = false) {
  ui::Click(DialogSession::Get<ui::Button>(form, button));
  if (byRelease)
    form.OnKeyUp(key);
  else
    form.OnKeyDown(key);
}

bool Enabled(ui::Form& form, const char* name) { return form.Find(name)->Enabled; }

// Runs once for each of the 28 pairs a < b of the eight actions, each in a fresh session, so no
// pair sees bindings left by another.
TEST(KeyConfiguration, AnyPairOfActionsOnOneKeyBlocksUbernehmenAndEnde) {
  for (int a = 0; a < 8; ++a)
    for (int b = a + 1; b < 8; ++b) {
      SCOPED_TRACE(std::string(kActionButtons[a]) + " + " + kActionButtons[b]);
      DialogSession s;
      s.Visit("TFormTastenKonfi", [&](ui::Form& f) {
        // The key is read from the save data before the dialog opens, so action b takes the key
        // action a already holds and the two now share one key.
        Bind(f, kActionButtons[b], s.state.SaveData.KeyBindings[std::size_t(a)]);
        // While a key is shared, Übernehmen and Ende stay disabled, but Abbrechen and a's own
        // button stay usable so the user can still leave or rebind.
        EXPECT_FALSE(Enabled(f, "ButtonUbernehmen"));
        EXPECT_FALSE(Enabled(f, "ButtonEnde"));
        EXPECT_TRUE(Enabled(f, "ButtonAbbrechen"));
        EXPECT_TRUE(Enabled(f, kActionButtons[a]));
        Bind(f, kActionButtons[b], 'X', /*byRelease=*/true);  // a release binds as well
        // With b moved to X no two actions share a key, so both buttons come back.
        EXPECT_TRUE(Enabled(f, "ButtonUbernehmen"));
        EXPECT_TRUE(Enabled(f, "ButtonEnde"));
        ui::Click(DialogSession::Get<ui::Button>(f, "ButtonAbbrechen"));
      });
      // The visit registered above runs inside ShowModal, when the platform shows a form of that
      // class, so Visit must come before the dialog is shown.
      TFormTastenKonfi dialog(s.platform, s.Context());
      s.platform.ShowModal(dialog);
      // Although the visit left by Abbrechen, b keeps X in memory: Abbrechen does not undo a
      // binding.
      EXPECT_EQ(s.state.SaveData.KeyBindings[std::size_t(b)], 'X');
    }
}

// One fresh session per way of leaving after jump is bound to 32; each row gives the queued box
// answers, whether the file is then written and whether the last message is a question.
TEST(KeyConfiguration, WhatIsWrittenByEachWayOut) {
  const struct {
    const char* Name;
    std::function<void(ui::Form&)> Leave;
    std::vector<int> Answers;
    bool Written;
    bool Asked;
  } cases[] = {
      {"Abbrechen", [](ui::Form& f) { ui::Click(DialogSession::Get<ui::Button>(f, "ButtonAbbrechen")); }, {}, false, false},
      {"Ende", [](ui::Form& f) { ui::Click(DialogSession::Get<ui::Button>(f, "ButtonEnde")); }, {}, true, false},
      {"Übernehmen, then close box, No",
       [](ui::Form& f) { ui::Click(DialogSession::Get<ui::Button>(f, "ButtonUbernehmen")); }, {ui::mrNo}, true, true},
      {"close box, No", [](ui::Form&) {}, {ui::mrNo}, false, true},
      {"close box, Yes", [](ui::Form&) {}, {ui::mrYes}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    DialogSession s;
    s.Visit("TFormTastenKonfi", [&](ui::Form& f) {
      Bind(f, "ButtonSpringen", 32);
      // An empty Leave returns from the visit without pressing anything, which the rows name the
      // close box; the dialog then asks its question.
      c.Leave(f);
    });
    // The answers are queued before ShowModal so the close box's question finds them.
    for (int a : c.Answers) s.platform.Answers.push_back(a);
    TFormTastenKonfi dialog(s.platform, s.Context());
    s.platform.ShowModal(dialog);
    // The key is in force whatever the way out; only the file differs.
    EXPECT_EQ(s.state.SaveData.KeyBindings[savefile::kKeyJump], 32);
    savefile::TSaveData stored;
    // Stored is compared with Written, so its result stands for a file left behind; Übernehmen
    // writes before the close box is answered No.
    EXPECT_EQ(s.Stored(stored), c.Written);
    if (c.Written) {
      EXPECT_EQ(stored.KeyBindings[savefile::kKeyJump], 32);
    }
    const bool asked = !s.messages.empty() && s.messages.back().starts_with("MSG Frage|");
    EXPECT_EQ(asked, c.Asked);
  }
}

// Enter reaches the buttons only while no action waits for its key, and then presses
// Übernehmen only while it may be pressed: Enter must neither bind nor save duplicates.
TEST(KeyConfiguration, EnterPressesUbernehmenOnlyWhenTheButtonsHearKeysAndItIsEnabled) {
  // ControlsGetKeys says whether key events reach the controls instead of being taken as an
  // action's new key.
  const struct {
    const char* Name;
    std::function<void(ui::Form&)> Before;
    bool ControlsGetKeys;
    const char* EnterPresses;  // nullptr: nothing
  } cases[] = {
      {"idle", [](ui::Form&) {}, true, "ButtonUbernehmen"},
      {"waiting for the jump key", [](ui::Form& f) { ui::Click(DialogSession::Get<ui::Button>(f, "ButtonSpringen")); },
       false, nullptr},
      {"jump on the shoot key", [](ui::Form& f) { Bind(f, "ButtonSpringen", 17); }, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    DialogSession s;
    s.Visit("TFormTastenKonfi", [&](ui::Form& f) {
      // In the third row jump is bound to 17, the shoot key, so controls hear keys again but
      // Übernehmen is disabled and Enter must press nothing.
      c.Before(f);
      EXPECT_EQ(ui::ControlsGetKeys(f), c.ControlsGetKeys);
      ui::Button* enter = ui::ButtonForKey(f, ui::kEnterKey);
      EXPECT_EQ(enter, c.EnterPresses ? &DialogSession::Get<ui::Button>(f, c.EnterPresses) : nullptr);
      EXPECT_EQ(ui::ButtonForKey(f, ui::kEscKey), nullptr);  // the dialog has no cancel button
      ui::Click(DialogSession::Get<ui::Button>(f, "ButtonAbbrechen"));
    });
    TFormTastenKonfi dialog(s.platform, s.Context());
    s.platform.ShowModal(dialog);
  }
}

// The first dialog is left by Abbrechen while waiting; the second presses Standard and then
// Abbrechen, yet memory and file both end with the defaults.
TEST(KeyConfiguration, StandardRestoresTheDefaultsInMemoryAndFile) {
  DialogSession s;
  s.state.SaveData.KeyBindings = {1, 2, 3, 4, 5, 6, 7, 8};
  s.Visit("TFormTastenKonfi", [](ui::Form& f) {
    ui::Click(DialogSession::Get<ui::Button>(f, "ButtonSpringen"));  // waiting ...
    ui::Click(DialogSession::Get<ui::Button>(f, "ButtonAbbrechen"));  // ... is no obstacle
  });
  s.Visit("TFormTastenKonfi", [](ui::Form& f) {
    ui::Click(DialogSession::Get<ui::Button>(f, "ButtonStandart"));
    // The backward label shows its default at once; KeyNames names code 96 "Num 0".
    EXPECT_EQ(DialogSession::Get<ui::Label>(f, "LabelRuckwarts").Caption, "Num 0");
    ui::Click(DialogSession::Get<ui::Button>(f, "ButtonAbbrechen"));
  });
  for (int i = 0; i < 2; ++i) {
    TFormTastenKonfi dialog(s.platform, s.Context());
    s.platform.ShowModal(dialog);
  }
  savefile::TSaveData stored;
  // The second visit also ends with Abbrechen, so this write comes from Standard itself.
  ASSERT_TRUE(s.Stored(stored));
  EXPECT_EQ(stored.KeyBindings, savefile::DefaultKeyBindings);
  EXPECT_EQ(s.state.SaveData.KeyBindings, savefile::DefaultKeyBindings);
}

}  // namespace
}  // namespace dialogs::testing
