// The painted pictures: each picture of the table comes out at exactly its size and carries
// real artwork; the sprites that show their picture opaque get no key-coloured pixel, the
// see-through ones keep the key colour in their bottom-left pixel (the pixel that names the
// see-through colour); left and right pictures really face different ways, and animation
// frames really differ.
#include <QImage>
#include <QSet>
#include <QtTest>
#include <array>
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
};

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
