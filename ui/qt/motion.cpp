#include "ui/qt/motion.h"

#include <algorithm>
#include <cstdlib>

namespace ui::qt {
namespace {

bool Shown(const ui::Control& c) { return c.Visible && c.Kind == ControlKind::Sprite; }

// More sprites than a tick of play ever shows or hides at once (a volley of shots, an
// alien beamed down with its shot).
constexpr int kSceneChange = 10;

}  // namespace

void Motion::BeforeTick(const ui::Form& form) {
  before_.clear();
  for (const auto& c : form.Controls())
    if (Shown(*c)) before_[c.get()] = QPoint(c->Left, c->Top);
}

void Motion::AfterTick(const ui::Form& form, const QRect& view, double nowMs, int intervalMs) {
  glides_.clear();
  start_ = nowMs;
  interval_ = intervalMs;
  int shown = 0, matched = 0, snapped = 0;
  for (const auto& c : form.Controls()) {
    if (!Shown(*c)) continue;
    ++shown;
    const QPoint to(c->Left, c->Top);
    const auto it = before_.find(c.get());
    if (it == before_.end()) {
      ++snapped;  // appeared
      continue;
    }
    ++matched;
    const QPoint from = it->second;
    if (from == to) continue;
    if (std::abs(to.x() - from.x()) > kFarthest || std::abs(to.y() - from.y()) > kFarthest) {
      ++snapped;
      continue;
    }
    const Glide glide{from, to, QSize(c->Width, c->Height)};
    if (view.intersects(QRect(from, glide.Size) | QRect(to, glide.Size))) glides_[c.get()] = glide;
  }
  // A level build replaces the scene: most sprites appear, vanish or jump. Nothing of it
  // glides, not even a sprite that by chance moved only a little. A shot or two appearing
  // in a sparse scene is no new scene.
  const int changed = snapped + (static_cast<int>(before_.size()) - matched);
  if (changed > kSceneChange && 2 * changed > std::max(shown, static_cast<int>(before_.size())))
    glides_.clear();
  before_.clear();
  Sweep();
}

void Motion::AfterOther(const ui::Form& form) {
  if (glides_.empty()) return;
  for (const auto& c : form.Controls()) {
    const auto it = glides_.find(c.get());
    if (it == glides_.end()) continue;
    if (!Shown(*c) || QPoint(c->Left, c->Top) != it->second.To) glides_.erase(it);
  }
  Sweep();
}

double Motion::Progress(double nowMs) const {
  if (glides_.empty() || interval_ <= 0) return 1;
  return std::clamp((nowMs - start_) / interval_, 0.0, 1.0);
}

QPointF Motion::Place(const ui::Control& sprite, double progress) const {
  const auto it = glides_.find(&sprite);
  if (it == glides_.end() || progress >= 1) return QPointF(sprite.Left, sprite.Top);
  const Glide& g = it->second;
  return QPointF(g.From) + (QPointF(g.To) - QPointF(g.From)) * progress;
}

void Motion::Sweep() {
  swept_ = QRegion();
  for (const auto& [control, g] : glides_) swept_ += QRect(g.From, g.Size) | QRect(g.To, g.Size);
}

}  // namespace ui::qt
