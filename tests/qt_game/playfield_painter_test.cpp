// What the playfield painter puts on the screen: a small form is painted into an image and
// single pixels are compared, so a sprite drawn at the wrong place, at the wrong size, with
// the wrong see-through colour or in the wrong order shows up as a wrong colour.

#include <QImage>
#include <QPainter>
#include <QTest>
#include <functional>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/headless/headless_platform.h"
#include "ui/qt/pixels.h"
#include "ui/qt/playfield_painter.h"

namespace {

// The colour the probes expect wherever no sprite covers the form, whose Colour every test here
// sets to ui::kNavy.
constexpr QRgb kSky = qRgb(0, 0, 128);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 160, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
// Serves as the background of the Figure pictures, so it becomes the see-through colour when a
// sprite is Transparent.
constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// The form and the painted frame share this size, so the probe at (199,149) is the frame's last
// pixel.
constexpr int kFormWidth = 200, kFormHeight = 150;

// Format_ARGB32 with an opaque colour gives every pixel full alpha, so nothing in a plain picture
// is see-through by alpha.
QImage Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// A picture on a `background` whose top-left w/2 x h/2 quarter is `figure`: with the
// background as see-through colour only that quarter remains.
QImage Figure(int w, int h, QRgb background, QRgb figure) {
  QImage image = Solid(w, h, background);
  // The QPainter is a temporary that is destroyed at the end of this statement, which ends its
  // painting before the image is returned. For 40 x 40 the figure covers pixels 0..19 in both
  // directions, and the bottom-left pixel (0,39) keeps the background.
  QPainter(&image).fillRect(0, 0, w / 2, h / 2, QColor(figure));
  return image;
}

// A null picture leaves the sprite without one. The sprite is returned by reference so a scene can
// still set Stretch, Visible or Transparent.
ui::Sprite& AddSprite(ui::Form& form, const char* name, QRect at, const QImage& picture) {
  auto& s = form.Add<ui::Sprite>(name);
  if (!picture.isNull()) s.SetPicture(ui::qt::MakePicture(picture, name));
  s.Left = at.x();
  s.Top = at.y();
  s.Width = at.width();
  s.Height = at.height();
  return s;
}

// The frame is premultiplied while the pictures are not. Probes force full alpha on both sides and
// compare RGB only.
QImage Paint(const ui::Form& form) {
  QImage frame(kFormWidth, kFormHeight, QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::white);  // anything the painter leaves unpainted shows as white
  QPainter painter(&frame);
  ui::qt::PaintPlayfield(painter, form);
  return frame;
}

// A pixel of the painted frame and the colour it must have.
struct Probe {
  int X, Y;
  QRgb Expected;
};

// Build adds the scene's sprites to a fresh form before painting.
struct Scene {
  const char* Name;
  std::function<void(ui::Form&)> Build;
  std::vector<Probe> Probes;
};

// Built once on first call, so pixels_data and pixels index the same vector.
const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes = {
      {"sprite at its position, rest of the window sky",
       [](ui::Form& f) { AddSprite(f, "A", {30, 40, 20, 10}, Solid(20, 10, kRed)); },
       {{30, 40, kRed}, {49, 49, kRed}, {29, 40, kSky}, {50, 40, kSky}, {30, 50, kSky},
        {0, 0, kSky}, {kFormWidth - 1, kFormHeight - 1, kSky}}},
      // The form moves its controls when it scrolls; the painter must not move them again.
      {"scrolled: drawn where the scroll moved it",
       [](ui::Form& f) {
         // The sprite is added at its unscrolled place. With the positions 60 and 30 below, it is
         // expected at (40,50)..(49,59), while (100,80) must stay sky.
         AddSprite(f, "A", {100, 80, 10, 10}, Solid(10, 10, kRed));
         f.SetHorzRange(1000);
         f.SetVertRange(1000);
         f.SetHorzPosition(60);
         f.SetVertPosition(30);
       },
       {{40, 50, kRed}, {49, 59, kRed}, {100, 80, kSky}, {39, 50, kSky}, {40, 60, kSky}}},
      {"partly outside the window: the visible part is drawn",
       [](ui::Form& f) { AddSprite(f, "A", {-5, -5, 10, 10}, Solid(10, 10, kRed)); },
       {{0, 0, kRed}, {4, 4, kRed}, {5, 5, kSky}}},
      {"picture larger than the sprite: cut off at the sprite's size",
       [](ui::Form& f) { AddSprite(f, "A", {10, 10, 8, 6}, Solid(20, 20, kGreen)); },
       {{17, 15, kGreen}, {18, 10, kSky}, {10, 16, kSky}}},
      // Blocks are 41 x 41 with a 40 x 40 picture: the extra row and column are sky.
      {"picture smaller than the sprite: drawn at its own size",
       [](ui::Form& f) { AddSprite(f, "A", {10, 10, 41, 41}, Solid(40, 40, kGreen)); },
       {{49, 49, kGreen}, {50, 30, kSky}, {30, 50, kSky}}},
      {"stretched: scaled to the sprite's size",
       [](ui::Form& f) {
         // A 10 x 10 picture scaled to 40 x 20 covers x 10..49 and y 10..29.
         AddSprite(f, "A", {10, 10, 40, 20}, Solid(10, 10, kBlue)).Stretch = true;
       },
       {{10, 10, kBlue}, {49, 29, kBlue}, {50, 10, kSky}, {10, 30, kSky}}},
      {"hidden sprite draws nothing",
       [](ui::Form& f) { AddSprite(f, "A", {10, 10, 20, 20}, Solid(20, 20, kRed)).Visible = false; },
       {{15, 15, kSky}}},
      {"empty picture draws nothing, not even a box",
       [](ui::Form& f) {
         // The red sprite underneath proves the empty one paints no box over it.
         AddSprite(f, "Under", {10, 10, 20, 20}, Solid(20, 20, kRed));
         AddSprite(f, "Empty", {10, 10, 20, 20}, QImage());
       },
       {{15, 15, kRed}}},
      {"a later sprite covers an earlier one",
       [](ui::Form& f) {
         // The two sprites overlap on 20..29. The green probe at (25,25) shows that the order of
         // adding is the order of painting.
         AddSprite(f, "First", {10, 10, 20, 20}, Solid(20, 20, kRed));
         AddSprite(f, "Second", {20, 20, 20, 20}, Solid(20, 20, kGreen));
       },
       {{15, 15, kRed}, {25, 25, kGreen}, {35, 35, kGreen}}},
      {"transparent: the bottom-left colour lets what is below show",
       [](ui::Form& f) {
         // Under is 30 x 30, so (25,25) shows red through the magenta, and (35,35) shows sky
         // through it.
         AddSprite(f, "Under", {0, 0, 30, 30}, Solid(30, 30, kRed));
         AddSprite(f, "Over", {0, 0, 40, 40}, Figure(40, 40, kMagenta, kGreen)).Transparent = true;
       },
       {{5, 5, kGreen}, {25, 25, kRed}, {35, 35, kSky}, {5, 35, kSky}}},
      {"transparent with any bottom-left colour, not one fixed key",
       [](ui::Form& f) {
         // The bottom-left pixel here is white, so white rather than magenta must be keyed out.
         AddSprite(f, "Over", {0, 0, 40, 40}, Figure(40, 40, kWhite, kBlue)).Transparent = true;
       },
       {{5, 5, kBlue}, {30, 30, kSky}}},
      {"not transparent: the same picture covers what is below",
       [](ui::Form& f) {
         // Without Transparent the magenta background is drawn, hiding the red at (25,25).
         AddSprite(f, "Under", {0, 0, 30, 30}, Solid(30, 30, kRed));
         AddSprite(f, "Over", {0, 0, 40, 40}, Figure(40, 40, kMagenta, kGreen));
       },
       {{5, 5, kGreen}, {25, 25, kMagenta}}},
      {"stretched and transparent together",
       [](ui::Form& f) {
         AddSprite(f, "Under", {0, 0, 80, 80}, Solid(80, 80, kRed));
         // The 10 x 10 green quarter of a 20 x 20 figure, scaled by 4, covers 0..39. (60,60) keeps
         // the red below.
         auto& s = AddSprite(f, "Over", {0, 0, 80, 80}, Figure(20, 20, kMagenta, kGreen));
         s.Stretch = true;
         s.Transparent = true;
       },
       {{10, 10, kGreen}, {39, 39, kGreen}, {60, 60, kRed}}},
      // The player's own boss picture is stretched once when it is loaded; its see-through
      // colour is still the original's bottom-left one.
      {"stretched beforehand: drawn as it is, keyed by the original's colour",
       [](ui::Form& f) {
         AddSprite(f, "Under", {0, 0, 80, 80}, Solid(80, 80, kRed));
         auto& s = AddSprite(f, "Over", {0, 0, 80, 80}, QImage());
         // Already 80 x 80, so Stretch changes nothing. (10,70) being red shows that the stretched
         // magenta is still keyed out.
         s.SetPicture(ui::qt::MakeStretchedPicture(Figure(20, 20, kMagenta, kGreen), 80, 80, "file"));
         s.Stretch = true;
         s.Transparent = true;
       },
       {{10, 10, kGreen}, {34, 34, kGreen}, {60, 60, kRed}, {10, 70, kRed}}},
  };
  return scenes;
}

// Alpha is dropped, so the text always shows six hex digits.
QString Hex(QRgb c) { return QString::asprintf("#%06x", c & 0xFFFFFF); }

// The weights sum to 1000, keeping the result in 0..255. Example: navy (0,0,128) gives 14592/1000
// = 14, and white gives 255.
int Luminance(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

}  // namespace

class PlayfieldPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void pixels_data() {
    QTest::addColumn<int>("scene");
    // One row per scene, named by its Name and carrying its index.
    for (int i = 0; i < int(Scenes().size()); ++i) QTest::newRow(Scenes()[i].Name) << i;
  }

  void pixels() {
    QFETCH(int, scene);
    const Scene& s = Scenes()[scene];
    // A new platform and form for every row, so no sprites or scroll positions carry over between
    // scenes.
    ui::headless::HeadlessPlatform platform;
    ui::Form form(platform, "TTestForm");
    form.Colour = ui::kNavy;
    form.SetWidth(kFormWidth);
    form.SetHeight(kFormHeight);
    s.Build(form);
    const QImage frame = Paint(form);
    for (const Probe& p : s.Probes) {
      // Alpha is forced to full on both sides, so only the RGB parts decide.
      const QRgb got = frame.pixel(p.X, p.Y) | 0xFF000000;
      QVERIFY2(got == (p.Expected | 0xFF000000),
               qPrintable(QString("pixel (%1,%2) is %3, expected %4")
                              .arg(p.X).arg(p.Y).arg(Hex(got), Hex(p.Expected))));
    }
  }

  // The HUD's captions are black on the navy sky: without a light rim they cannot be read.
  // Hidden labels draw nothing.
  void labelTextHasLightRim() {
    ui::headless::HeadlessPlatform platform;
    ui::Form form(platform, "TTestForm");
    form.Colour = ui::kNavy;
    form.SetWidth(kFormWidth);
    form.SetHeight(kFormHeight);
    auto& shown = form.Add<ui::Label>("Shown");
    shown.TextFont = ui::Font{13, false, ui::kBlack};
    shown.SetText("Deine Energie");
    shown.Left = 10;
    shown.Top = 10;
    auto& hidden = form.Add<ui::Label>("Hidden");
    hidden.TextFont = ui::Font{16, true, ui::kBlack};
    hidden.SetText("125");
    hidden.Left = 10;
    // Top 80 lies inside hiddenArea (rows 70..109). The shown label at Top 10 is expected to stay
    // within rows 0..39.
    hidden.Top = 80;
    hidden.Visible = false;

    const QImage frame = Paint(form);
    // QRect's right() and bottom() are inclusive (left + width - 1), so the loops run over every
    // pixel of the area.
    auto count = [&frame](QRect area, auto&& pred) {
      int n = 0;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += pred(frame.pixel(x, y)) ? 1 : 0;
      return n;
    };
    // A loose bound catches the caption's anti-aliased black strokes, not only pure black.
    auto dark = [](QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; };
    // Sky (luminance 14) and black strokes fall far below 180, so only a light rim counts.
    auto light = [](QRgb c) { return Luminance(c) > 180; };
    const QRect shownArea(0, 0, kFormWidth, 40);
    const QRect hiddenArea(0, 70, kFormWidth, 40);
    QVERIFY2(count(shownArea, dark) > 20, "the caption's own black strokes are missing");
    QVERIFY2(count(shownArea, light) > 20, "no light rim around the black caption");
    // Every pixel of the hidden label's area must be sky.
    QCOMPARE(count(hiddenArea, [](QRgb c) { return (c | 0xFF000000) != (kSky | 0xFF000000); }), 0);
  }
};

// Returns qExec's status, which is non-zero when a test fails.
int RunPlayfieldPainterTests(int argc, char** argv) {
  PlayfieldPainterTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "playfield_painter_test.moc"
