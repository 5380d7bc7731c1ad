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
// factorOneIsPixelForPixel: at factor 1 the window shows exactly the frame the playfield
// painter paints at the form's own size.

#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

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
  int first = -1, last = -1;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y)) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return first < 0 ? 0 : last - first + 1;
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

    // The floor: every pair of visible blocks side by side in the same row, sampled along
    // the middle row of their pictures from the first block's left to the second's right.
    std::map<std::pair<int, int>, const ui::Sprite*> blocks;  // (top, left)
    for (const auto& c : g.Form->Controls())
      if (c->Kind == ui::ControlKind::Sprite && c->Visible && c->Width == 41 && c->Height == 41)
        blocks[{c->Top, c->Left}] = static_cast<const ui::Sprite*>(c.get());
    const QRgb sky = qRgb(g.Form->Colour.r, g.Form->Colour.g, g.Form->Colour.b);
    int pairs = 0;
    for (const auto& [at, block] : blocks) {
      if (!blocks.contains({at.first, at.second + 40})) continue;
      const int y = ui::qt::ToPhysical(at.first + 20, factor);
      const int from = ui::qt::ToPhysical(at.second, factor), to = ui::qt::ToPhysical(at.second + 80, factor);
      if (y < 0 || y >= frame.height() || from < 0 || to > frame.width()) continue;
      ++pairs;
      for (int x = from; x < to; ++x)
        QVERIFY2((frame.pixel(x, y) & RGB_MASK) != (sky & RGB_MASK),
                 qPrintable(QString("sky between blocks at %1,%2").arg(x).arg(y)));
    }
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
