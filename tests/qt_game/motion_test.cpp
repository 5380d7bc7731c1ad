// Smooth motion in the game window, with a clock the test sets: the game started as the
// program starts it (started_game.h), the heroine walking right with the real key.
//
// heroineGlidesBetweenTicks: half-way between two ticks she is painted half-way between her
// two places, at the window's factor; at the tick and a whole interval later she is painted
// at her places before and after it.
// whatGlidesAndWhatSnaps: a step glides; a level build, a jump and a sprite that appears are
// drawn at their new place at once.
// framesOnlyWhileSomethingMoves: the frame timer runs while she walks and rests while she
// stands, and in the original's steps it never runs.

#include <QImage>
#include <QTest>
#include <cmath>

#include "started_game.h"
#include "ui/qt/display_scale.h"
#include "ui/qt/motion.h"

namespace {

using started_game::Game;

ui::DisplayOptions Smooth(int width, int height, bool smooth = true) {
  ui::DisplayOptions d;
  d.WindowWidth = width;
  d.WindowHeight = height;
  d.SmoothMotion = smooth;
  return d;
}

// The leftmost column of the window where the heroine shows: where its frame differs from
// the same frame without her.
int PaintedLeft(Game& g) {
  const QImage with = g.Frame();
  g.Brixa().Visible = false;
  const QImage without = g.Frame();
  g.Brixa().Visible = true;
  for (int x = 0; x < with.width(); ++x)
    for (int y = 0; y < with.height(); ++y)
      if (with.pixel(x, y) != without.pixel(x, y)) return x;
  return -1;
}

}  // namespace

class MotionTest : public QObject {
  Q_OBJECT

 private slots:
  void heroineGlidesBetweenTicks_data() {
    QTest::addColumn<QSize>("physical");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
  }

  void heroineGlidesBetweenTicks() {
    QFETCH(QSize, physical);
    Game g;
    double now = 0;
    g.Display = Smooth(physical.width(), physical.height());
    QVERIFY(g.Start(1));
    g.Window->SetClock([&now] { return now; });
    const int interval = g.Form->Timer.Interval();
    QVERIFY(interval > 0);
    for (int i = 0; i < 5; ++i, now += interval) QVERIFY(g.Tick());  // she lands
    g.Press(Qt::Key_Right);
    QVERIFY(g.Tick());  // she starts walking
    now += interval;
    const int before = g.Brixa().Left;
    QVERIFY(g.Tick());
    const int after = g.Brixa().Left;
    QVERIFY2(after != before, "she walks (or the view scrolls her) with the key held");

    const int atTick = PaintedLeft(g);
    now += interval / 2.0;
    const int halfWay = PaintedLeft(g);
    now += interval / 2.0;
    const int atEnd = PaintedLeft(g);
    const double s = g.Window->Factor();
    // Her picture's first painted column lies the same way from her Left at every place.
    QVERIFY(std::abs((atEnd - atTick) - (ui::qt::ToPhysical(after, s) - ui::qt::ToPhysical(before, s))) <= 1);
    QVERIFY2(std::abs(halfWay - (atTick + atEnd) / 2.0) <= 1,
             qPrintable(QString("%1 %2 %3").arg(atTick).arg(halfWay).arg(atEnd)));
    g.Release(Qt::Key_Right);
  }

  void whatGlidesAndWhatSnaps_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("glides");
    QTest::newRow("a step") << "step" << true;
    QTest::newRow("a level build") << "build" << false;
    QTest::newRow("a jump farther than anything moves") << "jump" << false;
    QTest::newRow("a sprite that appears") << "appear" << false;
  }

  void whatGlidesAndWhatSnaps() {
    QFETCH(QString, change);
    QFETCH(bool, glides);
    Game g;
    g.Display = Smooth(1024, 768);
    QVERIFY(g.Start(1, 2));
    for (int i = 0; i < 5; ++i) QVERIFY(g.Tick());
    ui::Sprite& brixa = g.Brixa();
    ui::qt::Motion motion;
    if (change == "appear") brixa.Visible = false;
    motion.BeforeTick(*g.Form);
    const QPoint from(brixa.Left, brixa.Top);
    if (change == "step") brixa.Left += 20;
    if (change == "jump") brixa.Left += ui::qt::Motion::kFarthest + 1;
    if (change == "appear") brixa.Visible = true;
    if (change == "build") {
      g.Form->CurrentLevel = 2;
      g.Form->BuildLevel(2);
      // Even if the build had put her only a step away, nothing of a new level glides.
      brixa.Left = from.x() + 20;
      brixa.Top = from.y();
    }
    motion.AfterTick(*g.Form, QRect(0, 0, g.Form->Width(), g.Form->Height()), 0, 100);
    const QPointF halfWay = motion.Place(brixa, motion.Progress(50));
    const QPointF expected = glides ? QPointF(from) + (QPointF(brixa.Left, brixa.Top) - QPointF(from)) / 2
                                    : QPointF(brixa.Left, brixa.Top);
    QCOMPARE(halfWay, expected);
    QCOMPARE(motion.Place(brixa, motion.Progress(100)), QPointF(brixa.Left, brixa.Top));
  }

  void framesOnlyWhileSomethingMoves_data() {
    QTest::addColumn<bool>("smooth");
    QTest::newRow("smooth") << true;
    QTest::newRow("the original's steps") << false;
  }

  void framesOnlyWhileSomethingMoves() {
    QFETCH(bool, smooth);
    Game g;
    double now = 0;
    g.Display = Smooth(1024, 768, smooth);
    QVERIFY(g.Start(1));
    g.Window->SetClock([&now] { return now; });
    const int interval = g.Form->Timer.Interval();
    for (int i = 0; i < 8; ++i, now += interval) QVERIFY(g.Tick());
    // She stands on the floor: a still level starts no frames (the aliens patrol out of view).
    QVERIFY(!g.Window->FrameTimer().isActive());
    g.Press(Qt::Key_Right);
    QVERIFY(g.Tick());
    now += interval;
    QVERIFY(g.Tick());
    QCOMPARE(g.Window->FrameTimer().isActive(), smooth);
    g.Release(Qt::Key_Right);
    // Her last step ends; once its time is over the next frame is the last.
    now += interval;
    QVERIFY(g.Tick());
    now += 2 * interval;
    if (smooth) {
      auto& frames = const_cast<QTimer&>(g.Window->FrameTimer());
      if (frames.isActive()) {
        QTimerEvent due(frames.timerId());
        QCoreApplication::sendEvent(&frames, &due);
      }
    }
    QVERIFY(!g.Window->FrameTimer().isActive());
  }
};

QTEST_MAIN(MotionTest)
#include "motion_test.moc"
