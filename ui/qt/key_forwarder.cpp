#include "ui/qt/key_forwarder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWidget>

#include "ui/qt/keymap.h"

namespace ui::qt {
namespace {

// Qt tells the desktop's repeat rate but not its delay; half a second is the usual default
// of desktops and of Windows.
constexpr int kRepeatDelayMs = 500;

int DesktopRepeatIntervalMs() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  const qreal rate = QGuiApplication::styleHints()->keyboardAutoRepeatRateF();
#else
  const qreal rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
#endif
  return rate > 0 ? qMax(1, qRound(1000 / rate)) : 33;
}

// X11 leaves Shift, Ctrl and Alt unrepeated; a Windows keyboard repeats them, and holding
// the change-weapon key (Shift by default) is meant to cycle through the items.
bool PlatformMayNotRepeat(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr:
    case Qt::Key_Meta:
      return true;
    default:
      return false;
  }
}

}  // namespace

KeyForwarder::KeyForwarder(std::function<void(int)> down, std::function<void(int)> up)
    : down_(std::move(down)), up_(std::move(up)), delayMs_(kRepeatDelayMs),
      intervalMs_(DesktopRepeatIntervalMs()) {
  repeat_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&repeat_, &QTimer::timeout, this, [this] { Repeat(); });
}

void KeyForwarder::SetRepeatTiming(int delayMs, int intervalMs) {
  delayMs_ = delayMs;
  intervalMs_ = intervalMs;
}

quint32 KeyForwarder::KeyId(const QKeyEvent& e) {
  const quint32 scan = e.nativeScanCode();
  return scan != 0 ? scan : (0x80000000u | quint32(VirtualKey(e)));
}

void KeyForwarder::Press(const QKeyEvent& e) {
  const quint32 id = KeyId(e);
  int code = 0;
  if (e.isAutoRepeat()) {
    const auto latched = held_.find(id);
    if (latched == held_.end() || latched->second.ReleasedElsewhere) return;  // a box's key
    code = latched->second.Code;
    // The platform repeats this key after all: one source of repeats is enough.
    if (repeat_.isActive() && id == repeatId_) StopRepeat();
  } else {
    code = VirtualKey(e);
    if (code != 0) held_[id] = Held{code};
    // As on any keyboard, only the key pressed last repeats.
    StopRepeat();
    if (code != 0 && PlatformMayNotRepeat(e.key())) {
      repeatId_ = id;
      repeatCode_ = code;
      repeat_.start(delayMs_);
    }
  }
  if (code != 0) down_(code);
}

void KeyForwarder::Release(const QKeyEvent& e) {
  // Auto-repeat sends a release before every repeated press; only the real release ends
  // the held key.
  if (e.isAutoRepeat()) return;
  const auto it = held_.find(KeyId(e));
  // Pressed in a box or window, or before the game began; or let go there already.
  if (it == held_.end() || it->second.ReleasedElsewhere) {
    if (it != held_.end()) held_.erase(it);
    return;
  }
  const int code = it->second.Code;
  if (repeat_.isActive() && it->first == repeatId_) StopRepeat();
  held_.erase(it);
  up_(code);
}

void KeyForwarder::GuardOtherWindows(const QWidget* own) {
  own_ = own;
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool KeyForwarder::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type type = e->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
    return false;
  const auto* widget = qobject_cast<const QWidget*>(watched);
  if (!widget || widget->window() == own_) return false;
  const auto& key = static_cast<const QKeyEvent&>(*e);
  const auto it = held_.find(KeyId(key));
  if (it == held_.end()) return false;
  Held& held = it->second;
  if (type == QEvent::KeyRelease) {
    // Nothing for this window. Perhaps the hold ends here, where the game does not hear it;
    // perhaps a press of the same moment follows, the X server repeating the key.
    if (!key.isAutoRepeat()) {
      held.ReleasedElsewhere = true;
      held.ReleasedAt = key.timestamp();
    }
  } else if (!key.isAutoRepeat()) {
    const bool repeated = !held.ReleasedElsewhere || (held.ReleasedAt != 0 && key.timestamp() == held.ReleasedAt);
    if (!repeated) {
      // Let go and pressed anew in this window: from now on the key is this window's.
      if (type == QEvent::KeyPress) held_.erase(it);
      return false;
    }
    if (type == QEvent::KeyPress) held.ReleasedElsewhere = false;
  }
  // A repeat or the release of a key held in the game: it does nothing in this window.
  e->accept();  // a shortcut override accepted: no shortcut or mnemonic takes it either
  return true;
}

void KeyForwarder::StopRepeat() {
  repeat_.stop();
  repeatId_ = 0;
  repeatCode_ = 0;
}

void KeyForwarder::Repeat() {
  repeat_.start(intervalMs_);  // after the first wait, the rate
  down_(repeatCode_);
}

}  // namespace ui::qt
