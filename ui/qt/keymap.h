#pragma once
// Qt keys to Windows virtual-key codes, the key vocabulary of the game and its save file.

#include <QKeyEvent>

namespace ui::qt {

// 0 for a key that has no virtual-key code. A key gives one code whatever modifiers are
// held: Shift, Ctrl and Alt give 16, 17, 18 whichever side and whichever symbol the held
// modifiers make them produce; keypad digits give 96..105 with and without NumLock; a
// letter or punctuation key gives the code of its unshifted symbol also with AltGr or
// CapsLock. The native arguments are those of the key event (on Linux the X keycode, the
// X keysym and the X modifier state); 0 where unknown.
int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
               quint32 nativeVirtualKey = 0, quint32 nativeModifiers = 0);
int VirtualKey(const QKeyEvent& event);

}  // namespace ui::qt
