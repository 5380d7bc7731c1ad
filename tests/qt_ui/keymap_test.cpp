// Qt keys to the virtual-key codes the save file stores. Each row is a key as Qt reports it
// on Linux (key, modifiers, X keycode) and the code the game must see.
#include <QKeyEvent>
#include <QtTest>

#include "ui/qt/keymap.h"

class KeymapTest : public QObject {
  Q_OBJECT

 private slots:
  void translatesKeys_data();
  void translatesKeys();
  void readsEverythingFromTheEvent();
  void sameCodeUnderEveryModifier_data();
  void sameCodeUnderEveryModifier();
};

void KeymapTest::translatesKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<quint32>("scanCode");
  QTest::addColumn<int>("expected");
  const Qt::KeyboardModifiers none = Qt::NoModifier, kp = Qt::KeypadModifier;
  auto row = [](const char* name, int key, Qt::KeyboardModifiers mods, quint32 scan, int vk) {
    QTest::addRow("%s", name) << key << mods << scan << vk;
  };

  // The default bindings: up, down, left, right, shoot, jump, change weapon, backwards.
  row("up", Qt::Key_Up, none, 111, 38);
  row("down", Qt::Key_Down, none, 116, 40);
  row("left", Qt::Key_Left, none, 113, 37);
  row("right", Qt::Key_Right, none, 114, 39);
  row("ctrl left", Qt::Key_Control, Qt::ControlModifier, 37, 17);
  row("ctrl right", Qt::Key_Control, Qt::ControlModifier, 105, 17);
  row("alt", Qt::Key_Alt, Qt::AltModifier, 64, 18);
  row("altgr", Qt::Key_AltGr, none, 108, 18);
  row("shift left", Qt::Key_Shift, Qt::ShiftModifier, 50, 16);
  row("shift right", Qt::Key_Shift, Qt::ShiftModifier, 62, 16);
  // Keypad 0 ("Num 0") whatever NumLock says and however much Qt tells.
  row("num0 numlock on", Qt::Key_0, kp, 90, 96);
  row("num0 numlock off", Qt::Key_Insert, kp, 90, 96);
  row("num0 on, no keycode", Qt::Key_0, kp, 0, 96);
  row("num0 off, no keycode", Qt::Key_Insert, kp, 0, 96);
  row("num0 off, no keypad flag", Qt::Key_Insert, none, 90, 96);
  row("num0 on, no keypad flag", Qt::Key_0, none, 90, 96);
  // ... but the Insert and 0 keys of the main block stay what they are.
  row("insert key", Qt::Key_Insert, none, 118, 45);
  row("digit 0", Qt::Key_0, none, 19, 48);
  // The other keypad digits, both NumLock states.
  row("num1 off", Qt::Key_End, kp, 87, 97);
  row("num2 off", Qt::Key_Down, kp, 88, 98);
  row("num3 off", Qt::Key_PageDown, kp, 89, 99);
  row("num4 off", Qt::Key_Left, kp, 83, 100);
  row("num5 off", Qt::Key_Clear, kp, 84, 101);
  row("num6 off", Qt::Key_Right, kp, 85, 102);
  row("num7 off", Qt::Key_Home, kp, 79, 103);
  row("num8 off", Qt::Key_Up, kp, 80, 104);
  row("num9 off", Qt::Key_PageUp, kp, 81, 105);
  row("num5 on", Qt::Key_5, kp, 84, 101);
  row("num9 on", Qt::Key_9, kp, 81, 105);
  row("num8 off, no keycode", Qt::Key_Up, kp, 0, 104);
  // Keypad operators, the decimal key in both layouts and states, keypad Enter.
  row("num *", Qt::Key_Asterisk, kp, 63, 106);
  row("num +", Qt::Key_Plus, kp, 86, 107);
  row("num -", Qt::Key_Minus, kp, 82, 109);
  row("num , (de)", Qt::Key_Comma, kp, 91, 110);
  row("num . (us)", Qt::Key_Period, kp, 91, 110);
  row("num del", Qt::Key_Delete, kp, 91, 110);
  row("num /", Qt::Key_Slash, kp, 106, 111);
  row("num enter", Qt::Key_Enter, kp, 104, 13);
  // Letters (C, O, P are fixed game keys), digits, function keys.
  row("A", Qt::Key_A, none, 38, 65);
  row("C", Qt::Key_C, none, 54, 67);
  row("O", Qt::Key_O, none, 32, 79);
  row("P", Qt::Key_P, none, 33, 80);
  row("Z", Qt::Key_Z, none, 29, 90);
  row("lower-case q", 'q', none, 0, 81);
  row("1", Qt::Key_1, none, 10, 49);
  row("9", Qt::Key_9, none, 18, 57);
  row("F1", Qt::Key_F1, none, 67, 112);
  row("F12", Qt::Key_F12, none, 96, 123);
  row("F24", Qt::Key_F24, none, 0, 135);
  // Control and navigation keys.
  row("Esc", Qt::Key_Escape, none, 9, 27);
  row("Return", Qt::Key_Return, none, 36, 13);
  row("Space", Qt::Key_Space, none, 65, 32);
  row("Tab", Qt::Key_Tab, none, 23, 9);
  row("Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 23, 9);
  row("Backspace", Qt::Key_Backspace, none, 22, 8);
  row("Delete", Qt::Key_Delete, none, 119, 46);
  row("Home", Qt::Key_Home, none, 110, 36);
  row("End", Qt::Key_End, none, 115, 35);
  row("PageUp", Qt::Key_PageUp, none, 112, 33);
  row("PageDown", Qt::Key_PageDown, none, 117, 34);
  row("Pause", Qt::Key_Pause, none, 127, 19);
  row("CapsLock", Qt::Key_CapsLock, none, 66, 20);
  row("NumLock", Qt::Key_NumLock, none, 77, 144);
  row("ScrollLock", Qt::Key_ScrollLock, none, 78, 145);
  row("Print", Qt::Key_Print, none, 107, 44);
  row("Menu", Qt::Key_Menu, none, 135, 93);
  // The German keys, plain and with the character Shift or AltGr puts on them.
  row("ü", Qt::Key_Udiaeresis, none, 34, 186);
  row("+", Qt::Key_Plus, none, 35, 187);
  row("* (shift +)", Qt::Key_Asterisk, Qt::ShiftModifier, 35, 187);
  row(",", Qt::Key_Comma, none, 59, 188);
  row("; (shift ,)", Qt::Key_Semicolon, Qt::ShiftModifier, 59, 188);
  row("-", Qt::Key_Minus, none, 61, 189);
  row("_ (shift -)", Qt::Key_Underscore, Qt::ShiftModifier, 61, 189);
  row(".", Qt::Key_Period, none, 60, 190);
  row(": (shift .)", Qt::Key_Colon, Qt::ShiftModifier, 60, 190);
  row("#", Qt::Key_NumberSign, none, 51, 191);
  row("' (shift #)", Qt::Key_Apostrophe, Qt::ShiftModifier, 51, 191);
  row("ö", Qt::Key_Odiaeresis, none, 47, 192);
  row("ß", Qt::Key_ssharp, none, 20, 219);
  row("? (shift ß)", Qt::Key_Question, Qt::ShiftModifier, 20, 219);
  row("^ dead", Qt::Key_Dead_Circumflex, none, 49, 220);
  row("^", Qt::Key_AsciiCircum, none, 49, 220);
  row("° (shift ^)", Qt::Key_degree, Qt::ShiftModifier, 49, 220);
  row("´ dead", Qt::Key_Dead_Acute, none, 21, 221);
  row("´", Qt::Key_acute, none, 21, 221);
  row("` (shift ´)", Qt::Key_Dead_Grave, Qt::ShiftModifier, 21, 221);
  row("ä", Qt::Key_Adiaeresis, none, 48, 222);
  row("<", Qt::Key_Less, none, 94, 226);
  row("> (shift <)", Qt::Key_Greater, Qt::ShiftModifier, 94, 226);
  row("| (altgr <)", Qt::Key_Bar, none, 94, 226);
  row("! (shift 1)", Qt::Key_Exclam, Qt::ShiftModifier, 10, 49);
  row("/ (shift 7)", Qt::Key_Slash, Qt::ShiftModifier, 16, 55);
  row("= (shift 0)", Qt::Key_Equal, Qt::ShiftModifier, 19, 48);
  // Keys without a code.
  row("meta", Qt::Key_Meta, Qt::MetaModifier, 133, 0);
  row("super", Qt::Key_Super_L, none, 133, 0);
  row("volume up", Qt::Key_VolumeUp, none, 123, 0);
  row("unknown", Qt::Key_unknown, none, 0, 0);
  row("zero", 0, none, 0, 0);
  row("keycode of keypad 0, other key", Qt::Key_A, none, 90, 65);
}

void KeymapTest::translatesKeys() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(quint32, scanCode);
  QFETCH(int, expected);
  QCOMPARE(ui::qt::VirtualKey(key, modifiers, scanCode, 0), expected);
}

// The keypad needs the event's keycode: an event from a path that loses the keypad flag
// must still give "Num 0".
void KeymapTest::readsEverythingFromTheEvent() {
  const QKeyEvent withNumLockOff(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier, 90, 0xff9e, 0);
  QCOMPARE(ui::qt::VirtualKey(withNumLockOff), 96);
  const QKeyEvent keypadFlag(QEvent::KeyPress, Qt::Key_Up, Qt::KeypadModifier, 0, 0, 0);
  QCOMPARE(ui::qt::VirtualKey(keypadFlag), 104);
}

// Key events as X11 delivers them to Qt, each a press or release in the middle of a
// sequence: Qt key, Qt modifiers, X keycode, X keysym and X modifier state, recorded under
// Xvfb from xdotool's key events (its default evdev keymap puts AltGr on keycode 92).
// The rows marked "de" carry the keycodes and the third-level symbols of a German keyboard
// (AltGr on keycode 108). Every row must give the code of the key itself.
void KeymapTest::sameCodeUnderEveryModifier_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<quint32>("scanCode");
  QTest::addColumn<quint32>("keysym");
  QTest::addColumn<quint32>("nativeModifiers");
  QTest::addColumn<int>("expected");
  auto row = [](const char* name, int key, unsigned mods, quint32 scan, quint32 sym, quint32 nmods,
                int vk) { QTest::addRow("%s", name) << key << int(mods) << scan << sym << nmods << vk; };
  const unsigned shift = Qt::ShiftModifier, alt = Qt::AltModifier, ctrl = Qt::ControlModifier,
                 meta = Qt::MetaModifier, kp = Qt::KeypadModifier, altGr = Qt::GroupSwitchModifier;

  // Shift, then Alt: with Shift down X reports the left Alt key as Meta_L.
  row("shift, alt: shift down", Qt::Key_Shift, shift, 50, 0xffe1, 0x0, 16);
  row("shift, alt: alt down as meta", Qt::Key_Meta, meta | shift, 64, 0xffe7, 0x1, 18);
  row("shift, alt: alt up as meta", Qt::Key_Meta, meta | alt | shift, 64, 0xffe7, 0x9, 18);
  row("shift, alt: shift up", Qt::Key_Shift, 0, 50, 0xffe1, 0x1, 16);
  // Alt, then Shift, Alt released first: the release comes as Meta again.
  row("alt, shift: alt down", Qt::Key_Alt, alt, 64, 0xffe9, 0x0, 18);
  row("alt, shift: shift down", Qt::Key_Shift, alt | shift, 50, 0xffe1, 0x8, 16);
  row("alt, shift: alt up first, as meta", Qt::Key_Meta, meta | alt | shift, 64, 0xffe7, 0x9, 18);
  // Alt, then Shift, Shift released first: the Alt release is Alt.
  row("alt, shift: shift up first", Qt::Key_Shift, alt, 50, 0xffe1, 0x9, 16);
  row("alt, shift: alt up last", Qt::Key_Alt, 0, 64, 0xffe9, 0x8, 18);
  // Ctrl and Shift on both sides.
  row("ctrl left with shift", Qt::Key_Control, ctrl | shift, 37, 0xffe3, 0x1, 17);
  row("ctrl right with shift", Qt::Key_Control, shift, 105, 0xffe4, 0x5, 17);
  row("shift right with ctrl", Qt::Key_Shift, ctrl, 62, 0xffe2, 0x5, 16);
  // AltGr itself, both keycodes; and a modifier known only by its keysym.
  row("altgr (evdev map)", 0x1001103, altGr, 92, 0xfe03, 0x0, 18);
  row("altgr (de)", 0x1001103, altGr, 108, 0xfe03, 0x0, 18);
  row("meta_r, keycode unknown", Qt::Key_Meta, meta, 0, 0xffe8, 0x0, 18);
  // Letters with AltGr held, pressed and released.
  row("altgr+w", Qt::Key_W, altGr, 25, 0x77, 0x80, 87);
  row("altgr+q", Qt::Key_Q, altGr, 24, 0x71, 0x80, 81);
  row("altgr+m", Qt::Key_M, altGr, 58, 0x6d, 0x80, 77);
  row("w released after altgr went down", Qt::Key_W, altGr, 25, 0x77, 0x80, 87);
  // The German third level: "ł" on W and L alike, "@" on Q, "€" on E, dead keys on ö and ä.
  row("de altgr+w: ł", 0x141, altGr, 25, 0x1b3, 0x80, 87);
  row("de altgr+l: ł", 0x141, altGr, 46, 0x1b3, 0x80, 76);
  row("de altgr+q: @", Qt::Key_At, altGr, 24, 0x40, 0x80, 81);
  row("de altgr+e: €", 0x20ac, altGr, 26, 0x20ac, 0x80, 69);
  row("de altgr+y: »", Qt::Key_guillemotright, altGr, 52, 0xbb, 0x80, 89);
  row("de altgr+ö: dead double acute", Qt::Key_Dead_Doubleacute, altGr, 47, 0xfe59, 0x80, 192);
  row("de altgr+ä: dead circumflex", Qt::Key_Dead_Circumflex, altGr, 48, 0xfe52, 0x80, 222);
  row("de altgr+ü: dead diaeresis", Qt::Key_Dead_Diaeresis, altGr, 34, 0xfe57, 0x80, 186);
  row("de altgr+#: ’", 0x2019, altGr, 51, 0xad3, 0x80, 191);
  row("de altgr++: ~", Qt::Key_AsciiTilde, altGr, 35, 0x7e, 0x80, 187);
  row("de altgr+,: ·", Qt::Key_periodcentered, altGr, 59, 0xb7, 0x80, 188);
  row("de altgr+.: …", 0x2026, altGr, 60, 0xaff, 0x80, 190);
  row("de altgr+-: –", 0x2013, altGr, 61, 0xaa9, 0x80, 189);
  row("de altgr+<: |", Qt::Key_Bar, altGr, 94, 0x7c, 0x80, 226);
  row("de altgr+ß: backslash", Qt::Key_Backslash, altGr, 20, 0x5c, 0x80, 219);
  row("de altgr+´: dead cedilla", Qt::Key_Dead_Cedilla, altGr, 21, 0xfe5b, 0x80, 221);
  row("de altgr+^: ′", 0x2032, altGr, 49, 0x1002032, 0x80, 220);
  row("de altgr+7: {", Qt::Key_BraceLeft, altGr, 16, 0x7b, 0x80, 55);
  row("de altgr+0: }", Qt::Key_BraceRight, altGr, 19, 0x7d, 0x80, 48);
  // CapsLock: ß becomes the capital sharp s, which has no Qt key; letters stay letters.
  row("de capslock+ß", 0, 0, 20, 0x1001e9e, 0x2, 219);
  row("capslock+a", Qt::Key_A, 0, 38, 0x41, 0x2, 65);
  row("de capslock+ö", Qt::Key_Odiaeresis, 0, 47, 0xd6, 0x2, 192);
  row("capslock+1", Qt::Key_1, 0, 10, 0x31, 0x2, 49);
  // The keypad: NumLock on, off, and toggled between the press and the release.
  row("kp0 numlock on", Qt::Key_0, kp, 90, 0xffb0, 0x10, 96);
  row("kp0 released with numlock off", Qt::Key_Insert, kp, 90, 0xff9e, 0x0, 96);
  row("kp8 numlock on", Qt::Key_8, kp, 80, 0xffb8, 0x10, 104);
  row("kp8 numlock off", Qt::Key_Up, kp, 80, 0xff97, 0x0, 104);
  row("kp0 numlock off, shift held", Qt::Key_Insert, kp | shift, 90, 0xff9e, 0x1, 96);
  // Keys that have no code keep none.
  row("super", Qt::Key_Super_L, 0, 133, 0xffeb, 0x0, 0);
  row("unknown key, unknown place", 0, 0, 0, 0, 0x0, 0);
}

void KeymapTest::sameCodeUnderEveryModifier() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(quint32, scanCode);
  QFETCH(quint32, keysym);
  QFETCH(quint32, nativeModifiers);
  QFETCH(int, expected);
  QCOMPARE(ui::qt::VirtualKey(key, Qt::KeyboardModifiers(modifiers), scanCode, keysym, nativeModifiers),
           expected);
}

QTEST_APPLESS_MAIN(KeymapTest)
#include "keymap_test.moc"
