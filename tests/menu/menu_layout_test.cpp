// The menu window as the player sees it: every control where it belongs, with its text,
// hint and starting state, and each one wired to its handler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_session.h"

namespace menu::testing {
namespace {

using ui::ControlKind;

constexpr int kTextSize = -1;  // a label is exactly as large as its text

TEST(MenuLayout, WindowIsASmallCentredDialog) {
  MenuSession s;
  s.platform.ScreenDim = {1024, 768};
  const TFormBrixaMenu& m = s.Menu();
  EXPECT_EQ(m.ClassName(), "TFormBrixaMenu");
  EXPECT_EQ(m.Caption, "Menü");
  EXPECT_EQ(m.Width(), 240);
  EXPECT_EQ(m.Height(), 200);
  EXPECT_EQ(m.Left, 392);
  EXPECT_EQ(m.Top, 284);
}

TEST(MenuLayout, ControlsInOrderWithPositionsTextsAndHints) {
  const struct {
    const char* name;
    ControlKind kind;
    int left, top, width, height;
    const char* text;
    const char* hint;
  } expected[] = {
      {"GroupBoxLevel", ControlKind::GroupBox, 0, 0, 240, 200, "", ""},
      {"LabelName", ControlKind::Label, 40, 34, kTextSize, kTextSize, "Name:", ""},
      {"ComboBoxName", ControlKind::ComboBox, 88, 32, 121, 21, "", ""},
      {"LabelLevel", ControlKind::Label, 40, 76, kTextSize, kTextSize, "Level:", ""},
      {"ComboBoxLevel", ControlKind::ComboBox, 88, 72, 73, 21, "", ""},
      {"ButtonHilfe", ControlKind::Button, 24, 120, 48, 25, "&Hilfe", "Was muss ich machen?"},
      {"ButtonCredits", ControlKind::Button, 96, 120, 48, 25, "&Update", ""},
      {"ButtonLoschen", ControlKind::Button, 168, 120, 48, 25, "Löschen", ""},
      {"ButtonOptions", ControlKind::Button, 24, 160, 48, 25, "&Optionen", ""},
      {"ButtonSpielen", ControlKind::Button, 96, 160, 48, 25, "&Spielen", "Gewählte einstellung spielen"},
      {"ButtonEnde", ControlKind::Button, 168, 160, 48, 25, "&Ende", "Spiel beenden"},
      // Last, so that the tab order of the others stays; beside the level box.
      {"ButtonEinstellungen", ControlKind::Button, 168, 70, 64, 25, "E&instellungen", "Bildschirm und Darstellung"},
  };
  MenuSession s;
  const TFormBrixaMenu& m = s.Menu();
  const auto& controls = m.Controls();
  ASSERT_EQ(controls.size(), std::size(expected));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ui::Control& c = *controls[i];
    const auto& e = expected[i];
    SCOPED_TRACE(e.name);
    ASSERT_EQ(c.Name, e.name);
    EXPECT_EQ(c.Kind, e.kind);
    EXPECT_EQ(c.Left, e.left);
    EXPECT_EQ(c.Top, e.top);
    if (e.kind == ControlKind::Label) {
      EXPECT_EQ(c.TextFont.Height, 13);
      EXPECT_EQ(c.Width, ui::TextWidth(e.text, c.TextFont));
      EXPECT_EQ(c.Height, ui::TextHeight(c.TextFont));
    } else {
      EXPECT_EQ(c.Width, e.width);
      EXPECT_EQ(c.Height, e.height);
    }
    EXPECT_EQ(c.Caption, e.text);
    EXPECT_EQ(c.Hint, e.hint);
    EXPECT_TRUE(c.Visible);
    // Everything sits in the group box, which fills the window.
    EXPECT_EQ(c.Parent, i == 0 ? nullptr : controls[0].get());
  }
}

TEST(MenuLayout, NamedMembersAreTheControlsOfThoseNames) {
  MenuSession s;
  TFormBrixaMenu& m = s.Menu();
  const std::vector<std::pair<const ui::Control*, const char*>> members = {
      {m.GroupBoxLevel, "GroupBoxLevel"}, {m.LabelName, "LabelName"},         {m.ComboBoxName, "ComboBoxName"},
      {m.LabelLevel, "LabelLevel"},       {m.ComboBoxLevel, "ComboBoxLevel"}, {m.ButtonHilfe, "ButtonHilfe"},
      {m.ButtonCredits, "ButtonCredits"}, {m.ButtonLoschen, "ButtonLoschen"}, {m.ButtonOptions, "ButtonOptions"},
      {m.ButtonSpielen, "ButtonSpielen"}, {m.ButtonEnde, "ButtonEnde"},
  };
  for (const auto& [member, name] : members) EXPECT_EQ(member, m.Find(name)) << name;
}

TEST(MenuLayout, StartingStateAndWiring) {
  MenuSession s;
  TFormBrixaMenu& m = s.Menu();
  // The name box starts empty; the level box only becomes usable once a name is typed.
  EXPECT_TRUE(m.ComboBoxName->Enabled);
  EXPECT_TRUE(m.ComboBoxName->Items.empty());
  EXPECT_TRUE(m.ComboBoxName->Editable);
  EXPECT_FALSE(m.ComboBoxLevel->Enabled);
  EXPECT_TRUE(m.ComboBoxLevel->Editable);
  EXPECT_EQ(m.ComboBoxLevel->Items, (std::vector<std::string>{"Training", "1"}));

  // Enter plays; no button closes the menu by itself, Ende decides in its handler.
  for (const ui::Button* b : {m.ButtonHilfe, m.ButtonCredits, m.ButtonLoschen, m.ButtonOptions,
                              m.ButtonSpielen, m.ButtonEnde}) {
    SCOPED_TRACE(b->Name);
    EXPECT_EQ(b->Default, b == m.ButtonSpielen);
    EXPECT_FALSE(b->Cancel);
    EXPECT_EQ(b->ModalResult, 0);
    EXPECT_TRUE(b->OnClick);
  }
  EXPECT_TRUE(m.OnActivate);
  EXPECT_TRUE(m.ComboBoxName->OnChange);
  EXPECT_FALSE(m.ComboBoxLevel->OnChange);  // typing a level decides nothing until Spielen
}

}  // namespace
}  // namespace menu::testing
