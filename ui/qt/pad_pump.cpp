#include "ui/qt/pad_pump.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>
#include <utility>

#include "ui/qt/keymap.h"

namespace ui::qt {
namespace {

constexpr int kHurtRumbleMs = 150;
constexpr int kHurtStrength = 0x9000;
constexpr int kDefeatRumbleMs = 700;
constexpr int kDefeatStrength = 0xffff;

struct QtKey {
  int Key = 0;
  Qt::KeyboardModifiers Modifiers;
};

// The Qt key that the key translation reads as virtual-key code `vk`: found by asking the
// translation itself, so the two never disagree (Num0 is the keypad's 0, not the digit).
QtKey QtKeyOf(int vk) {
  static std::map<int, QtKey> found;
  if (const auto it = found.find(vk); it != found.end()) return it->second;
  QtKey result;
  for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)})
    for (const auto& [first, last] : {std::pair{0x20, 0xff}, std::pair{int(Qt::Key_Escape), int(Qt::Key_Hyper_R)}})
      for (int key = first; key <= last && result.Key == 0; ++key)
        if (VirtualKey(key, mods, 0) == vk) result = {key, mods};
  return found[vk] = result;
}

QtKey WindowQtKey(pad::WindowKey key, const QWidget* target) {
  switch (key) {
    case pad::WindowKey::FocusPrevious: return {Qt::Key_Backtab, Qt::ShiftModifier};
    case pad::WindowKey::FocusNext: return {Qt::Key_Tab, Qt::NoModifier};
    case pad::WindowKey::Cancel: return {Qt::Key_Escape, Qt::NoModifier};
    case pad::WindowKey::Press:
      // Space presses the button that has the focus; elsewhere (a name box) Enter presses
      // the window's default button, as the keyboard would.
      return {qobject_cast<const QAbstractButton*>(target) ? Qt::Key_Space : Qt::Key_Return, Qt::NoModifier};
  }
  return {};
}

void SendKey(QWidget* target, bool down, const QtKey& key) {
  if (!target || key.Key == 0) return;
  QKeyEvent e(down ? QEvent::KeyPress : QEvent::KeyRelease, key.Key, key.Modifiers);
  QCoreApplication::sendEvent(target, &e);
}

// The game's question after a defeat: "Info" with Yes and No (the Esc question has Cancel).
bool IsDefeatQuestion(const QWidget* w) {
  const auto* box = qobject_cast<const QMessageBox*>(w);
  return box && box->windowTitle() == QStringLiteral("Info") &&
         box->standardButtons() == (QMessageBox::Yes | QMessageBox::No);
}

}  // namespace

PadPump::PadPump(pad::PadOptions options) : options_(std::move(options)) {
  keys_.InGame = [this] {
    const QWidget* target = Target();
    return game_ && target && target->window() == game_;
  };
  keys_.KeyOf = [this](pad::Action a) { return keyOf_ ? keyOf_(a) : 0; };
  keys_.Emit = [this](const pad::KeyOutput& out) { Send(out); };
  keys_.Offer = [this](int pad, pad::Input input) {
    const pad::SdlPads::Model* model = sdl_.ModelOf(pad);
    return platform_ && model && platform_->OfferPadInput({model->Guid, model->Name}, int(pad::Index(input)));
  };
  if (sdl_.Dead()) return;  // no pads on this machine: nothing to pump
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    // Started anew under a new timer: a key that opens a box runs the event loop inside
    // this call, and the box must hear the pads too (a timer never interrupts itself).
    timer_.start();
    PollNow();
  });
  PollNow();  // the pads present at start
  timer_.start(IntervalMs() > 0 ? IntervalMs() : kIdleIntervalMs);
}

void PadPump::PlayIn(QWidget* window, std::function<int(pad::Action)> keyOf, std::function<int()> energy) {
  game_ = window;
  keyOf_ = std::move(keyOf);
  energy_ = std::move(energy);
  lastEnergy_ = energy_ ? energy_() : 0;
}

void PadPump::SetOptions(pad::PadOptions options) {
  options_ = std::move(options);
  sdl_.Remap(keys_, options_);
}

std::vector<ui::PadType> PadPump::PadTypes() const {
  std::vector<ui::PadType> types;
  for (const pad::SdlPads::Model& model : sdl_.Models()) types.push_back({model.Guid, model.Name});
  return types;
}

void PadPump::PollNow() {
  sdl_.Poll(keys_, options_);
  const int wanted = sdl_.Count() > 0 ? kPadIntervalMs : kIdleIntervalMs;
  if (timer_.interval() != wanted) timer_.setInterval(wanted);
  WatchGame();
}

QWidget* PadPump::Target() const {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    QWidget* focus = modal->focusWidget();
    return focus ? focus : modal;
  }
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return game_ && game_->isVisible() ? game_.data() : nullptr;
}

void PadPump::Send(const pad::KeyOutput& out) {
  if (out.Game) {
    SendKey(Target(), out.Down, QtKeyOf(out.Code));
    return;
  }
  if (out.Down) {
    QWidget* target = Target();
    const QtKey key = WindowQtKey(out.Window, target);
    windowKeys_[out.Window] = {target, key.Key, key.Modifiers};
    SendKey(target, true, key);
    return;
  }
  const auto it = windowKeys_.find(out.Window);
  if (it == windowKeys_.end()) return;
  const Pressed pressed = it->second;
  windowKeys_.erase(it);
  SendKey(pressed.Target, false, {pressed.Key, pressed.Modifiers});
}

void PadPump::WatchGame() {
  if (!game_ || !energy_) return;
  const int energy = std::exchange(lastEnergy_, energy_());
  if (!options_.Rumble || sdl_.Count() == 0) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (IsDefeatQuestion(modal) && modal != defeatBox_) {
    defeatBox_ = modal;
    sdl_.Rumble(kDefeatRumbleMs, kDefeatStrength);
  } else if (lastEnergy_ < energy) {
    sdl_.Rumble(kHurtRumbleMs, kHurtStrength);
  }
}

}  // namespace ui::qt
