// The painted pictures: each picture of the table comes out at exactly its size and carries
// real artwork; the sprites that show their picture opaque get no key-coloured pixel, the
// see-through ones keep the key colour in their bottom-left pixel (the pixel that names the
// see-through colour); left and right pictures really face different ways, and animation
// frames really differ.
#include <QCryptographicHash>
#include <QImage>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "art/painters/painter.h"
#include "art/picture_table.h"

namespace {

// The pictures whose sprites draw them opaque: blocks, deadly tiles, the liquid surfaces,
// the energy bar and the fuse cord. Every other picture is shown see-through.
constexpr std::array<std::string_view, 14> kOpaque = {
    "GrauerBlock",     "RoterBlock",         "GelbGrunerBlock", "GrunerBlock",
    "BlauerBlock",     "GelberBlock",        "FeuerVorschau",   "SteinWasser",
    "HalbWasserBild1", "HalbWasserBild2",    "HalbSaureBild1",  "HalbSaureBild2",
    "BrixaEnergiebalken", "Zundschnur"};

bool IsOpaque(std::string_view name) {
  for (std::string_view n : kOpaque)
    if (n == name) return true;
  return false;
}

QRgb Rgb(QRgb c) { return c & 0x00FFFFFF; }
const QRgb kKey = Rgb(art::kKeyColour);

int KeyPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Rgb(image.pixel(x, y)) == kKey) ++n;
  return n;
}

QSet<QRgb> Colours(const QImage& image) {
  QSet<QRgb> set;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) set.insert(Rgb(image.pixel(x, y)));
  return set;
}

QByteArray Name(std::string_view name) { return QByteArray(name.data(), qsizetype(name.size())); }

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPicture_data();
  void everyPicture();
  void opaquePicturesHaveNoKeyColour_data();
  void opaquePicturesHaveNoKeyColour();
  void leftAndRightPicturesDiffer_data();
  void leftAndRightPicturesDiffer();
  void animationFramesDiffer();
  void paintingIsRepeatable();
  void unknownNamesGiveNoPicture();
  void ownSizeUnchanged();
  void paintedAtAFactor_data();
  void paintedAtAFactor();
  void everyPicturePaintedAtEveryFactor();
  void tilesWrapAtEveryFactor_data();
  void tilesWrapAtEveryFactor();
};

// Every picture at its own size, as the game showed it before pictures could be painted at
// other factors: a picture that changes here changes every frame of the game.
void PicturesTest::ownSizeUnchanged() {
  QCryptographicHash all(QCryptographicHash::Sha256);
  for (const art::PictureSize& p : art::AllPictures()) {
    const QImage image = art::PaintPicture(p.Name).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      all.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
  }
  QCOMPARE(all.result().toHex(),
           QByteArray("57d1469c484b8ee6ac16171b28e86aa14e46b89530e231e72d2fb0313cf571ed"));
}

// The factors of a 1920 x 1080 and a 3840 x 2160 screen, and a whole one.
constexpr double kFactors[] = {1.40625, 2.8125, 2};

void PicturesTest::paintedAtAFactor_data() {
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<double>("factor");
  for (const art::PictureSize& p : art::AllPictures())
    for (double f : kFactors) QTest::addRow("%s x%g", Name(p.Name).constData(), f) << Name(p.Name) << f;
}

// A picture painted larger is the same picture: its size rounded up from the factor, its
// see-through shape where the original's is (each original pixel against most of the larger
// picture's pixels in it; only the edges may differ), the key colour still in its bottom-left
// pixel (an opaque picture: no key colour anywhere, not even in the rounded-up last column
// and row), and the same colours in the same places (the mean over 4 x 4 blocks of original
// pixels).
void PicturesTest::paintedAtAFactor() {
  QFETCH(QByteArray, name);
  QFETCH(double, factor);
  const std::string_view n(name.constData(), size_t(name.size()));
  const QImage large = art::PaintPicture(n, factor);
  QVERIFY(!large.isNull());
  const QImage own = art::PaintPicture(n);
  QCOMPARE(large.width(), int(std::ceil(own.width() * factor)));
  QCOMPARE(large.height(), int(std::ceil(own.height() * factor)));
  if (IsOpaque(n))
    QCOMPARE(KeyPixels(large), 0);
  else
    QCOMPARE(Rgb(large.pixel(0, large.height() - 1)), Rgb(own.pixel(0, own.height() - 1)));
  // The larger pixels whose centres lie in original pixel n: [ceil(n f - 1/2), ceil((n + 1) f - 1/2)).
  const auto first = [factor](int n) { return int(std::ceil(n * factor - 0.5)); };
  int agree = 0;
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x) {
      int seeThrough = 0, all = 0;
      for (int ly = first(y); ly < std::min(large.height(), first(y + 1)); ++ly)
        for (int lx = first(x); lx < std::min(large.width(), first(x + 1)); ++lx) {
          seeThrough += Rgb(large.pixel(lx, ly)) == kKey;
          ++all;
        }
      // half and half is an edge that may go either way
      agree += Rgb(own.pixel(x, y)) == kKey ? 2 * seeThrough >= all : 2 * seeThrough <= all;
    }
  QVERIFY2(agree >= 0.9 * own.width() * own.height(), "the see-through shape differs");
  const QImage back = large.scaled(own.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double difference = 0;
  int blocks = 0;
  for (int by = 0; by + 4 <= own.height(); by += 4)
    for (int bx = 0; bx + 4 <= own.width(); bx += 4) {
      double a = 0, b = 0;
      for (int y = by; y < by + 4; ++y)
        for (int x = bx; x < bx + 4; ++x) {
          a += qGray(own.pixel(x, y));
          b += qGray(back.pixel(x, y));
        }
      difference += std::abs(a - b) / 16;
      ++blocks;
    }
  if (blocks > 0) QVERIFY2(difference / blocks < 24, "the colours differ");
}

// Every picture is painted at the screen's factor, also at factors between the usual ones (a
// window) and above them, never left to the window to enlarge; painting it twice gives the
// same pixels (the window paints each picture once per factor and shares it).
void PicturesTest::everyPicturePaintedAtEveryFactor() {
  for (const art::PictureSize& p : art::AllPictures())
    for (double f : {1.171875, 1.40625, 2.0, 2.8125, 3.5}) {
      const QImage large = art::PaintPicture(p.Name, f);
      const std::string what = std::string(p.Name) + " x" + std::to_string(f);
      QVERIFY2(!large.isNull(), what.c_str());
      QVERIFY2(large.size() == QSize(int(std::ceil(p.Width * f)), int(std::ceil(p.Height * f))), what.c_str());
      if (f == 2.0) QVERIFY2(large == art::PaintPicture(p.Name, f), what.c_str());
    }
  QVERIFY(art::PaintPicture(art::kEmptyPictureName, 2).isNull());
}

void PicturesTest::tilesWrapAtEveryFactor_data() {
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<double>("factor");
  for (const char* name : {"GrauerBlock", "BlauerBlock", "SteinWasser", "FeuerVorschau", "HalbWasserBild1",
                           "HalbWasserBild2", "HalbSaureBild1", "HalbSaureBild2"})
    for (double f : kFactors) QTest::addRow("%s x%g", name, f) << QByteArray(name) << f;
}

// Tiles laid side by side: a tile's last column meets the next tile's first. Placed by its
// rounded edges, a tile at a factor shows its picture cut one column short or whole, so
// both of those last columns must meet the first column as well as the picture at its own
// size does (the mean step in grey across the joint; a larger picture's steps between
// neighbours are only smaller).
void PicturesTest::tilesWrapAtEveryFactor() {
  QFETCH(QByteArray, name);
  QFETCH(double, factor);
  const std::string_view n(name.constData(), size_t(name.size()));
  const auto joint = [](const QImage& image, int last) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) sum += std::abs(qGray(image.pixel(last, y)) - qGray(image.pixel(0, y)));
    return sum / image.height();
  };
  const QImage own = art::PaintPicture(n);
  const QImage large = art::PaintPicture(n, factor);
  const double allowed = joint(own, own.width() - 1) + 4;
  const int shown = int(std::floor(own.width() * factor));  // the narrower of the two places
  for (int last : {shown - 1, large.width() - 1})
    QVERIFY2(joint(large, last) <= allowed,
             qPrintable(QString("joint at column %1: %2, at its own size %3").arg(last).arg(joint(large, last)).arg(allowed - 4)));
}

void PicturesTest::everyPicture_data() {
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  for (const art::PictureSize& p : art::AllPictures())
    QTest::newRow(Name(p.Name).constData()) << Name(p.Name) << p.Width << p.Height;
}

void PicturesTest::everyPicture() {
  QFETCH(QByteArray, name);
  QFETCH(int, width);
  QFETCH(int, height);
  const std::string_view n(name.constData(), size_t(name.size()));
  const QImage image = art::PaintPicture(n);
  QVERIFY(!image.isNull());
  QCOMPARE(image.width(), width);
  QCOMPARE(image.height(), height);

  const int keyPixels = KeyPixels(image);
  QVERIFY2(keyPixels < width * height, "the picture is nothing but key colour");
  if (n != "ImageBeam")  // a one-row beam slice may be simple
    QVERIFY2(Colours(image).size() >= 3, "the picture is (nearly) one flat colour");
  // The saucers are keyed by the sky's colour, so that an opaque boss still looks right.
  const bool saucer = n == "ImageUfoRechts" || n == "ImageUfoLinks";
  const QRgb key = saucer ? Rgb(art::kSaucerKeyColour) : kKey;
  if (!IsOpaque(n)) {
    QVERIFY2(Rgb(image.pixel(0, height - 1)) == key,
             "a see-through picture must keep the key colour in its bottom-left pixel");
  }
}

void PicturesTest::opaquePicturesHaveNoKeyColour_data() {
  QTest::addColumn<QByteArray>("name");
  for (std::string_view n : kOpaque) QTest::newRow(Name(n).constData()) << Name(n);
}

void PicturesTest::opaquePicturesHaveNoKeyColour() {
  QFETCH(QByteArray, name);
  const QImage image = art::PaintPicture(std::string_view(name.constData(), size_t(name.size())));
  QVERIFY(!image.isNull());
  QCOMPARE(KeyPixels(image), 0);
}

void PicturesTest::leftAndRightPicturesDiffer_data() {
  QTest::addColumn<QByteArray>("right");
  QTest::addColumn<QByteArray>("left");
  // every right-facing picture that has a left-facing twin of the same size
  for (const art::PictureSize& p : art::AllPictures()) {
    std::string right(p.Name);
    const auto at = right.find("Rechts");
    if (at == std::string::npos) continue;
    std::string left = right;
    left.replace(at, 6, "Links");
    const art::PictureSize* twin = art::FindPictureSize(left);
    if (!twin || twin->Width != p.Width || twin->Height != p.Height) continue;
    QTest::newRow(right.c_str()) << QByteArray(right.c_str()) << QByteArray(left.c_str());
  }
  // the flames pointing up, to either side
  QTest::newRow("ImageFlammeOR") << QByteArray("ImageFlammeOR") << QByteArray("ImageFlammeOL");
  QTest::newRow("ImageFlammeR") << QByteArray("ImageFlammeR") << QByteArray("ImageFlammeL");
}

void PicturesTest::leftAndRightPicturesDiffer() {
  QFETCH(QByteArray, right);
  QFETCH(QByteArray, left);
  const QImage r = art::PaintPicture(std::string_view(right.constData(), size_t(right.size())));
  const QImage l = art::PaintPicture(std::string_view(left.constData(), size_t(left.size())));
  QVERIFY(!r.isNull() && !l.isNull());
  QVERIFY2(r != l, "the left and right pictures are the same");
}

void PicturesTest::animationFramesDiffer() {
  const std::array<std::array<std::string_view, 2>, 5> pairs = {{
      {"HalbWasserBild1", "HalbWasserBild2"},
      {"HalbSaureBild1", "HalbSaureBild2"},
      {"HalbFeuerBild1", "HalbFeuerBild2"},
      {"HalbFeuerBild2", "HalbFeuerBild3"},
      {"HalbFeuerBild1", "HalbFeuerBild3"},
  }};
  for (const auto& [a, b] : pairs)
    QVERIFY2(art::PaintPicture(a) != art::PaintPicture(b),
             (std::string(a) + " and " + std::string(b) + " are the same frame").c_str());
}

void PicturesTest::paintingIsRepeatable() {
  for (const art::PictureSize& p : art::AllPictures())
    QVERIFY2(art::PaintPicture(p.Name) == art::PaintPicture(p.Name),
             (std::string(p.Name) + " comes out differently each time").c_str());
}

void PicturesTest::unknownNamesGiveNoPicture() {
  QVERIFY(art::PaintPicture("GibtEsNicht").isNull());
  QVERIFY(art::PaintPicture(art::kEmptyPictureName).isNull());
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
