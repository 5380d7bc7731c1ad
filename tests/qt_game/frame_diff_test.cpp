// What the window paints again after a change: the old and new rectangles of each control
// whose look changed, nothing when nothing did, the whole window when the sky changed or so
// much moved (a scroll) that one frame is cheaper. Each case changes a small hand-built form
// after a first snapshot; the real game's walk is checked in walk_test.cpp.

#include <QImage>
#include <QTest>
#include <functional>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/headless/headless_platform.h"
#include "ui/qt/frame_diff.h"
#include "ui/qt/pixels.h"
#include "ui/qt/playfield_painter.h"

namespace {

constexpr QRect kWindow(0, 0, 400, 300);

QImage Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

struct Scene {
  ui::headless::HeadlessPlatform Platform;
  ui::Form Form{Platform, "TTestForm"};
  ui::Sprite* A = nullptr;
  ui::Sprite* B = nullptr;
  ui::Label* Text = nullptr;
  ui::Picture Red = ui::qt::MakePicture(Solid(20, 10, qRgb(255, 0, 0)), "Rot");
  ui::Picture Green = ui::qt::MakePicture(Solid(20, 10, qRgb(0, 160, 0)), "Grun");

  Scene() {
    Form.Colour = ui::kNavy;
    Form.SetWidth(kWindow.width());
    Form.SetHeight(kWindow.height());
    A = &Sprite("A", {30, 40, 20, 10});
    B = &Sprite("B", {200, 100, 20, 10});
    Text = &Form.Add<ui::Label>("Text");
    Text->TextFont = ui::Font{13, false, ui::kBlack};
    Text->SetText("Deine Energie");
    Text->Left = 10;
    Text->Top = 250;
  }
  ui::Sprite& Sprite(const char* name, QRect at) {
    auto& s = Form.Add<ui::Sprite>(name);
    s.SetPicture(Red);
    s.Left = at.x();
    s.Top = at.y();
    s.Width = at.width();
    s.Height = at.height();
    return s;
  }
};

QRect RectOf(const ui::Control& c) { return {c.Left, c.Top, c.Width, c.Height}; }

}  // namespace

class FrameDiffTest : public QObject {
  Q_OBJECT

 private slots:
  void repaintsWhatChanged() {
    const QRegion all(kWindow);
    const struct {
      const char* What;
      std::function<QRegion(Scene&)> Change;  // changes the scene, returns the area expected
    } cases[] = {
        {"nothing", [](Scene&) { return QRegion(); }},
        {"a sprite moved: its old and new place",
         [](Scene& s) {
           const QRect old = RectOf(*s.A);
           s.A->Left += 7;
           return QRegion(old) + RectOf(*s.A);
         }},
        {"another picture", [](Scene& s) { s.B->SetPicture(s.Green); return QRegion(RectOf(*s.B)); }},
        {"the same picture again", [](Scene& s) { s.B->SetPicture(s.B->GetPicture()); return QRegion(); }},
        {"hidden", [](Scene& s) { s.A->Visible = false; return QRegion(RectOf(*s.A)); }},
        {"shown see-through", [](Scene& s) { s.A->Transparent = true; return QRegion(RectOf(*s.A)); }},
        {"moved off the window: only its old place",
         [](Scene& s) {
           const QRect old = RectOf(*s.B);
           s.B->Left = 1000;
           return QRegion(old);
         }},
        {"a new caption: the old and the new text with their rims",
         [](Scene& s) {
           const QRect old = ui::qt::LabelArea(*s.Text);
           s.Text->SetText("125");
           return QRegion(old) + ui::qt::LabelArea(*s.Text);
         }},
        {"the caption's colour", [](Scene& s) {
           s.Text->TextFont.Colour = ui::kRed;
           return QRegion(ui::qt::LabelArea(*s.Text));
         }},
        {"the sky", [all](Scene& s) { s.Form.Colour = ui::kBlack; return all; }},
    };
    for (const auto& c : cases) {
      Scene scene;
      ui::qt::FrameDiff diff;
      QCOMPARE(diff.Changed(scene.Form, kWindow), all);  // the first frame is painted whole
      const QRegion expected = c.Change(scene);
      QVERIFY2(diff.Changed(scene.Form, kWindow) == expected, c.What);
      QVERIFY2(diff.Changed(scene.Form, kWindow).isEmpty(), c.What);  // and then nothing more
    }
  }

  // A scroll moves every control: one whole frame, not a rectangle per block.
  void aScrollRepaintsTheWindow() {
    Scene scene;
    for (int i = 0; i < 60; ++i) scene.Sprite("Block", {i * 6, 200, 41, 41});
    ui::qt::FrameDiff diff;
    diff.Changed(scene.Form, kWindow);
    for (const auto& control : scene.Form.Controls()) control->Left -= 20;
    QCOMPARE(diff.Changed(scene.Form, kWindow), QRegion(kWindow));
  }
};

int RunFrameDiffTests(int argc, char** argv) {
  FrameDiffTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "frame_diff_test.moc"
