// The game on a HiDPI desktop: run with QT_SCALE_FACTOR=2 (see CMakeLists.txt), so the
// platform reports a device-pixel ratio of 2 and the window's client area of 1024 x 768
// device-independent pixels is 2048 x 1536 device pixels. The window paints in device
// pixels at the screen's factor times that ratio, and its pictures are painted at that
// combined factor: the heroine stands her height times both tall in the grabbed window,
// and the floor's blocks meet without a seam of sky.

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "scaled_frame.h"
#include "started_game.h"
#include "ui/qt/playfield_painter.h"

namespace {

ui::DisplayOptions Window(int width, int height) {
  ui::DisplayOptions d;
  d.WindowWidth = width;
  d.WindowHeight = height;
  return d;
}

// The window as the desktop shows it, in device pixels (taken as plain pixels).
QImage Grabbed(const started_game::Game& g) {
  QImage image = g.Window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  image.setDevicePixelRatio(1);
  return image;
}

}  // namespace

class DeviceRatioTest : public QObject {
  Q_OBJECT

 private slots:
  void paintedInDevicePixels_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("factor");
    QTest::newRow("1024x768") << QSize(1024, 768) << 1.0;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.40625;
  }

  void paintedInDevicePixels() {
    QFETCH(QSize, window);
    QFETCH(double, factor);
    started_game::Game g;
    g.Display = Window(window.width(), window.height());
    QVERIFY(g.Start(1));
    const double ratio = g.Window->devicePixelRatioF();
    QCOMPARE(ratio, 2.0);
    QCOMPARE(g.Window->Factor(), factor);
    for (int i = 0; i < 5; ++i) QVERIFY(g.Tick());  // she lands on the floor

    const QImage frame = Grabbed(g);
    QCOMPARE(frame.size(), window * ratio);
    const double s = factor * ratio;
    // Every device pixel painted by the game at the combined factor, none enlarged by the
    // platform from a frame painted at the screen's factor alone.
    QImage direct(frame.size(), QImage::Format_ARGB32);
    QPainter painter(&direct);
    ui::qt::PaintPlayfield(painter, *g.Form, direct.rect(), s);
    painter.end();
    QCOMPARE(frame, direct);
    g.Brixa().Visible = false;
    const int rows = scaled_frame::ChangedRows(frame, Grabbed(g));
    g.Brixa().Visible = true;
    QVERIFY2(std::abs(rows - std::lround(141 * s)) <= 1, qPrintable(QString::number(rows)));

    int pairs = 0;
    const QString sky = scaled_frame::SkyBetweenBlocks(*g.Form, frame, s, pairs);
    QVERIFY2(sky.isEmpty(), qPrintable(sky));
    QVERIFY(pairs > 10);
  }
};

QTEST_MAIN(DeviceRatioTest)
#include "device_ratio_test.moc"
