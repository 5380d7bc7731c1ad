#pragma once
// Key events of the game window turned into the key-downs and key-ups the game expects: one
// code per physical key from its press to its release, the release half of auto-repeat
// dropped, and repeated key-downs for a held key that the platform does not repeat itself.

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

class QKeyEvent;

namespace ui::qt {

class KeyForwarder : public QObject {
 public:
  // Called with virtual-key codes; never with 0.
  KeyForwarder(std::function<void(int)> down, std::function<void(int)> up);

  void Press(const QKeyEvent& e);
  void Release(const QKeyEvent& e);
  // The window lost the keyboard: whatever was held repeats no more.
  void StopRepeat();

  // The keyboard's repeat delay and interval in milliseconds; by default the desktop's.
  void SetRepeatTiming(int delayMs, int intervalMs);

 private:
  void Repeat();

  std::function<void(int)> down_, up_;
  // The code each held key's press gave, by native scan code: its release must end the same
  // binding even when the modifiers held by then make the key produce another symbol.
  std::map<quint32, int> held_;
  QTimer repeat_;
  quint32 repeatScan_ = 0;
  int repeatCode_ = 0;
  int delayMs_, intervalMs_;
};

}  // namespace ui::qt
