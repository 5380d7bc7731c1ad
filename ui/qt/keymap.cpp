#include "ui/qt/keymap.h"

#include <array>

namespace ui::qt {
namespace {

struct KeyRow {
  int qtKey;
  int vk;
};

// Keys of the numeric keypad, recognised by Qt's KeypadModifier. The digits give the same
// code with and without NumLock, so a binding to "Num 0" works whatever the NumLock light
// says; without NumLock Qt reports the navigation key printed under the digit.
constexpr std::array kKeypad{
    KeyRow{Qt::Key_0, 96},        KeyRow{Qt::Key_Insert, 96},    // 0 / Einfg
    KeyRow{Qt::Key_1, 97},        KeyRow{Qt::Key_End, 97},       // 1 / Ende
    KeyRow{Qt::Key_2, 98},        KeyRow{Qt::Key_Down, 98},      // 2 / down
    KeyRow{Qt::Key_3, 99},        KeyRow{Qt::Key_PageDown, 99},  // 3 / Bild runter
    KeyRow{Qt::Key_4, 100},       KeyRow{Qt::Key_Left, 100},     // 4 / left
    KeyRow{Qt::Key_5, 101},       KeyRow{Qt::Key_Clear, 101},    // 5 / (Begin)
    KeyRow{Qt::Key_6, 102},       KeyRow{Qt::Key_Right, 102},    // 6 / right
    KeyRow{Qt::Key_7, 103},       KeyRow{Qt::Key_Home, 103},     // 7 / Pos 1
    KeyRow{Qt::Key_8, 104},       KeyRow{Qt::Key_Up, 104},       // 8 / up
    KeyRow{Qt::Key_9, 105},       KeyRow{Qt::Key_PageUp, 105},   // 9 / Bild hoch
    KeyRow{Qt::Key_Asterisk, 106},                               // *
    KeyRow{Qt::Key_Plus, 107},                                   // +
    KeyRow{Qt::Key_Minus, 109},                                  // -
    KeyRow{Qt::Key_Period, 110},  KeyRow{Qt::Key_Comma, 110},    // decimal key, either layout
    KeyRow{Qt::Key_Delete, 110},                                 // decimal key without NumLock
    KeyRow{Qt::Key_Slash, 111},                                  // /
    KeyRow{Qt::Key_Enter, 13},    KeyRow{Qt::Key_Return, 13},    // keypad Enter is Enter
};

// Every other key with a code. A virtual-key code names a key, not a character, so the
// shifted and AltGr characters of a German keyboard map back to the key that bears them.
constexpr std::array kKeys{
    // Navigation and editing.
    KeyRow{Qt::Key_Left, 37}, KeyRow{Qt::Key_Up, 38}, KeyRow{Qt::Key_Right, 39},
    KeyRow{Qt::Key_Down, 40}, KeyRow{Qt::Key_Insert, 45}, KeyRow{Qt::Key_Delete, 46},
    KeyRow{Qt::Key_Home, 36}, KeyRow{Qt::Key_End, 35}, KeyRow{Qt::Key_PageUp, 33},
    KeyRow{Qt::Key_PageDown, 34},
    // Modifiers: either side gives one code; AltGr is Alt on the right. The Windows/Meta
    // keys are left out: the desktop takes them.
    KeyRow{Qt::Key_Shift, 16}, KeyRow{Qt::Key_Control, 17}, KeyRow{Qt::Key_Alt, 18},
    KeyRow{Qt::Key_AltGr, 18},
    // Control keys.
    KeyRow{Qt::Key_Escape, 27}, KeyRow{Qt::Key_Return, 13}, KeyRow{Qt::Key_Enter, 13},
    KeyRow{Qt::Key_Space, 32}, KeyRow{Qt::Key_Tab, 9},
    KeyRow{Qt::Key_Backtab, 9},  // Shift+Tab
    KeyRow{Qt::Key_Backspace, 8}, KeyRow{Qt::Key_Pause, 19}, KeyRow{Qt::Key_CapsLock, 20},
    KeyRow{Qt::Key_NumLock, 144}, KeyRow{Qt::Key_ScrollLock, 145}, KeyRow{Qt::Key_Print, 44},
    KeyRow{Qt::Key_SysReq, 44},  // Alt+Print
    KeyRow{Qt::Key_Menu, 93}, KeyRow{Qt::Key_Clear, 12},
    // German keys right of the letters, each with its shifted and AltGr characters.
    KeyRow{Qt::Key_Udiaeresis, 186}, KeyRow{0xFC, 186},               // ü Ü
    KeyRow{Qt::Key_Plus, 187}, KeyRow{Qt::Key_Asterisk, 187},         // + * ~
    KeyRow{Qt::Key_AsciiTilde, 187},
    KeyRow{Qt::Key_Comma, 188}, KeyRow{Qt::Key_Semicolon, 188},       // , ;
    KeyRow{Qt::Key_Minus, 189}, KeyRow{Qt::Key_Underscore, 189},      // - _
    KeyRow{Qt::Key_Period, 190}, KeyRow{Qt::Key_Colon, 190},          // . :
    KeyRow{Qt::Key_NumberSign, 191}, KeyRow{Qt::Key_Apostrophe, 191}, // # '
    KeyRow{Qt::Key_Odiaeresis, 192}, KeyRow{0xF6, 192},               // ö Ö
    KeyRow{Qt::Key_ssharp, 219}, KeyRow{Qt::Key_Question, 219},       // ß ? backslash
    KeyRow{Qt::Key_Backslash, 219},
    KeyRow{Qt::Key_AsciiCircum, 220}, KeyRow{Qt::Key_Dead_Circumflex, 220},  // ^ °
    KeyRow{Qt::Key_degree, 220},
    KeyRow{Qt::Key_Dead_Acute, 221}, KeyRow{Qt::Key_acute, 221},      // ´ `
    KeyRow{Qt::Key_Dead_Grave, 221}, KeyRow{Qt::Key_QuoteLeft, 221},
    KeyRow{Qt::Key_Adiaeresis, 222}, KeyRow{0xE4, 222},               // ä Ä
    KeyRow{Qt::Key_Less, 226}, KeyRow{Qt::Key_Greater, 226},          // < > |
    KeyRow{Qt::Key_Bar, 226},
    // The digit row's shifted and AltGr characters.
    KeyRow{Qt::Key_Exclam, 49},                                       // 1 !
    KeyRow{Qt::Key_QuoteDbl, 50}, KeyRow{Qt::Key_twosuperior, 50},    // 2 " ²
    KeyRow{Qt::Key_section, 51}, KeyRow{Qt::Key_threesuperior, 51},   // 3 § ³
    KeyRow{Qt::Key_Dollar, 52},                                       // 4 $
    KeyRow{Qt::Key_Percent, 53},                                      // 5 %
    KeyRow{Qt::Key_Ampersand, 54},                                    // 6 &
    KeyRow{Qt::Key_Slash, 55}, KeyRow{Qt::Key_BraceLeft, 55},         // 7 / {
    KeyRow{Qt::Key_ParenLeft, 56}, KeyRow{Qt::Key_BracketLeft, 56},   // 8 ( [
    KeyRow{Qt::Key_ParenRight, 57}, KeyRow{Qt::Key_BracketRight, 57}, // 9 ) ]
    KeyRow{Qt::Key_Equal, 48}, KeyRow{Qt::Key_BraceRight, 48},        // 0 = }
    // AltGr characters on letter keys.
    KeyRow{Qt::Key_At, 81}, KeyRow{Qt::Key_mu, 77}, KeyRow{0x20AC, 69},  // @ on Q, µ on M, € on E
};

// The keypad digit keys by their X keycode (evdev code + 8), which Qt on Linux passes as the
// native scan code under both xcb and Wayland. The keycode names the key position, so it
// still tells the keypad apart when an event arrives without KeypadModifier. Each row also
// lists the two Qt keys that key produces; elsewhere the code is only trusted together with
// one of them.
struct KeypadCode {
  quint32 scanCode;
  int vk;
  int withNumLock, withoutNumLock;
};
constexpr std::array kKeypadCodes{
    KeypadCode{90, 96, Qt::Key_0, Qt::Key_Insert},   KeypadCode{87, 97, Qt::Key_1, Qt::Key_End},
    KeypadCode{88, 98, Qt::Key_2, Qt::Key_Down},     KeypadCode{89, 99, Qt::Key_3, Qt::Key_PageDown},
    KeypadCode{83, 100, Qt::Key_4, Qt::Key_Left},    KeypadCode{84, 101, Qt::Key_5, Qt::Key_Clear},
    KeypadCode{85, 102, Qt::Key_6, Qt::Key_Right},   KeypadCode{79, 103, Qt::Key_7, Qt::Key_Home},
    KeypadCode{80, 104, Qt::Key_8, Qt::Key_Up},      KeypadCode{81, 105, Qt::Key_9, Qt::Key_PageUp},
};

struct NativeRow {
  quint32 native;
  int vk;
};

// Shift, Ctrl and Alt by their X keycode. The symbol a modifier key produces depends on the
// modifiers already held (with Shift down, X reports the left Alt key as Meta), but the game
// binds the key itself, so its press and its release must give the same code.
constexpr std::array kModifierKeycodes{
    NativeRow{50, 16},  NativeRow{62, 16},   // Shift left, right
    NativeRow{37, 17},  NativeRow{105, 17},  // Ctrl left, right
    NativeRow{64, 18},  NativeRow{108, 18},  // Alt left, right (AltGr on a German keyboard)
    NativeRow{92, 18},                       // the third-level key of the evdev map (AltGr)
};

// The same keys by X keysym, for a keyboard whose keycodes differ.
constexpr std::array kModifierKeysyms{
    NativeRow{0xffe1, 16}, NativeRow{0xffe2, 16},  // Shift_L, Shift_R
    NativeRow{0xffe3, 17}, NativeRow{0xffe4, 17},  // Control_L, Control_R
    NativeRow{0xffe9, 18}, NativeRow{0xffea, 18},  // Alt_L, Alt_R
    NativeRow{0xffe7, 18}, NativeRow{0xffe8, 18},  // Meta_L, Meta_R: Alt with Shift held
    NativeRow{0xfe03, 18},                         // ISO_Level3_Shift: AltGr
};

// The keys of the main block by their X keycode, with the code of the key's unshifted
// symbol on a German keyboard, as the German Windows layout gives it. Used where the symbol
// Qt reports belongs to another level of the key: with AltGr held "l" and "w" both give
// "ł" and "ä" gives a dead circumflex; CapsLock turns "ß" into a capital that Qt has no
// key for.
constexpr std::array kMainBlockKeycodes{
    NativeRow{10, '1'}, NativeRow{11, '2'}, NativeRow{12, '3'}, NativeRow{13, '4'},
    NativeRow{14, '5'}, NativeRow{15, '6'}, NativeRow{16, '7'}, NativeRow{17, '8'},
    NativeRow{18, '9'}, NativeRow{19, '0'}, NativeRow{20, 219},  NativeRow{21, 221},  // ß ´
    NativeRow{24, 'Q'}, NativeRow{25, 'W'}, NativeRow{26, 'E'}, NativeRow{27, 'R'},
    NativeRow{28, 'T'}, NativeRow{29, 'Z'}, NativeRow{30, 'U'}, NativeRow{31, 'I'},
    NativeRow{32, 'O'}, NativeRow{33, 'P'}, NativeRow{34, 186},  NativeRow{35, 187},  // ü +
    NativeRow{38, 'A'}, NativeRow{39, 'S'}, NativeRow{40, 'D'}, NativeRow{41, 'F'},
    NativeRow{42, 'G'}, NativeRow{43, 'H'}, NativeRow{44, 'J'}, NativeRow{45, 'K'},
    NativeRow{46, 'L'}, NativeRow{47, 192},  NativeRow{48, 222},                      // ö ä
    NativeRow{49, 220},  NativeRow{51, 191},                                          // ^ #
    NativeRow{52, 'Y'}, NativeRow{53, 'X'}, NativeRow{54, 'C'}, NativeRow{55, 'V'},
    NativeRow{56, 'B'}, NativeRow{57, 'N'}, NativeRow{58, 'M'}, NativeRow{59, 188},   // ,
    NativeRow{60, 190},  NativeRow{61, 189},  NativeRow{94, 226},                     // . - <
};

// The X modifier state bit of the third level (Mod5, AltGr). CapsLock needs no bit of its
// own: on the letters Qt reports the capital's key anyway, and a symbol it has no key for
// falls back to the key's place below.
constexpr quint32 kNativeLevel3 = 0x80;

template <std::size_t N>
int Lookup(const std::array<KeyRow, N>& table, int qtKey) {
  for (const KeyRow& row : table)
    if (row.qtKey == qtKey) return row.vk;
  return 0;
}

template <std::size_t N>
int LookupNative(const std::array<NativeRow, N>& table, quint32 native) {
  if (native == 0) return 0;
  for (const NativeRow& row : table)
    if (row.native == native) return row.vk;
  return 0;
}

int KeypadDigitByScanCode(int qtKey, bool keypad, quint32 scanCode) {
  for (const KeypadCode& k : kKeypadCodes) {
    if (k.scanCode != scanCode) continue;
    if (keypad || qtKey == k.withNumLock || qtKey == k.withoutNumLock) return k.vk;
  }
  return 0;
}

}  // namespace

int VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
               quint32 nativeVirtualKey, quint32 nativeModifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
#if defined(Q_OS_LINUX)
  // Native codes name physical keys on Linux only; other systems number them differently.
  if (int vk = LookupNative(kModifierKeycodes, nativeScanCode)) return vk;
  if (int vk = LookupNative(kModifierKeysyms, nativeVirtualKey)) return vk;
  if (int vk = KeypadDigitByScanCode(qtKey, keypad, nativeScanCode)) return vk;
  const bool otherLevel = modifiers.testFlag(Qt::GroupSwitchModifier) ||
                          (nativeModifiers & kNativeLevel3) != 0;
  if (otherLevel)
    if (int vk = LookupNative(kMainBlockKeycodes, nativeScanCode)) return vk;
#else
  (void)nativeScanCode, (void)nativeVirtualKey, (void)nativeModifiers;
#endif
  if (keypad)
    if (int vk = Lookup(kKeypad, qtKey)) return vk;

  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // the codes are ASCII capitals
  if (qtKey >= 'a' && qtKey <= 'z') return qtKey - 'a' + 'A';
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;  // and ASCII digits
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  if (int vk = Lookup(kKeys, qtKey)) return vk;
#if defined(Q_OS_LINUX)
  // A symbol Qt has no key for (a capital sharp s, a letter of another alphabet): the key
  // still has its place on the keyboard.
  return LookupNative(kMainBlockKeycodes, nativeScanCode);
#else
  return 0;
#endif
}

int VirtualKey(const QKeyEvent& event) {
  return VirtualKey(event.key(), event.modifiers(), event.nativeScanCode(),
                    event.nativeVirtualKey(), event.nativeModifiers());
}

}  // namespace ui::qt
