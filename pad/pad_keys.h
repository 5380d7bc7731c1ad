#pragma once
// Pad inputs turned into key-downs and key-ups. In the game an input presses the key bound to
// its action; in any other window it moves the focus, presses the focused button or cancels.
//
// Several pads play at once, and one action may be held through several inputs (the D-pad
// and the stick, two pads): its key goes down with the first and up with the last that lets
// go, so the game hears one press and one release as from a keyboard. A pad pulled out lets
// go of everything it held. Each input is released as what its press was, even when the
// window or the binding changed meanwhile.
//
// The callbacks may run the event loop (a key that opens a box); this class may then be
// called again from inside them, so it changes its state before it calls out.

#include <array>
#include <functional>
#include <map>

#include "pad/layout.h"

namespace pad {

struct KeyOutput {
  bool Down = false;
  bool Game = false;   // a game key (Code) or a window key (Window)
  int Code = 0;        // virtual-key code
  WindowKey Window{};
};

class PadKeys {
 public:
  // Where a press goes now: the game (true) or another window.
  std::function<bool()> InGame;
  // The key of a game action now (0: none).
  std::function<int(Action)> KeyOf;
  std::function<void(const KeyOutput&)> Emit;
  // Each press is offered here first (a window waiting for a pad button to bind); true: it
  // was taken and does nothing else, its release neither.
  std::function<bool(int pad, pad::Input input)> Offer;

  // A pad appears (again) with its mapping; the ids are the caller's.
  void Attach(int pad, const Mapping& mapping);
  // The pad plays with another mapping from its next press on; what it holds goes up as it
  // went down.
  void Remap(int pad, const Mapping& mapping);
  // The pad is gone: whatever it held is let go.
  void Detach(int pad);
  bool Attached(int pad) const { return pads_.count(pad) != 0; }
  int PadCount() const { return static_cast<int>(pads_.size()); }

  void Input(int pad, Input input, bool down);
  // The left stick's axes, -32768 .. 32767 (y grows downwards), as the four stick inputs.
  void StickX(int pad, int value) { Stick(pad, value, Input::StickLeft, Input::StickRight); }
  void StickY(int pad, int value) { Stick(pad, value, Input::StickUp, Input::StickDown); }

 private:
  enum class HeldKind : unsigned char { Nothing, Game, Window };
  struct Held {
    HeldKind Kind = HeldKind::Nothing;
    Action What = Action::None;
    WindowKey Window{};
  };
  struct Pad {
    Mapping Map{};
    std::array<bool, kInputCount> Down{};
    std::array<Held, kInputCount> Holds{};  // what each input's press left held
  };
  struct ActionHold {
    int Count = 0;  // inputs holding it, over all pads
    int Code = 0;   // the key its press sent
  };

  void Stick(int pad, int value, pad::Input negative, pad::Input positive);
  void Press(Pad& p, pad::Input input);
  // Lets go of what a press left; the held entry is already cleared.
  void Release(const Held& held);
  void Send(const KeyOutput& out) {
    if (Emit) Emit(out);
  }

  std::map<int, Pad> pads_;
  std::array<ActionHold, static_cast<std::size_t>(Action::Escape) + 1> actions_{};
};

}  // namespace pad
