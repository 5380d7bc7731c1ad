#pragma once
// The game window's playfield under Qt. Its sprites are not widgets: one paint pass draws
// the window colour and then every visible control in the form's control order, so a later
// control covers an earlier one. Control positions are window coordinates and already
// include the scroll position, so nothing here knows about scrolling.

#include <QPainter>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/qt/motion.h"

namespace ui::qt {

// Paints `form` onto the painter's whole device:
//  - the device is filled with the form's Colour (the sky);
//  - a sprite draws its picture at (Left, Top): unscaled and clipped to Width x Height, or
//    scaled to Width x Height when Stretch is set; an empty picture draws nothing;
//  - a label draws its caption in its font with a thin halo, so that dark text stays
//    readable on the dark sky;
//  - panels and every other kind draw nothing.
// Pictures are already converted for drawing (see pixels.h); each label's caption is painted
// with its halo once and kept, so a frame whose captions did not change allocates nothing.
void PaintPlayfield(QPainter& painter, const ui::Form& form);

// The same, but only what lies in `area` of the device: the sky there and the controls that
// reach into it (the painter should be clipped to `area`). With a `factor` above 1 the
// form's logical pixels are drawn that many device pixels large: each edge of a sprite at
// its rounded place (display_scale.h), its picture made at that factor, the captions in a
// font of that factor; `area` is then in device pixels.
void PaintPlayfield(QPainter& painter, const ui::Form& form, const QRect& area, double factor = 1);

// The same between two ticks: each sprite that glides is drawn at its place at `progress`.
void PaintPlayfield(QPainter& painter, const ui::Form& form, const QRect& area, double factor,
                    const Motion& motion, double progress);

// The window rectangle a visible label paints: its background, if not transparent, and its
// caption with the halo (empty when it paints nothing). At a factor above 1: the logical
// rectangle whose device pixels cover what it paints at that factor.
QRect LabelArea(const ui::Label& label, double factor = 1);

// The font a label of the playfield is drawn in (pixel height and weight of `font`, times
// `factor`).
QFont PlayfieldFont(const ui::Font& font, double factor = 1);

}  // namespace ui::qt
