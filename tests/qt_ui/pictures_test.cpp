// Pictures under Qt: the see-through key colour, the game's painted pictures, and pictures
// loaded from the player's files, which may be anything at all.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <random>
#include <sys/stat.h>

#include "art/painters/painter.h"
#include "art/picture_table.h"
#include "support/bitmap_maker.h"
#include "ui/headless/headless_platform.h"
#include "ui/qt/pixels.h"
#include "ui/qt/qt_platform.h"

namespace {

constexpr QRgb kMagenta = 0xFFFF00FF;

void Put16(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}
void Put32(QByteArray& b, std::int64_t v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// The headers of an uncompressed 24-bit bitmap announcing width x height.
QByteArray BitmapHeader(std::int64_t width, std::int64_t height) {
  const std::int64_t row = (width * 3 + 3) / 4 * 4;
  QByteArray b("BM");
  Put32(b, 54 + row * height);
  Put32(b, 0);
  Put32(b, 54);  // pixels follow the headers
  Put32(b, 40);
  Put32(b, width);
  Put32(b, height);
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);  // uncompressed
  Put32(b, row * height);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  return b;
}

// A complete 3 x 2 bitmap; rows are stored bottom row first, pixels as blue, green, red.
QByteArray SmallBitmap() {
  QByteArray b = BitmapHeader(3, 2);
  const QRgb bottom[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
  const QRgb top[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), kMagenta};
  for (const QRgb* row : {bottom, top}) {
    for (int x = 0; x < 3; ++x) {
      b.append(char(qBlue(row[x])));
      b.append(char(qGreen(row[x])));
      b.append(char(qRed(row[x])));
    }
    b.append(3, '\0');  // rows are padded to four bytes
  }
  return b;
}

QByteArray RandomBytes(int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  QByteArray b;
  for (int i = 0; i < n; ++i) b.append(char(rng() & 0xFF));
  return b;
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void keyedPixmapMakesTheBottomLeftColourSeeThrough();
  void pixmapsAreMadeOncePerPicture();
  void lazyPicturesArePaintedOnFirstUseOnly();
  void aStretchedPictureIsScaledOnceAndKeyedByTheOriginal();
  void templatePictures();
  void loadPicture_data();
  void loadPicture();
  void loadPictureReadsAValidBitmap();
  void loadPictureRefusesAPipeWithoutWaiting();
  void loadPictureReadsEveryKindOfBitmapWhole();
  void loadPictureRefusesStreamsThatSkipPixels();

 private:
  QTemporaryDir dir_;
};

void PicturesTest::keyedPixmapMakesTheBottomLeftColourSeeThrough() {
  // Magenta at the bottom left and once more inside; a colour one step from magenta; and
  // a 32-bit image whose key pixel carries an alpha byte different from its twin's.
  QImage image(3, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(10, 20, 30));
  image.setPixel(1, 0, kMagenta);
  image.setPixel(2, 0, qRgb(254, 0, 255));
  image.setPixel(0, 1, kMagenta);
  image.setPixel(1, 1, qRgb(0, 0, 0));
  image.setPixel(2, 1, qRgb(255, 255, 255));
  const ui::Picture picture = ui::qt::MakePicture(image, "Test");
  QCOMPARE(picture.Width, 3);
  QCOMPARE(picture.Height, 2);

  const QImage keyed = ui::qt::PixmapFor(picture, true)->toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(qAlpha(keyed.pixel(0, 1)), 0);
  QCOMPARE(qAlpha(keyed.pixel(1, 0)), 0);
  QCOMPARE(keyed.pixel(0, 0), qRgb(10, 20, 30));
  QCOMPARE(keyed.pixel(2, 0), qRgb(254, 0, 255));
  QCOMPARE(keyed.pixel(1, 1), qRgb(0, 0, 0));
  QCOMPARE(keyed.pixel(2, 1), qRgb(255, 255, 255));

  const QImage opaque = ui::qt::PixmapFor(picture, false)->toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(opaque.pixel(0, 1), kMagenta);
  QCOMPARE(opaque.pixel(1, 0), kMagenta);

  // The key is the colour, whatever the alpha byte of an image with alpha says.
  QImage withAlpha(2, 1, QImage::Format_ARGB32);
  withAlpha.setPixel(0, 0, qRgba(1, 2, 3, 200));
  withAlpha.setPixel(1, 0, qRgba(1, 2, 3, 255));
  const QImage keyedAlpha =
      ui::qt::PixmapFor(ui::qt::MakePicture(withAlpha, "A"), true)->toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(qAlpha(keyedAlpha.pixel(0, 0)), 0);
  QCOMPARE(qAlpha(keyedAlpha.pixel(1, 0)), 0);
}

void PicturesTest::pixmapsAreMadeOncePerPicture() {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(kMagenta);
  const ui::Picture picture = ui::qt::MakePicture(image, "Test");
  const ui::Picture copy = picture;  // what a sprite holds after SetPicture
  QCOMPARE(ui::qt::PixmapFor(copy, true), ui::qt::PixmapFor(picture, true));
  QCOMPARE(ui::qt::PixmapFor(copy, false), ui::qt::PixmapFor(picture, false));
  QVERIFY(ui::qt::PixmapFor(picture, true) != ui::qt::PixmapFor(picture, false));

  // Pictures without pixels (the empty one, or one from another backend) draw nothing.
  QCOMPARE(ui::qt::PixmapFor(ui::Picture{}, false), nullptr);
  QCOMPARE(ui::qt::PixmapFor(ui::Picture{40, 40, "Stein", nullptr}, true), nullptr);
  QCOMPARE(ui::qt::PixmapFor(ui::qt::MakePicture(QImage(), "x"), true), nullptr);
}

void PicturesTest::lazyPicturesArePaintedOnFirstUseOnly() {
  int painted = 0;
  const ui::Picture picture = ui::qt::MakeLazyPicture(4, 3, "Test", [&painted] {
    ++painted;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(kMagenta);
    return image;
  });
  const ui::Picture copy = picture;  // what a sprite holds after SetPicture
  QCOMPARE(picture.Width, 4);
  QCOMPARE(picture.Height, 3);
  QCOMPARE(painted, 0);  // made and copied, never shown: never painted
  QVERIFY(ui::qt::PixmapFor(copy, false) != nullptr);
  QCOMPARE(painted, 1);
  QVERIFY(ui::qt::PixmapFor(picture, true) != nullptr);
  QCOMPARE(painted, 1);  // every copy shares the one painting
  QCOMPARE(ui::qt::PixmapFor(ui::qt::MakeLazyPicture(0, 3, "Leer", [] { return QImage(); }), false), nullptr);
}

void PicturesTest::aStretchedPictureIsScaledOnceAndKeyedByTheOriginal() {
  // The player's boss picture: a magenta left column (the key) and green elsewhere.
  QImage image(4, 2, QImage::Format_RGB32);
  image.fill(qRgb(0, 160, 0));
  image.setPixel(0, 0, kMagenta);
  image.setPixel(0, 1, kMagenta);
  ui::qt::QtPlatform platform;
  const ui::Picture stretched = platform.StretchPicture(ui::qt::MakePicture(image, "file"), 412, 211);
  QCOMPARE(stretched.Width, 412);
  QCOMPARE(stretched.Height, 211);
  QCOMPARE(stretched.Source, std::string("file"));

  // Both ways of drawing it are already at the new size: painting never scales it again.
  const QPixmap* opaque = ui::qt::PixmapFor(stretched, false);
  const QPixmap* keyed = ui::qt::PixmapFor(stretched, true);
  QVERIFY(opaque && keyed);
  QCOMPARE(opaque->size(), QSize(412, 211));
  QCOMPARE(keyed->size(), QSize(412, 211));
  QCOMPARE(ui::qt::PixmapFor(stretched, true), keyed);

  const QImage o = opaque->toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage k = keyed->toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(o.pixel(20, 100), kMagenta);
  QCOMPARE(qAlpha(k.pixel(20, 100)), 0);
  QCOMPARE(qAlpha(k.pixel(0, 210)), 0);
  QCOMPARE(k.pixel(300, 100), qRgb(0, 160, 0));

  // A picture without pixels only takes the size.
  const ui::Picture bare = platform.StretchPicture(ui::Picture{64, 32, "file", nullptr}, 412, 211);
  QCOMPARE(bare.Width, 412);
  QCOMPARE(bare.Height, 211);
  QCOMPARE(bare.Pixels, nullptr);
}

void PicturesTest::templatePictures() {
  ui::qt::QtPlatform platform;
  for (const art::PictureSize& size : art::AllPictures()) {
    if (size.Width <= 0 || size.Height <= 0) continue;
    const ui::Picture p = platform.TemplatePicture(size.Name);
    QCOMPARE(p.Source, std::string(size.Name));
    QCOMPARE(p.Width, size.Width);
    QCOMPARE(p.Height, size.Height);
    const QPixmap* opaque = ui::qt::PixmapFor(p, false);
    QVERIFY(opaque != nullptr);
    // Painted when first shown, the same pixels as painted at once.
    QCOMPARE(opaque->toImage().convertToFormat(QImage::Format_RGB32),
             art::PaintPicture(size.Name).convertToFormat(QImage::Format_RGB32));
    // Painted once: a second request shares the pixels.
    QCOMPARE(platform.TemplatePicture(size.Name).Pixels, p.Pixels);
  }
  for (std::string_view name : {art::kEmptyPictureName, std::string_view("GibtEsNicht")}) {
    const ui::Picture p = platform.TemplatePicture(name);
    QCOMPARE(p.Source, std::string(name));
    QVERIFY(p.Empty());
    QCOMPARE(p.Pixels, nullptr);
  }
}

void PicturesTest::loadPicture_data() {
  QVERIFY(dir_.isValid());
  QTest::addColumn<QString>("path");
  auto file = [this](const char* name, const QByteArray& bytes) {
    const QString path = dir_.filePath(QString::fromUtf8(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", name);
    QTest::addRow("%s", name) << path;
  };
  QTest::addRow("missing") << dir_.filePath(QStringLiteral("gibt_es_nicht.bmp"));
  QTest::addRow("folder") << dir_.path();
  file("empty.bmp", QByteArray());
  file("truncated.bmp", SmallBitmap().chopped(4));
  QByteArray halfRows = BitmapHeader(64, 64);
  halfRows.append(64 * 3 * 32, '\x7f');
  file("half_the_rows.bmp", halfRows);
  file("side_over_limit.bmp", BitmapHeader(100000, 2) + QByteArray(64, '\0'));
  file("giant_within_side_limit.bmp", BitmapHeader(16000, 16000) + QByteArray(64, '\0'));
  file("negative_width.bmp", BitmapHeader(-3, 2) + QByteArray(64, '\0'));
  file("random.bmp", RandomBytes(4096, 7));
  file("random_after_bm.bmp", QByteArray("BM") + RandomBytes(4096, 8));
  file("png_signature_only.png", QByteArray("\x89PNG\r\n\x1a\n", 8));
}

void PicturesTest::loadPicture() {
  QFETCH(QString, path);
  ui::qt::QtPlatform platform;
  QElapsedTimer clock;
  clock.start();
  QVERIFY(!platform.LoadPicture(path.toStdString()).has_value());
  QVERIFY2(clock.elapsed() < 2000, "refusing a file must not take long");
}

void PicturesTest::loadPictureReadsAValidBitmap() {
  const QString path = dir_.filePath(QStringLiteral("klein.bmp"));
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(SmallBitmap());
  f.close();
  ui::qt::QtPlatform platform;
  const auto picture = platform.LoadPicture(path.toStdString());
  QVERIFY(picture.has_value());
  QCOMPARE(picture->Width, 3);
  QCOMPARE(picture->Height, 2);
  QCOMPARE(picture->Source, std::string("file"));
  // Drawn transparent, the bottom-left colour (red) is the one that disappears.
  const QImage keyed = ui::qt::PixmapFor(*picture, true)->toImage().convertToFormat(QImage::Format_ARGB32);
  QCOMPARE(qAlpha(keyed.pixel(0, 1)), 0);
  QCOMPARE(keyed.pixel(1, 1), qRgb(0, 255, 0));
  QCOMPARE(keyed.pixel(2, 0), kMagenta);
}

// Opening a pipe for reading waits for a writer that never comes.
void PicturesTest::loadPictureRefusesAPipeWithoutWaiting() {
  const QString path = dir_.filePath(QStringLiteral("pipe.bmp"));
  QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
  ui::qt::QtPlatform platform;
  QVERIFY(!platform.LoadPicture(path.toStdString()).has_value());
}

// Every kind of bitmap (top-down ones too) loads with exactly the pixels it was made from,
// and the headless backend accepts the same files.
void PicturesTest::loadPictureReadsEveryKindOfBitmapWhole() {
  ui::qt::QtPlatform platform;
  ui::headless::HeadlessPlatform headless;
  const QString path = dir_.filePath(QStringLiteral("art.bmp"));
  for (const auto& kind : testsupport::AllBitmapKinds()) {
    const std::size_t colours = kind.Bpp == 1 ? 2 : 8;
    const auto picture = testsupport::PatternPicture(13, 5, std::span(testsupport::kEightColours, colours), 3);
    const auto bytes = testsupport::MakeBitmap(picture, kind);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    f.close();
    const auto loaded = platform.LoadPicture(path.toStdString());
    QVERIFY2(loaded.has_value(), kind.Name);
    QVERIFY2(headless.LoadPicture(path.toStdString()).has_value(), kind.Name);
    const QImage image = ui::qt::PixmapFor(*loaded, false)->toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(13, 5));
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 13; ++x)
        QVERIFY2(image.pixel(x, y) == picture.Pixels[std::size_t(y * 13 + x)], kind.Name);
  }
}

// An RLE8 stream that jumps over pixels: nothing in the file says what they look like.
void PicturesTest::loadPictureRefusesStreamsThatSkipPixels() {
  QByteArray b("BM");
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 14 + 40 + 8);
  Put32(b, 40);
  Put32(b, 4);
  Put32(b, 2);
  Put16(b, 1);
  Put16(b, 8);
  Put32(b, 1);  // RLE8
  Put32(b, 0);
  Put32(b, 2835);
  Put32(b, 2835);
  Put32(b, 2);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 0xFFFFFF);
  b.append(QByteArray::fromHex("0200" "00020200" "0201" "0000" "0001"));
  const QString path = dir_.filePath(QStringLiteral("sprung.bmp"));
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(b);
  f.close();
  ui::qt::QtPlatform platform;
  QVERIFY(!platform.LoadPicture(path.toStdString()).has_value());
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
