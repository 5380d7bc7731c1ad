#pragma once
// Qt keys to Windows virtual-key codes, the key vocabulary of the game and its save file.

#include <QKeyEvent>

namespace ui::qt {

// 0 for a key that has no virtual-key code. Keypad digits give 96..105 with and without
// NumLock; Shift, Ctrl and Alt give 16, 17, 18 whichever side.
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
               quint32 nativeVirtualKey);
int VirtualKey(const QKeyEvent& event);

}  // namespace ui::qt
