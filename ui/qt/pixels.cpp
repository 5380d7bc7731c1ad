#include "ui/qt/pixels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace ui::qt {

QtPixelData::QtPixelData(QImage image) : image_(std::move(image)) {}

QtPixelData::QtPixelData(std::function<QImage()> paint, std::function<QImage(double)> paintAt)
    : paint_(std::move(paint)), paintAt_(std::move(paintAt)), smooth_(false) {}

QtPixelData::QtPixelData(QImage image, QImage keyed, QImage source)
    : image_(std::move(image)), keyedImage_(std::move(keyed)), source_(std::move(source)) {}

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

QSize ScaledSize(QSize size, double factor) {
  const auto side = [factor](int n) { return std::max(1, static_cast<int>(std::ceil(n * factor - 1e-9))); };
  return QSize(side(size.width()), side(size.height()));
}

QImage SharpScaled(const QImage& image, QSize size) {
  if (image.isNull() || size.isEmpty()) return {};
  const int whole = std::max(1, static_cast<int>(std::ceil(std::max(
                                    double(size.width()) / image.width(), double(size.height()) / image.height()))));
  const QImage squares = image.scaled(image.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return squares.size() == size ? squares
                                : squares.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const QPixmap& QtPixelData::Scaled(double factor, bool keyed) const {
  auto& [opaque, seeThrough] = scaled_.try_emplace(factor).first->second;
  QPixmap& wanted = keyed ? seeThrough : opaque;
  if (!wanted.isNull() || Image().isNull()) return wanted;
  const QSize size = ScaledSize(image_.size(), factor);
  if (smooth_) {
    // A player's picture: smooth from what it was made of, the key taken out first (see
    // MakeStretchedPicture).
    const QImage& original = source_.isNull() ? image_ : source_;
    const QImage from = keyed ? KeyedImage(original) : original;
    wanted = QPixmap::fromImage(from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return wanted;
  }
  QImage painted = paintAt_ ? paintAt_(factor) : QImage();
  if (painted.size() != size) painted = QImage();
  if (!painted.isNull()) {
    // Painted at that size: its edges are as hard as the original's.
    wanted = QPixmap::fromImage(keyed ? KeyedImage(painted) : painted);
  } else {
    // Premultiplied before the smoothing step, so see-through pixels do not bleed their
    // key colour into the edge.
    wanted = QPixmap::fromImage(SharpScaled(keyed ? KeyedImage(image_) : image_, size));
  }
  return wanted;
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
  return MakeLazyPicture(width, height, std::move(source), std::move(paint), {});
}

Picture MakeLazyPicture(int width, int height, std::string source, std::function<QImage()> paint,
                        std::function<QImage(double)> paintAt) {
  Picture p;
  p.Source = std::move(source);
  if (width <= 0 || height <= 0) return p;
  p.Width = width;
  p.Height = height;
  p.Pixels = std::make_shared<const QtPixelData>(std::move(paint), std::move(paintAt));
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
  p.Pixels = std::make_shared<const QtPixelData>(std::move(opaque), std::move(keyed), image);
  return p;
}

const QPixmap* PixmapFor(const Picture& picture, bool transparent, double factor) {
  const auto* data = dynamic_cast<const QtPixelData*>(picture.Pixels.get());
  if (!data || data->Image().isNull()) return nullptr;
  if (factor > 1) return &data->Scaled(factor, transparent);
  return transparent ? &data->Keyed() : &data->Opaque();
}

}  // namespace ui::qt
