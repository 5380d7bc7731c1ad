// The game on today's screens: the logical screen the game lays out, scaled to fit the
// physical one. The game is started as the program starts it (started_game.h), in a window
// whose client area is the physical screen (the offscreen platform's own screen is small).
//
// factorForTheScreen: the automatic factor keeps the levels' 768 logical rows and at least
// 1024 logical columns; a fixed factor is kept.
// heroineAndFloorAtTheFactor: level 1 at 1024 x 768, 1920 x 1080 and 3840 x 2160: the game
// sees the logical screen, the heroine is painted her height times the factor, and the
// floor's blocks meet without a seam of sky between them.
// eggHitAtPhysicalCoordinates: in level 9 a click on an egg's painted place hits it.
// ownPictureSmoothGamePictureSharp: a player's picture is enlarged smoothly, the game's
// pictures without blurring.
// worldPicturesPaintedSharp: the world's pictures are painted at the factor, with hard
// edges where the 1x picture enlarged would have soft ones.
// factorOneIsPixelForPixel: at factor 1 the window shows exactly the frame the playfield
// painter paints at the form's own size.

#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scaled_frame.h"
#include "started_game.h"
#include "ui/qt/display_scale.h"
#include "ui/qt/pixels.h"
#include "ui/qt/playfield_painter.h"

Q_DECLARE_METATYPE(ui::DisplayOptions)

namespace {

using started_game::Game;

ui::DisplayOptions Window(int width, int height, double scale = 0) {
  ui::DisplayOptions d;
  d.Scale = scale;
  d.WindowWidth = width;
  d.WindowHeight = height;
  return d;
}

// The frame the window paints for the form as it is now, through the painter the window uses.
QImage Painted(const Game& g) {
  QImage image(g.Window->size(), QImage::Format_ARGB32);
  QPainter painter(&image);
  ui::qt::PaintPlayfield(painter, *g.Form, image.rect(), g.Window->Factor());
  painter.end();
  return image;
}

// How many rows of the frame a sprite covers: the rows that change when it is hidden.
int PaintedRows(Game& g, ui::Sprite& sprite) {
  const QImage with = Painted(g);
  sprite.Visible = false;
  const QImage without = Painted(g);
  sprite.Visible = true;
  return scaled_frame::ChangedRows(with, without);
}

// Soft edges: pixels that lie clearly between their left and right neighbours where those two
// differ a lot, as the smoothing step of an enlargement leaves them. A picture painted at
// its size has such pixels only where the design itself has a thin step.
int SoftEdgePixels(const QImage& image) {
  int soft = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 1; x + 1 < image.width(); ++x) {
      const int l = qGray(image.pixel(x - 1, y)), c = qGray(image.pixel(x, y)), r = qGray(image.pixel(x + 1, y));
      soft += std::abs(l - r) > 40 && std::min(l, r) + 8 < c && c + 8 < std::max(l, r);
    }
  return soft;
}

}  // namespace

class ScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void factorForTheScreen_data() {
    QTest::addColumn<ui::DisplayOptions>("options");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("logical");
    const ui::DisplayOptions automatic;
    QTest::newRow("1920x1080") << automatic << QSize(1920, 1080) << 1.40625 << QSize(1365, 768);
    QTest::newRow("3840x2160") << automatic << QSize(3840, 2160) << 2.8125 << QSize(1365, 768);
    QTest::newRow("1024x768") << automatic << QSize(1024, 768) << 1.0 << QSize(1024, 768);
    QTest::newRow("800x600 is never shrunk") << automatic << QSize(800, 600) << 1.0 << QSize(800, 600);
    // Square-ish: the height would allow 1.333, but 1024 logical columns must remain.
    QTest::newRow("1280x1024 by its width") << automatic << QSize(1280, 1024) << 1.25 << QSize(1024, 819);
    QTest::newRow("window 1600x900 on 3840x2160")
        << Window(1600, 900) << QSize(3840, 2160) << 1.171875 << QSize(1365, 768);
    QTest::newRow("fixed 2") << Window(0, 0, 2) << QSize(3840, 2160) << 2.0 << QSize(1920, 1080);
    QTest::newRow("fixed 1 on a large screen") << Window(0, 0, 1) << QSize(3840, 2160) << 1.0 << QSize(3840, 2160);
    QTest::newRow("fixed below 1") << Window(0, 0, 0.5) << QSize(1024, 768) << 1.0 << QSize(1024, 768);
  }

  void factorForTheScreen() {
    QFETCH(ui::DisplayOptions, options);
    QFETCH(QSize, screen);
    QFETCH(double, factor);
    QFETCH(QSize, logical);
    const ui::qt::DisplayScale d = ui::qt::ScaleFor(options, screen);
    QCOMPARE(d.Factor, factor);
    QCOMPARE(d.Logical, logical);
  }

  void heroineAndFloorAtTheFactor_data() {
    QTest::addColumn<QSize>("physical");
    QTest::addColumn<double>("factor");
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.40625;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 2.8125;
  }

  void heroineAndFloorAtTheFactor() {
    QFETCH(QSize, physical);
    QFETCH(double, factor);
    Game g;
    g.Display = Window(physical.width(), physical.height());
    QVERIFY(g.Start(1));
    QCOMPARE(g.Window->Factor(), factor);
    // The game lays itself out on the logical screen; the window shows it whole.
    const QSize logical = ui::qt::ScaleFor(*g.Display, physical).Logical;
    QCOMPARE(g.Platform.Screen().Height, logical.height());
    QCOMPARE(QSize(g.Form->Width(), g.Form->Height()), logical);
    QVERIFY(std::abs(g.Window->width() - physical.width()) <= 1);
    QVERIFY(std::abs(g.Window->height() - physical.height()) <= 1);
    for (int i = 0; i < 5; ++i) QVERIFY(g.Tick());  // she lands on the floor

    const QImage frame = g.Frame();
    QCOMPARE(frame, Painted(g).convertToFormat(QImage::Format_ARGB32));
    const int rows = PaintedRows(g, g.Brixa());
    QVERIFY2(std::abs(rows - std::lround(141 * factor)) <= 1, qPrintable(QString::number(rows)));

    // The floor: no sky between two blocks side by side.
    int pairs = 0;
    const QString sky = scaled_frame::SkyBetweenBlocks(*g.Form, frame, factor, pairs);
    QVERIFY2(sky.isEmpty(), qPrintable(sky));
    QVERIFY(pairs > 10);
  }

  void eggHitAtPhysicalCoordinates() {
    Game g;
    g.Display = Window(1920, 1080);
    QVERIFY(g.Start(9, 10));
    const double s = g.Window->Factor();
    QCOMPARE(s, 1.40625);
    game::TFormBrixa& f = *g.Form;
    for (int i = 0; i < 8; ++i) QVERIFY(g.Tick());
    const ui::Sprite& egg = *f.Weapons.Shots[1].Image;
    QVERIFY(egg.Visible);
    const auto physical = [s](int logical) { return ui::qt::ToPhysical(logical, s); };
    // Beside the egg nothing is hit; on its painted middle it is.
    QTest::mouseClick(g.Window.get(), Qt::LeftButton, {},
                      QPoint(physical(egg.Left + egg.Width + 40), physical(egg.Top + 5)));
    QCOMPARE(f.Gear.EggsLeft, 59);
    QTest::mouseClick(g.Window.get(), Qt::LeftButton, {},
                      QPoint(physical(egg.Left + egg.Width / 2), physical(egg.Top + egg.Height / 2)));
    QVERIFY(!egg.Visible);
    QCOMPARE(f.Gear.EggsLeft, 58);
  }

  // Enlarged by a factor, a player's own picture is smooth (its pixels blend into each
  // other); a picture of the game that its painter cannot paint larger keeps hard edges.
  void ownPictureSmoothGamePictureSharp() {
    QImage board(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) board.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    const auto pureShare = [](const QPixmap& pixmap) {
      const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
      int pure = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const int grey = qGray(image.pixel(x, y));
          pure += grey < 40 || grey > 215;  // within a sixth of black or white
        }
      return double(pure) / (image.width() * image.height());
    };
    const ui::Picture own = ui::qt::MakePicture(board, "file");
    const ui::Picture game = ui::qt::MakeLazyPicture(8, 8, "Brett", [board] { return board; });
    for (double factor : {1.40625, 2.8125}) {
      const QPixmap* smooth = ui::qt::PixmapFor(own, false, factor);
      const QPixmap* sharp = ui::qt::PixmapFor(game, false, factor);
      QVERIFY(smooth && sharp);
      QCOMPARE(smooth->size(), ui::qt::ScaledSize(QSize(8, 8), factor));
      QCOMPARE(sharp->size(), smooth->size());
      // A board of single pixels is the hardest case: even enlarged sharply, at 1.4 every
      // other new pixel straddles two old ones.
      QVERIFY2(pureShare(*smooth) < 0.2, "a player's picture is enlarged in blocks");
      QVERIFY2(pureShare(*sharp) > 0.4, "a game picture is blurred");
    }
  }

  void worldPicturesPaintedSharp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("factor");
    for (const char* name : {"GrauerBlock", "RoterBlock", "FeuerVorschau", "HalbWasserBild1"})
      for (double f : {1.40625, 2.8125}) QTest::addRow("%s x%g", name, f) << QString(name) << f;
  }

  // The picture the window shows at a factor, from the platform's own template, against the
  // same picture at its own size enlarged sharply (what the window did before it could paint
  // the world's pictures larger).
  void worldPicturesPaintedSharp() {
    QFETCH(QString, name);
    QFETCH(double, factor);
    ui::qt::QtPlatform platform;
    const ui::Picture picture = platform.TemplatePicture(name.toStdString());
    const QPixmap* own = ui::qt::PixmapFor(picture, false);
    const QPixmap* painted = ui::qt::PixmapFor(picture, false, factor);
    QVERIFY(own && painted);
    const QImage large = painted->toImage().convertToFormat(QImage::Format_RGB32);
    const QImage stretched = ui::qt::SharpScaled(own->toImage().convertToFormat(QImage::Format_RGB32), large.size());
    QCOMPARE(large.size(), stretched.size());
    QVERIFY2(large != stretched, "the 1x picture enlarged");
    const int soft = SoftEdgePixels(large), blurred = SoftEdgePixels(stretched);
    QVERIFY2(2 * soft < blurred, qPrintable(QString("%1 soft edge pixels, enlarged %2").arg(soft).arg(blurred)));
  }

  void factorOneIsPixelForPixel_data() {
    QTest::addColumn<bool>("told");
    QTest::newRow("never told") << false;
    QTest::newRow("factor 1") << true;
  }

  void factorOneIsPixelForPixel() {
    QFETCH(bool, told);
    Game g;
    g.Platform.ScreenOverride = ui::ScreenSize{1024, 768};
    if (told) g.Display = Window(0, 0, 1);
    QVERIFY(g.Start(1));
    for (int i = 0; i < 5; ++i) QVERIFY(g.Tick());
    QCOMPARE(g.Window->size(), QSize(1024, 768));
    QImage today(1024, 768, QImage::Format_ARGB32);
    QPainter painter(&today);
    ui::qt::PaintPlayfield(painter, *g.Form);  // the form's own pixels, no factor at all
    painter.end();
    QCOMPARE(g.Frame(), today);
  }
};

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
