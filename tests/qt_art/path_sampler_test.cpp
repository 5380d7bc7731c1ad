// The path sampler must give the very points QPainterPath::pointAtPercent gives, to the last
// bit: the tapered strokes of the pictures are built from them, and a point that moved by a
// rounding step could move an edge pixel of a picture.
#include <QPainterPath>
#include <QtTest>

#include "art/painters/path_sampler.h"

class PathSamplerTest : public QObject {
  Q_OBJECT

 private slots:
  void sameAsQt_data() {
    QTest::addColumn<QPainterPath>("path");
    QPainterPath curves({82, 128});  // a spline through four points, as the aliens' limbs
    curves.cubicTo({77, 131.7}, {60.3, 150}, {52, 150});
    curves.cubicTo({43.7, 150}, {32.7, 147.3}, {26, 150});
    curves.cubicTo({19.3, 147.3}, {12.7, 136.7}, {10, 134});
    QTest::newRow("curves") << curves;
    QPainterPath one({0, 0});
    one.cubicTo({10, 40}, {30, -20}, {57.3, 12.1});
    QTest::newRow("one curve") << one;
    QPainterPath lines({3, 4});
    lines.lineTo(40, 4.5);
    lines.lineTo(41, 90);
    lines.lineTo(-7.25, 13);
    QTest::newRow("lines") << lines;
    QPainterPath mixed({9, 30});
    mixed.lineTo(3, 22);
    mixed.cubicTo({1, 18}, {6, 14}, {4, 12});
    mixed.moveTo(20, 20);  // a second piece of the path, apart from the first
    mixed.lineTo(28, 31);
    QTest::newRow("lines, curves and a gap") << mixed;
    QTest::newRow("one point") << QPainterPath({5, 6});
  }

  void sameAsQt() {
    QFETCH(QPainterPath, path);
    const art::PathSampler sampler(path);
    // The places a tapered stroke asks for: its steps and a hundredth before and after each.
    for (int i = 0; i <= 64; ++i) {
      const double t = i / 64.0;
      for (double at : {t, std::min(1.0, t + 0.01), std::max(0.0, t - 0.01)}) {
        const QPointF want = path.pointAtPercent(at), got = sampler.At(at);
        QVERIFY2(got.x() == want.x() && got.y() == want.y(),
                 qPrintable(QString("at %1: %2,%3 instead of %4,%5")
                                .arg(at, 0, 'g', 17)
                                .arg(got.x(), 0, 'g', 17)
                                .arg(got.y(), 0, 'g', 17)
                                .arg(want.x(), 0, 'g', 17)
                                .arg(want.y(), 0, 'g', 17)));
      }
    }
  }
};

QTEST_MAIN(PathSamplerTest)
#include "path_sampler_test.moc"
