/*
 * Tests the headless platform's message boxes, modal loop, random numbers and template pictures.
 * Message boxes take their answers from the Answers queue and report each box as one line through
 * Report. ShowModal activates the form and runs the Visits queued under its name, in order, until
 * one of them sets ModalResult, and gives Cancel when none is left. Random is checked for the same
 * sequence from the same seed and for its range. TemplatePicture is checked for the sizes and
 * names it gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/headless/headless_platform.h"

namespace {

using ui::headless::HeadlessPlatform;

TEST(HeadlessMessages, AnswersComeFromTheQueueAndOkBoxesTakeNone) {
  HeadlessPlatform p;
  std::vector<std::string> lines;
  p.Report = [&](const std::string& l) { lines.push_back(l); };
  // An OK box takes no answer, so these three go to the three question boxes after it, in order.
  p.Answers = {ui::mrNo, ui::mrCancel, ui::mrCancel};
  EXPECT_EQ(p.MessageBox("Info", "a\rb", ui::Buttons::Ok), ui::mrOk);
  EXPECT_EQ(p.MessageBox("Frage", "q", ui::Buttons::YesNo), ui::mrNo);
  // A Yes/No/Cancel box can take the queued Cancel as it is.
  EXPECT_EQ(p.MessageBox("Info", "x", ui::Buttons::YesNoCancel), ui::mrCancel);
  // A Yes/No box has no Cancel: a queued Cancel counts as No there.
  EXPECT_EQ(p.MessageBox("Frage", "q", ui::Buttons::YesNo), ui::mrNo);
  // Nothing queued: Yes.
  EXPECT_EQ(p.MessageBox("Frage", "q", ui::Buttons::YesNoCancel), ui::mrYes);
  // Each line is "MSG title|text|answer", with a carriage return in the text written as backslash
  // and r.
  const std::vector<std::string> expected = {
      "MSG Info|a\\rb|OK", "MSG Frage|q|No", "MSG Info|x|Cancel", "MSG Frage|q|No",
      "MSG Frage|q|Yes"};
  EXPECT_EQ(lines, expected);
}

TEST(HeadlessModal, VisitsRunUntilTheFormHasAResult) {
  HeadlessPlatform p;
  ui::Form form(p, "TFormX");
  int activations = 0;
  form.OnActivate = [&] { ++activations; };
  int visits = 0;
  // Visits are used up in order; one that leaves ModalResult at mrNone keeps the form open, and
  // the next visit runs.
  p.Visits["TFormX"].push_back([&](ui::Form&) { ++visits; });  // refused: stays open
  p.Visits["TFormX"].push_back([&](ui::Form& f) {
    ++visits;
    p.MessageBox("Info", "inside", ui::Buttons::Ok);  // reactivates the form when it closes
    f.ModalResult = ui::mrOk;
  });
  p.Visits["TFormX"].push_back([&](ui::Form&) { ++visits; });  // left for the next time
  // The second visit sets mrOk, so the loop stops there and the third stays queued.
  EXPECT_EQ(p.ShowModal(form), ui::mrOk);
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(activations, 2);  // shown, then again after the box
  // Once ShowModal has returned, no modal form is left open.
  EXPECT_EQ(p.TopModal(), nullptr);
}

TEST(HeadlessModal, NoVisitLeftCancels) {
  HeadlessPlatform p;
  ui::Form form(p, "TFormX");
  // With nothing queued under the form's name, nothing closes the form, so ShowModal gives
  // mrCancel.
  EXPECT_EQ(p.ShowModal(form), ui::mrCancel);
}

TEST(HeadlessRandom, IsRepeatableForASeedAndStaysInRange) {
  HeadlessPlatform a, b;
  a.Seed(7);
  b.Seed(7);
  for (int i = 0; i < 100; ++i) {
    const int x = a.Random(10);
    EXPECT_EQ(x, b.Random(10));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 10);
  }
  // A range of 0 gives 0.
  EXPECT_EQ(a.Random(0), 0);
}

TEST(HeadlessPictures, TemplatesHaveTheirSizesAndNames) {
  HeadlessPlatform p;
  const ui::Picture standing = p.TemplatePicture("BrixaRechts");
  EXPECT_EQ(standing.Width, 38);
  EXPECT_EQ(standing.Height, 141);
  EXPECT_EQ(standing.Source, "BrixaRechts");
  // An empty template keeps its name as Source.
  const ui::Picture none = p.TemplatePicture("KeineGewahlteWaffe");
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(none.Source, "KeineGewahlteWaffe");
}

}  // namespace
