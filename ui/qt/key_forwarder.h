#pragma once
// Key events of the game window turned into the key-downs and key-ups the game expects: one
// code per physical key from its press to its release, the release half of auto-repeat
// dropped, and repeated key-downs for a held key that the platform does not repeat itself.
//
// A key belongs to the window that took its press. The game hears the release and the
// repeats only of keys it heard pressed: Esc that closes a box must not reach the game when
// it is let go, which would ask again. And a key held in the game does nothing in a box or
// window that opens meanwhile: its repeats and its release there are swallowed, so that a
// held arrow cannot move the box's focus to another answer.

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

class QKeyEvent;
class QWidget;

namespace ui::qt {

class KeyForwarder : public QObject {
 public:
  // Called with virtual-key codes; never with 0.
  KeyForwarder(std::function<void(int)> down, std::function<void(int)> up);

  void Press(const QKeyEvent& e);
  void Release(const QKeyEvent& e);
  // The window lost the keyboard: whatever was held repeats no more.
  void StopRepeat();

  // Watches the key events of every other window of the program for keys held in `own`
  // (the window whose events reach Press and Release).
  void GuardOtherWindows(const QWidget* own);

  // The keyboard's repeat delay and interval in milliseconds; by default the desktop's.
  void SetRepeatTiming(int delayMs, int intervalMs);

 private:
  void Repeat();
  bool eventFilter(QObject* watched, QEvent* e) override;
  // The held_ entry of the event's key: the native scan code, or without one (keys sent by
  // a program) the virtual-key code with the top bit set.
  static quint32 KeyId(const QKeyEvent& e);

  std::function<void(int)> down_, up_;
  struct Held {
    int Code = 0;  // what the press gave
    // Let go in another window, at that event's time (0: unknown). An X server that repeats
    // a key without flagging it sends a release and a press of the same time.
    bool ReleasedElsewhere = false;
    quint64 ReleasedAt = 0;
  };
  // By KeyId: a release must end the binding its press started even when the modifiers held
  // by then make the key produce another symbol.
  std::map<quint32, Held> held_;
  const QWidget* own_ = nullptr;
  QTimer repeat_;
  quint32 repeatId_ = 0;
  int repeatCode_ = 0;
  int delayMs_, intervalMs_;
};

}  // namespace ui::qt
