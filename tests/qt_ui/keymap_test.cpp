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

QTEST_APPLESS_MAIN(KeymapTest)
#include "keymap_test.moc"
