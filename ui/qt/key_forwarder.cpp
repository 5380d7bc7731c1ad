#include "ui/qt/key_forwarder.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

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

void KeyForwarder::Press(const QKeyEvent& e) {
  const quint32 scan = e.nativeScanCode();
  const auto latched = scan != 0 ? held_.find(scan) : held_.end();
  int code = 0;
  if (e.isAutoRepeat()) {
    code = latched != held_.end() ? latched->second : VirtualKey(e);
    // The platform repeats this key after all: one source of repeats is enough.
    if (repeat_.isActive() && scan == repeatScan_) StopRepeat();
  } else {
    code = VirtualKey(e);
    if (scan != 0) held_[scan] = code;
    // As on any keyboard, only the key pressed last repeats.
    StopRepeat();
    if (code != 0 && PlatformMayNotRepeat(e.key())) {
      repeatScan_ = scan;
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
  const quint32 scan = e.nativeScanCode();
  int code = 0;
  if (auto it = scan != 0 ? held_.find(scan) : held_.end(); it != held_.end()) {
    code = it->second;
    held_.erase(it);
  } else {
    code = VirtualKey(e);
  }
  if (repeat_.isActive() && (scan != 0 ? scan == repeatScan_ : code == repeatCode_)) StopRepeat();
  if (code != 0) up_(code);
}

void KeyForwarder::StopRepeat() {
  repeat_.stop();
  repeatScan_ = 0;
  repeatCode_ = 0;
}

void KeyForwarder::Repeat() {
  repeat_.start(intervalMs_);  // after the first wait, the rate
  down_(repeatCode_);
}

}  // namespace ui::qt
