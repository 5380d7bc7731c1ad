#include <gtest/gtest.h>

#include "ui/form.h"
#include "ui/headless/headless_platform.h"

namespace {

struct ScrollCase {
  int range, client, request, expected;
};

// A new scroll position is clamped to 0 .. max(0, range - client), and every control moves
// by the clamped difference only.
TEST(FormScroll, ClampsAndMovesChildrenByTheClampedDifference) {
  const ScrollCase cases[] = {
      {3000, 1000, 500, 500},    // inside the range
      {3000, 1000, 2500, 2000},  // beyond the right end stops at range - client
      {3000, 1000, -40, 0},      // never below 0
      {800, 1000, 100, 0},       // a level narrower than the window never scrolls
      {1000, 1000, 1, 0},        // exactly as wide as the window
  };
  for (const auto& c : cases) {
    ui::headless::HeadlessPlatform platform;
    ui::Form form(platform, "T");
    form.SetWidth(c.client);
    form.SetHeight(c.client);
    auto& s = form.Add<ui::Sprite>("S");
    s.Left = 700;
    s.Top = 300;
    form.SetHorzRange(c.range);
    form.SetVertRange(c.range);
    form.SetHorzPosition(c.request);
    form.SetVertPosition(c.request);
    EXPECT_EQ(form.HorzScrollBar().Position, c.expected) << c.range << " " << c.request;
    EXPECT_EQ(s.Left, 700 - c.expected);
    EXPECT_EQ(form.VertScrollBar().Position, c.expected);
    EXPECT_EQ(s.Top, 300 - c.expected);
  }
}

TEST(FormScroll, ScrollingBackRestoresPositions) {
  ui::headless::HeadlessPlatform platform;
  ui::Form form(platform, "T");
  form.SetWidth(1000);
  auto& s = form.Add<ui::Sprite>("S");
  s.Left = 1200;
  form.SetHorzRange(3000);
  form.SetHorzPosition(900);
  EXPECT_EQ(s.Left, 300);
  form.SetHorzPosition(0);
  EXPECT_EQ(s.Left, 1200);
}

TEST(FormSize, ConstraintsLimitTheWindow) {
  ui::headless::HeadlessPlatform platform;
  ui::Form form(platform, "T");
  form.Limits = ui::Constraints{648, 460, 1984, 1488};
  const struct { int w, h, ew, eh; } cases[] = {
      {1024, 768, 1024, 768}, {2560, 1600, 1984, 1488}, {640, 400, 648, 460}};
  for (const auto& c : cases) {
    form.SetWidth(c.w);
    form.SetHeight(c.h);
    EXPECT_EQ(form.Width(), c.ew);
    EXPECT_EQ(form.Height(), c.eh);
  }
}

TEST(Sprite, AutoSizeFollowsNonEmptyPicturesOnly) {
  ui::Sprite s("S");
  s.Width = 41;
  s.Height = 41;
  s.SetPicture(ui::Picture{38, 141, "BrixaRechts", nullptr});
  EXPECT_EQ(s.Width, 41);  // AutoSize off: the size stays
  s.SetAutoSize(true);
  EXPECT_EQ(s.Width, 38);
  EXPECT_EQ(s.Height, 141);
  s.SetPicture(ui::Picture{45, 80, "BrixaRunterRechts", nullptr});
  EXPECT_EQ(s.Width, 45);
  EXPECT_EQ(s.Height, 80);
  s.SetPicture(ui::Picture{0, 0, "KeineGewahlteWaffe", nullptr});
  EXPECT_EQ(s.Width, 45);  // an empty picture leaves the size
  EXPECT_EQ(s.GetPicture().Source, "KeineGewahlteWaffe");
}

TEST(Sprite, AssigningAPictureCopiesIt) {
  ui::Sprite a("A"), b("B");
  a.SetPicture(ui::Picture{10, 10, "X", nullptr});
  b.SetPicture(a.GetPicture());
  a.SetPicture(ui::Picture{5, 5, "file", nullptr});  // a later load into one sprite...
  EXPECT_EQ(b.GetPicture().Source, "X");              // ...leaves the other unchanged
  EXPECT_EQ(b.GetPicture().Width, 10);
}

TEST(RadioButton, CheckingFromCodeRunsTheHandlerAndUnchecksSiblings) {
  ui::headless::HeadlessPlatform platform;
  ui::Form form(platform, "T");
  auto& g1 = form.Add<ui::GroupBox>("G1");
  auto& g2 = form.Add<ui::GroupBox>("G2");
  auto& a = form.Add<ui::RadioButton>("A");
  auto& b = form.Add<ui::RadioButton>("B");
  auto& other = form.Add<ui::RadioButton>("Other");
  a.Parent = b.Parent = &g1;
  other.Parent = &g2;
  int clicks = 0;
  b.OnClick = [&] { ++clicks; };
  a.SetChecked(true);
  other.SetChecked(true);
  b.SetChecked(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(other.Checked());  // another group is not touched
  b.SetChecked(true);            // already checked: no second click
  EXPECT_EQ(clicks, 1);
}

TEST(Button, ClickSetsTheFormsModalResultAfterItsHandler) {
  ui::headless::HeadlessPlatform platform;
  ui::Form form(platform, "T");
  auto& ok = form.Add<ui::Button>("OK");
  ok.ModalResult = ui::mrOk;
  int seen = -1;
  ok.OnClick = [&] { seen = form.ModalResult; };
  ui::Click(ok);
  EXPECT_EQ(seen, ui::mrNone);
  EXPECT_EQ(form.ModalResult, ui::mrOk);
  ok.Enabled = false;
  form.ModalResult = ui::mrNone;
  ui::Click(ok);  // a disabled button cannot be pressed
  EXPECT_EQ(form.ModalResult, ui::mrNone);
}

TEST(Label, SizeFollowsTheTextInCharactersNotBytes) {
  ui::Label l("L");
  l.TextFont.Height = 16;
  l.SetText("1000000");
  const int seven = l.Width;
  l.SetText("Übung!");  // six characters, seven UTF-8 bytes
  EXPECT_EQ(l.Width * 7, seven * 6);
  l.SetText("");
  EXPECT_EQ(l.Width, 0);
}

}  // namespace
