// The cheat dialog: the codes, the boxes and what an untouched dialog leaves.

#include <gtest/gtest.h>

#include "dialog_session.h"
#include "dialogs/cheat_form.h"

namespace dialogs::testing {
namespace {

using Results = std::array<bool, 7>;

// The entries a dialog left after one visit, in level `level`.
template <class F>
Results Visit(DialogSession& s, int level, F act) {
  // The level goes into the shared state before the dialog is built, because results depend on it:
  // "Gorm eil Tux" sets entries 0 to 2 in level 10 but nothing in level 5.
  s.state.CurrentLevel = game::byte(level);
  // The visit is queued before ShowModal, which runs it on the next window of this class and then
  // closes that window by its close box unless the action already closed it.
  s.Visit("TFormCheatU", std::move(act));
  TFormCheatU dialog(s.platform, s.Context());
  s.platform.ShowModal(dialog);
  // The results are read only after ShowModal returns, so they are what the dialog left behind,
  // not what it held while open.
  return s.state.CheatResults;
}

TEST(CheatDialog, CodesSetTheirEntriesExactlyAsTyped) {
  const struct {
    std::vector<const char*> Typed;
    int Level;
    Results Expected;
  } cases[] = {
      {{"Zirpuda"}, 1, {1, 0, 0, 0, 0, 0, 0}},
      {{"Vimsy"}, 1, {0, 1, 0, 0, 0, 0, 0}},
      {{"Gorm eil Tux"}, 10, {1, 1, 1, 0, 0, 0, 0}},
      {{"Gorm eil Tux"}, 5, {0, 0, 0, 0, 0, 0, 0}},
      {{"Quonix"}, 1, {0, 0, 0, 1, 0, 0, 0}},
      {{"Wyx"}, 1, {0, 0, 0, 0, 1, 0, 0}},
      {{"Jump Stage Kindly"}, 1, {0, 0, 0, 0, 0, 1, 0}},
      {{"U be a winner"}, 1, {0, 0, 0, 0, 0, 0, 1}},
      {{"wyx", "WYX", " Wyx", "Wyx ", "Wy"}, 1, {0, 0, 0, 0, 0, 0, 0}},
      // Several codes one after the other; clearing the field takes nothing back.
      {{"Wyx", "", "Vimsy", "Vims"}, 1, {0, 1, 0, 0, 1, 0, 0}},
  };
  // Each case gets a fresh session, so no entry carries over from an earlier case.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Typed.front()) + " in level " + std::to_string(c.Level));
    DialogSession s;
    const Results r = Visit(s, c.Level, [&](ui::Form& f) {
      // Every text is typed in turn into the same field. "Wyx" then an empty field then "Vimsy"
      // keeps entries 4 and 1 set, and the partial "Vims" after them clears nothing.
      for (const char* text : c.Typed) ui::TypeText(DialogSession::Get<ui::Edit>(f, "CheatFeld"), text);
    });
    EXPECT_EQ(r, c.Expected);
  }
}

TEST(CheatDialog, UntouchedDialogKeepsTheBossAsItWas) {
  const struct {
    int Level, BossState;
    bool StopEntry;
  } cases[] = {{10, 6, true}, {10, 2, false}, {5, 6, false}};
  for (const auto& c : cases) {
    DialogSession s;
    // Every entry starts true, so the case shows that an untouched dialog resets them all. Only
    // entry 2 may come back set, and only for level 10 with boss phase 6.
    s.state.CheatResults.fill(true);  // left over from an earlier visit
    s.bossState = game::BossPhase(c.BossState);
    const Results r = Visit(s, c.Level, [](ui::Form&) {});
    Results expected{};
    expected[2] = c.StopEntry;
    EXPECT_EQ(r, expected) << c.Level << "/" << c.BossState;
  }
}

TEST(CheatDialog, WidthAndBoxesFollowTheHighestLevel) {
  const struct {
    int MaxLevel, Level, Width, VisibleBoxes;
  } cases[] = {{9, 1, 200, 0}, {10, 1, 395, 6}, {10, 10, 395, 7}, {50, 10, 395, 7}};
  for (const auto& c : cases) {
    DialogSession s;
    s.state.SaveData.Slot(1).MaxLevel = c.MaxLevel;
    Visit(s, c.Level, [&](ui::Form& f) {
      EXPECT_EQ(f.Width(), c.Width);
      int visible = 0;
      for (const auto& control : f.Controls())
        visible += control->Kind == ui::ControlKind::CheckBox && control->Visible;
      EXPECT_EQ(visible, c.VisibleBoxes) << c.MaxLevel << "/" << c.Level;
    });
  }
}

}  // namespace
}  // namespace dialogs::testing
