// The game window repaints only what changed: after every tick of every level, played with
// random keys from a fixed seed, the window's own pixels (what its partial repaints left in
// the backing store the platform shows) must equal a full repaint of the same state, pixel
// for pixel. Keys and the tick after them run before the repaints they asked for, as the
// keyboard's and the timer's events overtake the window's paint, and the boxes and windows
// they open let the window paint what is pending meanwhile, as a real box does. Level 10 is played with each of the boss's
// looks, the saucer making a full round on a screen where its bottom pass runs below the
// floor.

#include <QBackingStore>
#include <QDir>
#include <QImage>
#include <QTest>
#include <fstream>
#include <random>
#include <string>

#include "started_game.h"
#include "support/bitmap_maker.h"

namespace {

using started_game::Game;

// The keys a player has: the bound ones and the fixed ones (Esc, C, O, P, F1).
constexpr Qt::Key kKeys[] = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                             Qt::Key_Control, Qt::Key_Alt,  Qt::Key_Shift,  Qt::Key_Escape,
                             Qt::Key_C,      Qt::Key_O,     Qt::Key_P,      Qt::Key_F1};

// The own end-boss picture: a small pattern bitmap beside the save file.
std::string WriteOwnPicture(const QString& folder) {
  const auto picture = testsupport::PatternPicture(90, 60, testsupport::kEightColours, 3);
  const auto bytes = testsupport::MakeBitmap(picture, testsupport::AllBitmapKinds()[4]);
  const std::string path = QDir(folder).filePath("eigenes.bmp").toStdString();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path;
}

// The window's pixels as its repaints left them, once the repaints it asked for have run.
const QImage* Painted(Game& g) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  QBackingStore* store = g.Window->backingStore();
  return store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
}

}  // namespace

class RepaintTest : public QObject {
  Q_OBJECT

 private slots:
  void partialRepaintEqualsFullRepaint_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("boss");  // the profile's end boss: 1 saucer, 2 rider, 3 own picture
    QTest::addColumn<bool>("seeThrough");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("ticks");
    // Smooth motion, with a clock that moves on by none, half or a whole tick's interval
    // before each tick, so that ticks also arrive while sprites glide; and the window's
    // physical size when it is scaled (none: the screen's, pixel for pixel).
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<QSize>("physical");
    for (int level = 0; level <= 9; ++level)
      QTest::addRow("level %d", level) << level << 1 << false << QSize(1024, 768) << 250 << false << QSize();
    for (int level : {1, 5, 9})
      QTest::addRow("level %d, smooth", level) << level << 1 << false << QSize(1024, 768) << 250 << true << QSize();
    QTest::newRow("level 1 on 1920 x 1080") << 1 << 1 << false << QSize(1365, 768) << 250 << false << QSize(1920, 1080);
    QTest::newRow("level 1 on 1920 x 1080, smooth")
        << 1 << 1 << false << QSize(1365, 768) << 250 << true << QSize(1920, 1080);
    QTest::newRow("level 9 on 3840 x 2160, smooth")
        << 9 << 1 << false << QSize(1365, 768) << 150 << true << QSize(3840, 2160);
    // 1280 x 1024: the bottom pass flies at Top 743, across the floor's lower edge. A round
    // of the saucer takes about 170 ticks there.
    const QSize tall(1280, 1024);
    QTest::newRow("level 10, the saucer") << 10 << 1 << false << tall << 400 << false << QSize();
    QTest::newRow("level 10, the rider") << 10 << 2 << false << tall << 400 << false << QSize();
    QTest::newRow("level 10, own picture") << 10 << 3 << false << tall << 400 << false << QSize();
    QTest::newRow("level 10, own picture see-through") << 10 << 3 << true << tall << 400 << false << QSize();
    // A long fight on a small screen, with many boxes and windows opened and closed.
    QTest::newRow("level 10, the rider on 800 x 600") << 10 << 2 << false << QSize(800, 600) << 2100 << false << QSize();
    QTest::newRow("level 10, the rider, smooth") << 10 << 2 << false << tall << 400 << true << QSize();
  }

  void partialRepaintEqualsFullRepaint() {
    QFETCH(int, level);
    QFETCH(int, boss);
    QFETCH(bool, seeThrough);
    QFETCH(QSize, screen);
    QFETCH(int, ticks);
    QFETCH(bool, smooth);
    QFETCH(QSize, physical);
    Game g;
    g.Platform.ScreenOverride = ui::ScreenSize{screen.width(), screen.height()};
    if (smooth || physical.isValid()) {
      ui::DisplayOptions display;
      display.Scale = physical.isValid() ? 0 : 1;
      display.WindowWidth = physical.width();
      display.WindowHeight = physical.height();
      display.SmoothMotion = smooth;
      g.Display = display;
    }
    double now = 0;
    g.BossChoice = boss;
    g.BossTransparent = seeThrough;
    if (boss == 3) g.BossPicture = WriteOwnPicture(g.Dir.path());
    QVERIFY(g.Start(level, 10));
    g.Platform.Seed(7);  // the game's own random numbers too, so that every run is the same
    game::TFormBrixa& f = *g.Form;
    QCOMPARE(g.Platform.Boxes, QStringList());  // the own picture was loaded
    f.Energy = 100000;  // she lives through most of the run
    // Every weapon in her hands, so that shots, rockets and the flame fly too.
    f.Weapons.AmmoPistol = f.Weapons.AmmoUzi = f.Weapons.AmmoRockets = f.Weapons.AmmoFlamethrower = 1000;
    QVERIFY(QTest::qWaitForWindowExposed(g.Window.get()));
    g.Window->SetClock([&now] { return now; });

    std::mt19937 rng(7);
    QImage full;
    for (int tick = 0; tick < ticks && !f.Closed(); ++tick) {
      if (rng() % 3 == 0) {
        const Qt::Key key = kKeys[rng() % std::size(kKeys)];
        if (rng() % 2) g.Press(key); else g.Release(key);
      }
      if (level == 9 && rng() % 4 == 0)  // the gallery's eggs are shot with the mouse
        QTest::mouseClick(g.Window.get(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(rng() % unsigned(g.Window->width())), int(rng() % unsigned(g.Window->height()))));
      if (smooth) now += f.Timer.Interval() * double(rng() % 3) / 2;
      QVERIFY2(g.Tick(), "the timer runs");
      // Two times in three the next tick overtakes the repaint, as when painting lags.
      if (rng() % 3 != 0) continue;
      const QImage* painted = Painted(g);
      QVERIFY(painted);
      if (full.size() != painted->size() || full.format() != painted->format())
        full = QImage(painted->size(), painted->format());
      g.Window->render(&full);
      if (*painted != full) {
        const QString dir = qEnvironmentVariable("BRIXA_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
          painted->save(QDir(dir).filePath("repaint-partial.png"));
          full.save(QDir(dir).filePath("repaint-full.png"));
        }
        QFAIL(qPrintable(QString("tick %1 of level %2: the window differs from a full repaint")
                             .arg(tick)
                             .arg(int(f.CurrentLevel))));
      }
    }
  }
};

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
