#pragma once
// Shared tools of the world painters (terrain, weapons, aliens, the saucer, the devices).
//
// Most pictures are drawn antialiased on a transparent layer and then stamped onto the key
// colour with a hard edge: a pixel is either fully artwork or fully see-through, so no pink
// fringe of blended key colour ever reaches the screen. Designs are drawn facing right; the
// facing helpers mirror or turn them for the left- and up-facing pictures.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace art::world {

// The families of world pictures; each returns false for a name it does not paint.
bool PaintTerrainPicture(std::string_view name, QImage& image);
bool PaintWeaponPicture(std::string_view name, QImage& image);
bool PaintAlienPicture(std::string_view name, QImage& image);
bool PaintBossPicture(std::string_view name, QImage& image);
bool PaintDevicePicture(std::string_view name, QImage& image);

// The sky behind every sprite of the playfield.
inline const QColor kSky(0, 0, 128);

// ---- the factor -----------------------------------------------------------------------
// A picture is designed at its own size and may be painted larger, for a larger screen.
// Painters work in design pixels: vector parts through a painter scaled by the factor,
// pixel fields by sampling each canvas pixel's centre in design pixels. At factor 1 every
// canvas pixel is exactly its design pixel, so the picture at its own size never changes.

// Set for the length of one picture by PaintWorldPicture.
void SetCanvas(QSize design, double factor);
double Factor();     // canvas pixels per design pixel
QSize DesignSize();  // the picture's own size, in design pixels
// The picture's extent on the canvas: its own size times the factor (not rounded).
QSizeF Span();
// The canvas size that holds a design of `design` pixels (each side rounded up).
QSize CanvasSize(QSizeF design);
// The design coordinate of a canvas pixel's centre, counted like a design pixel's index
// (pixel n of the picture at its own size is n).
double DesignAt(int canvasPixel);
// The design pixel a canvas pixel lies in, clamped to 0..cells-1 (the last canvas pixel of
// a rounded-up side may reach past the design).
int DesignCell(int canvasPixel, int cells);
// The canvas pixels [first, last) that lie in design pixel `cell`.
std::pair<int, int> CanvasPixels(int cell);
// Scales a painter on a canvas so that it draws in design pixels.
void ToDesign(QPainter& p);

// ---- layers ---------------------------------------------------------------------------

// A fully transparent ARGB layer.
QImage NewLayer(QSize size);

// Writes the layer onto the picture: pixels covered at least `minAlpha` become opaque
// artwork, all others the key colour. The bottom-left pixel is always left key-coloured,
// because that pixel names the see-through colour.
void StampSeeThrough(const QImage& layer, QImage& image, int minAlpha = 110);

// Puts a rim of `colour` one design pixel wide (rounded to whole canvas pixels) around the
// covered part of a layer (sprites read better against the dark sky with a dark rim).
void AddRim(QImage& layer, QColor colour, int minAlpha = 110);

// ---- facing ---------------------------------------------------------------------------

enum class Facing {
  Right,       // as designed
  Left,        // mirrored
  Up,          // turned a quarter anticlockwise: the design's right end points up
  UpMirrored,  // turned up, then mirrored
};

// Maps a right-facing design of size `design` onto a target of size `target`.
QTransform FacingTransform(QSizeF design, QSizeF target, Facing facing);

// A layer of `target` size with the right-facing design drawn by `draw` (in design
// coordinates) facing `facing`; the design is stretched to fill the picture's span.
QImage DrawFacing(QSize target, QSizeF design, Facing facing,
                  const std::function<void(QPainter&)>& draw);

// The same for a design of `design` pixels that is already a layer painted at the factor
// (CanvasSize(design) pixels).
QImage PlaceFacing(QSize target, const QImage& layer, QSizeF design, Facing facing);

// Paints a see-through picture whose design faces right. The most common use.
void PaintFacing(QImage& image, QSizeF design, Facing facing,
                 const std::function<void(QPainter&)>& draw, QColor rim = QColor());

// ---- colours and noise ----------------------------------------------------------------

QColor Shade(QColor c, double factor);  // factor > 1 lighter, < 1 darker
QColor Mix(QColor a, QColor b, double t);

double Hash(int x, int y, int seed);                        // 0..1, white noise
// Smooth value noise, 0..1. With `period` > 0 it repeats every `period` lattice cells along
// x, so a texture can tile side by side.
double Noise(double x, double y, int seed, int period = 0);
// Layered noise, 0..1 (each octave doubles the frequency and the period).
double Fbm(double x, double y, int seed, int octaves = 4, int period = 0);

// A colour ramp over 0..1: `stops` ascend in position.
using RampStops = std::initializer_list<std::pair<double, QColor>>;
QColor RampColour(RampStops stops, double v);

// Fills `layer` (painted at the factor) from a field: value(x, y) in 0..1 at each canvas
// pixel's centre in design coordinates (see DesignAt); below `cut` the pixel stays clear.
void PaintField(QImage& layer, RampStops stops, double cut,
                const std::function<double(double, double)>& value);

// ---- drawing --------------------------------------------------------------------------

// Antialiased painter on a layer.
void Smooth(QPainter& p);

// A filled shape lit from its upper left (a radial gradient from a lighter to a darker shade
// of `base`), with an optional rim.
void Body(QPainter& p, const QPainterPath& shape, QColor base, QColor rim = QColor(),
          double rimWidth = 1.5);

// The outline of a limb along `spine` whose width runs from `w0` to `w1`, with round ends.
QPainterPath Tapered(const QPainterPath& spine, double w0, double w1, int steps = 32);

// A path of straight segments through the given points, closed unless told otherwise.
QPainterPath Poly(std::initializer_list<QPointF> points, bool closed = true);
// An open smooth curve through the given points.
QPainterPath Curve(std::initializer_list<QPointF> points);

// An ellipse path turned by `degrees` around its centre.
QPainterPath Ellipse(QPointF centre, double rx, double ry, double degrees = 0);

}  // namespace art::world
