#include "ui/qt/pixels.h"

#include <memory>
#include <utility>

namespace ui::qt {

QtPixelData::QtPixelData(QImage image) : image_(std::move(image)) {}

QtPixelData::QtPixelData(std::function<QImage()> paint) : paint_(std::move(paint)) {}

QtPixelData::QtPixelData(QImage image, QImage keyed)
    : image_(std::move(image)), keyedImage_(std::move(keyed)) {}

const QImage& QtPixelData::Image() const {
  if (paint_) {
    image_ = paint_();
    paint_ = nullptr;
  }
  return image_;
}

QImage KeyedImage(const QImage& image) {
  QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
  // The key is a colour, so only red, green and blue count: a bitmap's unused alpha byte
  // must not make two pixels of the same colour differ.
  const QRgb key = keyed.pixel(0, keyed.height() - 1) & RGB_MASK;
  for (int y = 0, rows = keyed.height(); y < rows; ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0, columns = keyed.width(); x < columns; ++x)
      if ((line[x] & RGB_MASK) == key) line[x] = 0;
  }
  return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Both pixmaps are made on first use, not in the constructor: pictures are made long before
// they are drawn (and also where no screen exists), and most are only ever drawn one way.
const QPixmap& QtPixelData::Opaque() const {
  if (opaque_.isNull() && !Image().isNull()) opaque_ = QPixmap::fromImage(image_);
  return opaque_;
}

const QPixmap& QtPixelData::Keyed() const {
  if (keyed_.isNull() && !Image().isNull())
    keyed_ = QPixmap::fromImage(keyedImage_.isNull() ? KeyedImage(image_) : keyedImage_);
  return keyed_;
}

Picture MakePicture(QImage image, std::string source) {
  Picture p;
  p.Source = std::move(source);
  if (image.isNull()) return p;
  p.Width = image.width();
  p.Height = image.height();
  p.Pixels = std::make_shared<const QtPixelData>(std::move(image));
  return p;
}

Picture MakeLazyPicture(int width, int height, std::string source, std::function<QImage()> paint) {
  Picture p;
  p.Source = std::move(source);
  if (width <= 0 || height <= 0) return p;
  p.Width = width;
  p.Height = height;
  p.Pixels = std::make_shared<const QtPixelData>(std::move(paint));
  return p;
}

Picture MakeStretchedPicture(const QImage& image, int width, int height, std::string source) {
  Picture p;
  p.Source = std::move(source);
  if (image.isNull() || width <= 0 || height <= 0) return p;
  const QSize size(width, height);
  QImage opaque = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Premultiplied, so the see-through pixels do not bleed their colour into the edge.
  QImage keyed = KeyedImage(image).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  p.Width = width;
  p.Height = height;
  p.Pixels = std::make_shared<const QtPixelData>(std::move(opaque), std::move(keyed));
  return p;
}

const QPixmap* PixmapFor(const Picture& picture, bool transparent) {
  const auto* data = dynamic_cast<const QtPixelData*>(picture.Pixels.get());
  if (!data || data->Image().isNull()) return nullptr;
  return transparent ? &data->Keyed() : &data->Opaque();
}

}  // namespace ui::qt
