/*
 * Owns a window's controls with a name index, clamps its size to the constraints and its scroll
 * positions to their range, moves the top-level controls by each clamped step, and closes only
 * once.
 */
#include "ui/form.h"

#include <algorithm>

namespace ui {

Form::Form(Platform& platform, std::string className)
    : platform_(platform), className_(std::move(className)) {}

Form::~Form() = default;

void Form::Adopt(std::unique_ptr<Control> c) {
  c->Owner = this;
  // On a duplicate name emplace keeps the first entry, so Find returns the earlier control.
  byName_.emplace(c->Name, c.get());  // the name lives in the control, which never moves
  controls_.push_back(std::move(c));
}

Control* Form::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Sprite* Form::FindSprite(std::string_view name) const {
  Control* c = Find(name);
  return c && c->Kind == ControlKind::Sprite ? static_cast<Sprite*>(c) : nullptr;
}

static int Limit(int v, int lo, int hi) {
  // A bound of 0 or less means no limit: MinWidth 200 and MaxWidth 0 turn 150 into 200 and leave
  // 5000 alone.
  if (lo > 0 && v < lo) v = lo;
  if (hi > 0 && v > hi) v = hi;
  return v;
}

void Form::SetWidth(int w) { width_ = Limit(w, Limits.MinWidth, Limits.MaxWidth); }
void Form::SetHeight(int h) { height_ = Limit(h, Limits.MinHeight, Limits.MaxHeight); }

void Form::SetHorzPosition(int p) {
  // Range 1000, width 800 and p 500 clamp to 200; from position 0, every top-level control then
  // moves 200 to the left.
  const int clamped = std::clamp(p, 0, std::max(0, horz_.Range - width_));
  const int d = clamped - horz_.Position;
  horz_.Position = clamped;
  ScrollBy(d, 0);
}

void Form::SetVertPosition(int p) {
  const int clamped = std::clamp(p, 0, std::max(0, vert_.Range - height_));
  const int d = clamped - vert_.Position;
  vert_.Position = clamped;
  ScrollBy(0, d);
}

void Form::ScrollBy(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  for (auto& c : controls_) {
    if (c->Parent) continue;  // children of a group box move with it
    c->Left -= dx;
    c->Top -= dy;
  }
}

void Form::Close() {
  if (closed_) return;
  closed_ = true;
  if (OnClose) OnClose();
  if (OnClosed) OnClosed();
}

}  // namespace ui
