#include "pad/pad_keys.h"

#include <cstdlib>
#include <utility>

namespace pad {
namespace {

// The stick's dead zone, with a gap between pressing and letting go so that a stick resting
// near the edge does not chatter: a worn stick at rest easily reads a fifth of its range.
constexpr int kStickPress = 16000;
constexpr int kStickRelease = 10000;

}  // namespace

void PadKeys::Attach(int pad, const Mapping& mapping) {
  if (pads_.count(pad) != 0) return;  // SDL tells the pads present at start once more
  pads_[pad].Map = mapping;
}

void PadKeys::Remap(int pad, const Mapping& mapping) {
  if (const auto it = pads_.find(pad); it != pads_.end()) it->second.Map = mapping;
}

void PadKeys::Detach(int pad) {
  const auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  const std::array<Held, kInputCount> held = it->second.Holds;
  pads_.erase(it);
  for (const Held& h : held) Release(h);
}

void PadKeys::Input(int pad, pad::Input input, bool down) {
  const auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  Pad& p = it->second;
  const std::size_t i = Index(input);
  if (p.Down[i] == down) return;  // a pad repeats nothing: a second press is no new press
  p.Down[i] = down;
  if (down) {
    if (Offer && Offer(pad, input)) return;  // nothing held: its release does nothing
    Press(p, input);
  } else {
    const Held held = p.Holds[i];
    p.Holds[i] = {};
    Release(held);
  }
}

void PadKeys::Stick(int pad, int value, pad::Input negative, pad::Input positive) {
  const auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  auto wanted = [&](pad::Input input, bool beyond) {
    const bool held = it->second.Down[Index(input)];
    const int far = held ? kStickRelease : kStickPress;
    return beyond && std::abs(value) >= far;
  };
  const bool neg = wanted(negative, value < 0);
  const bool pos = wanted(positive, value > 0);
  // Letting go first, so that a flick across the middle never holds both ways at once.
  if (!neg) Input(pad, negative, false);
  if (!pos) Input(pad, positive, false);
  if (neg) Input(pad, negative, true);
  if (pos) Input(pad, positive, true);
}

void PadKeys::Press(Pad& p, pad::Input input) {
  const std::size_t i = Index(input);
  if (InGame && InGame()) {
    const Action action = p.Map[i];
    if (action == Action::None) return;
    p.Holds[i] = {HeldKind::Game, action, {}};
    ActionHold& hold = actions_[static_cast<std::size_t>(action)];
    if (hold.Count++ > 0) return;
    hold.Code = KeyOf ? KeyOf(action) : 0;
    if (hold.Code != 0) Send({true, true, hold.Code, {}});
    return;
  }
  const std::optional<WindowKey> key = WindowKeyOf(input);
  if (!key) return;
  p.Holds[i] = {HeldKind::Window, Action::None, *key};
  Send({true, false, 0, *key});
}

void PadKeys::Release(const Held& held) {
  if (held.Kind == HeldKind::Window) {
    Send({false, false, 0, held.Window});
  } else if (held.Kind == HeldKind::Game) {
    ActionHold& hold = actions_[static_cast<std::size_t>(held.What)];
    if (--hold.Count > 0 || hold.Code == 0) return;
    Send({false, true, std::exchange(hold.Code, 0), {}});
  }
}

}  // namespace pad
