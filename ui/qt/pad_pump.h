#pragma once
// The pads in the Qt program: SDL's events pumped from the Qt event loop, and the keys they
// stand for sent as real key events to the widget that has the keyboard, the way a keyboard
// sends them, so the game window, its key forwarding and a recording hear no difference.
// The pump runs at the display's pace while a pad is attached and only now and then, to
// notice one being plugged in, when none is.
//
// While a pad is attached it also watches the game: a short rumble when the heroine loses
// energy, a long one when the defeat question comes up.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

#include "pad/options.h"
#include "pad/pad_keys.h"
#include "pad/sdl/sdl_pads.h"
#include "ui/platform.h"

class QWidget;

namespace ui::qt {

class PadPump : public QObject {
 public:
  static constexpr int kPadIntervalMs = 8;
  static constexpr int kIdleIntervalMs = 500;

  explicit PadPump(pad::PadOptions options = {});

  // From now on game keys go to `window` while it has the keyboard: `keyOf` names the key
  // of an action, `energy` tells the heroine's energy. The window must outlive the pump or
  // be forgotten by a call with nullptr.
  void PlayIn(QWidget* window, std::function<int(pad::Action)> keyOf, std::function<int()> energy);

  // Takes SDL's pending events now, as the timer does.
  void PollNow();
  int IntervalMs() const { return timer_.interval(); }
  int PadCount() const { return keys_.PadCount(); }

  const pad::PadOptions& Options() const { return options_; }
  // New settings act at once: the rumble, and the mapping of every attached pad from its
  // next press on.
  void SetOptions(pad::PadOptions options);

  // Every press is offered first to the window on top of `platform` (one waiting for a pad
  // button to bind takes it); nullptr: to nobody.
  void OfferTo(ui::Platform* platform) { platform_ = platform; }
  // The attached pads, one entry each.
  std::vector<ui::PadType> PadTypes() const;

 private:
  void Send(const pad::KeyOutput& out);
  QWidget* Target() const;
  void WatchGame();

  pad::PadOptions options_;
  pad::SdlPads sdl_;
  pad::PadKeys keys_;
  ui::Platform* platform_ = nullptr;
  QTimer timer_;
  QPointer<QWidget> game_;
  std::function<int(pad::Action)> keyOf_;
  std::function<int()> energy_;
  int lastEnergy_ = 0;
  QPointer<QWidget> defeatBox_;  // the defeat question that rumbled last
  // A window key goes up where it went down, even when the focus moved in between.
  struct Pressed {
    QPointer<QWidget> Target;
    int Key = 0;
    Qt::KeyboardModifiers Modifiers;
  };
  std::map<pad::WindowKey, Pressed> windowKeys_;
};

}  // namespace ui::qt
