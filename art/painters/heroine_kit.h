#pragma once
// The small drawing kit shared by the heroine's painters (heroine_kit.cpp, heroine_figure.cpp,
// heroine_items.cpp).

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <functional>
#include <string_view>

namespace art::heroine {

// --- the kit, used by heroine_figure.cpp and heroine_items.cpp -----------------------------------

// Paints one part: `paint` draws it (filled shapes, no pen needed) in the coordinates that
// `place` maps onto the canvas. The part's edge is hardened, `rimWidth` rings of `rim` are laid
// around it (0: none), and the result covers whatever the canvas shows there.
void AddPart(QImage& canvas, const QTransform& place, const std::function<void(QPainter&)>& paint,
             QRgb rim, int rimWidth);

// Paints shading or details, blended smooth, onto the pixels the canvas already covers.
void AddShade(QImage& canvas, const QTransform& place, const std::function<void(QPainter&)>& paint);

// Makes the canvas see-through wherever `cover`, laid with its top-left corner at `coverAt`
// in canvas pixels, is not see-through (the thing carried passes behind her).
void EraseUnder(QImage& canvas, const QImage& cover, QPoint coverAt);

// A fresh, fully transparent canvas for a picture of width x height design pixels (times
// the factor painted at).
QImage NewCanvas(int width, int height);

// Canvas pixels per design pixel of the picture being painted: 1 for the picture at its own
// size, more for a larger screen. Parts, rims and dots follow it, so a picture painted at a
// factor is as crisp as at its own size.
double Factor();
// Design pixels as canvas pixels, rounded.
int Scaled(double design);

// The canvas in design pixels.
QRectF DesignRect(const QImage& canvas);

// --- the two painters of the other files ---------------------------------------------------------

bool PaintFigurePicture(std::string_view name, QImage& canvas);  // heroine_figure.cpp
bool PaintItemPicture(std::string_view name, QImage& canvas);    // heroine_items.cpp

// --- the weapons, drawn by heroine_items.cpp ----------------------------------------------
// Weapons are numbered like the selected item: 1 pistol, 2 silenced uzi, 3 rifle,
// 4 flamethrower, 5 rocket launcher.
QRectF WeaponBounds(int weapon);
QPointF WeaponMuzzle(int weapon);    // the middle of the opening the shot leaves from
QPointF WeaponGrip(int weapon);      // where the trigger hand holds it
QPointF WeaponForeGrip(int weapon);  // where a supporting hand holds it
void DrawWeapon(QImage& canvas, int weapon, const QTransform& place, int rimWidth);

}  // namespace art::heroine
