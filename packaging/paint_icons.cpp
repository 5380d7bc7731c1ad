// brixa-icons: paints the desktop icons of the game and the savegame editor from the game's
// own pictures, at every size of the hicolor theme, when the programs are built.
//
//   brixa-icons OUTPUT_DIR GAME_ID EDITOR_ID   OUTPUT_DIR/hicolor/NxN/apps/ID.png
//   brixa-icons --sheet FILE                   both icon sets side by side on one picture

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>

#include "art/painters/painter.h"

namespace {

constexpr std::array kSizes{16, 32, 48, 64, 128, 256};

// One of the game's pictures with its see-through colour (the bottom-left pixel, as on a
// transparent sprite) turned into alpha.
QImage Keyed(const char* name) {
  QImage image = art::PaintPicture(name).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) return image;
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key) line[x] = 0;
  }
  return image;
}

// The heroine as she stands facing right with the pistol: the pistol sits where the game puts
// its overlay, 35 pixels right of her left edge and 18 below her top.
QImage Heroine() {
  const QImage body = Keyed("BrixaRechts");
  const QImage pistol = Keyed("PistoleRechts");
  QImage figure(35 + pistol.width(), body.height(), QImage::Format_ARGB32_Premultiplied);
  figure.fill(Qt::transparent);
  QPainter p(&figure);
  p.drawImage(0, 0, body);
  p.drawImage(35, 18, pistol);
  return figure;
}

// The part of the figure an icon of this size shows: small icons show her from the hips up
// with the hand and the pistol's grip, where a whole 141-pixel figure would be a few lines.
QRect FigurePart(const QImage& figure, int size) {
  return size <= 32 ? QRect(0, 0, 80, 66) : figure.rect();
}

// The rounded navy tile of the game's window; `size` is the icon's edge.
void PaintTile(QPainter& p, int size, QRectF& inner) {
  const qreal margin = size >= 48 ? size / 16.0 : 0.5;
  inner = QRectF(margin, margin, size - 2 * margin, size - 2 * margin);
  QLinearGradient sky(inner.topLeft(), inner.bottomLeft());
  sky.setColorAt(0, QColor(24, 40, 190));
  sky.setColorAt(1, QColor(0, 0, 128));
  QPainterPath tile;
  tile.addRoundedRect(inner, size / 7.0, size / 7.0);
  p.fillPath(tile, sky);
  p.setClipPath(tile);
}

// An icon of the given size: the navy tile, and on it what `content` paints inside `inner`.
QImage Icon(int size, void (*content)(QPainter& p, int size, const QRectF& inner)) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  QRectF inner;
  PaintTile(p, size, inner);
  content(p, size, inner);
  p.end();
  return icon;
}

// The game's icon: the heroine on a row of grey blocks, against the navy of the playfield.
void PaintGameIcon(QPainter& p, int size, const QRectF& inner) {
  const QImage figure = Heroine();
  const QRect part = FigurePart(figure, size);
  const bool small = size <= 32;
  const qreal ground = small ? inner.bottom() : inner.bottom() - inner.height() * 0.16;
  if (!small) {
    const QImage block = Keyed("GrauerBlock");
    const qreal edge = inner.height() * 0.16;
    for (qreal x = inner.left() - edge / 3; x < inner.right(); x += edge)
      p.drawImage(QRectF(x, ground, edge, edge), block);
  }
  const qreal scale = small ? std::min(inner.width() / part.width(), inner.height() / part.height())
                            : (ground - inner.top() - size / 16.0) / part.height();
  const QSizeF drawn(part.width() * scale, part.height() * scale);
  const qreal left = small ? inner.center().x() - drawn.width() / 2 : inner.center().x() - drawn.width() * 0.42;
  const QRectF target(left, ground - drawn.height(), drawn.width(), drawn.height());
  p.drawImage(target, figure, part);
}

// The editor's icon: a floppy disk in the navy tile, its label showing the heroine's head.
void PaintEditorIcon(QPainter& p, int size, const QRectF& inner) {
  const qreal s = inner.width();
  const QRectF disk(inner.left() + s * 0.14, inner.top() + s * 0.14, s * 0.72, s * 0.72);
  QPainterPath body;
  body.moveTo(disk.topLeft());
  body.lineTo(disk.right() - s * 0.1, disk.top());
  body.lineTo(disk.right(), disk.top() + s * 0.1);
  body.lineTo(disk.bottomRight());
  body.lineTo(disk.bottomLeft());
  body.closeSubpath();
  p.fillPath(body, QColor(40, 44, 52));
  // The metal shutter at the top, with its window.
  const QRectF shutter(disk.left() + s * 0.18, disk.top(), s * 0.36, s * 0.24);
  p.fillRect(shutter, QColor(196, 200, 208));
  p.fillRect(QRectF(shutter.left() + s * 0.22, shutter.top() + s * 0.04, s * 0.08, s * 0.16), QColor(40, 44, 52));
  // The label, and the heroine's head on it.
  const QRectF label(disk.left() + s * 0.08, disk.top() + s * 0.34, s * 0.56, s * 0.34);
  p.fillRect(label, QColor(244, 240, 226));
  if (size >= 32) {
    const QImage figure = Heroine();
    const QRect head(0, 0, 34, 30);
    const qreal scale = label.height() * 0.9 / head.height();
    const QSizeF drawn(head.width() * scale, head.height() * scale);
    p.drawImage(QRectF(label.center().x() - drawn.width() / 2, label.bottom() - drawn.height(), drawn.width(),
                       drawn.height()),
                figure, head);
  }
}

QImage GameIcon(int size) { return Icon(size, PaintGameIcon); }
QImage EditorIcon(int size) { return Icon(size, PaintEditorIcon); }

bool WriteIcons(const QString& out, const QString& gameId, const QString& editorId) {
  for (int size : kSizes) {
    const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps/").arg(out).arg(size);
    if (!QDir().mkpath(folder)) return false;
    if (!GameIcon(size).save(folder + gameId + QStringLiteral(".png"))) return false;
    if (!EditorIcon(size).save(folder + editorId + QStringLiteral(".png"))) return false;
  }
  return true;
}

// Both sets at their real sizes, on a light and on a dark strip, with the sizes written below.
bool WriteSheet(const QString& file) {
  constexpr int kGap = 24, kLabel = 22, kRow = 256 + kLabel + 2 * kGap;
  int width = kGap;
  for (int size : kSizes) width += size + kGap;
  QImage sheet(width, 4 * kRow, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&sheet);
  p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  const std::array<QColor, 2> backgrounds{QColor(242, 242, 242), QColor(48, 48, 48)};
  for (int row = 0; row < 4; ++row) {
    const QColor back = backgrounds[static_cast<std::size_t>(row % 2)];
    p.fillRect(0, row * kRow, width, kRow, back);
    p.setPen(row % 2 ? Qt::white : Qt::black);
    int x = kGap;
    for (int size : kSizes) {
      const int bottom = row * kRow + kGap + 256;
      p.drawImage(x, bottom - size, row < 2 ? GameIcon(size) : EditorIcon(size));
      p.drawText(QRect(x - kGap / 2, bottom + 4, size + kGap, kLabel), Qt::AlignHCenter | Qt::AlignTop,
                 QString::number(size));
      x += size + kGap;
    }
  }
  p.end();
  return sheet.save(file);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // pictures only, never a window
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  bool ok = false;
  if (args.size() == 3 && args[1] == QStringLiteral("--sheet"))
    ok = WriteSheet(args[2]);
  else if (args.size() == 4)
    ok = WriteIcons(args[1], args[2], args[3]);
  else {
    std::fprintf(stderr, "usage: brixa-icons OUTPUT_DIR GAME_ID EDITOR_ID | --sheet FILE\n");
    return 2;
  }
  if (!ok) std::fprintf(stderr, "brixa-icons: could not write the pictures\n");
  return ok ? 0 : 1;
}
