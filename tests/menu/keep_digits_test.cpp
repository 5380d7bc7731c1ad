// KeepDigits turns whatever the player typed into the level box into the digits of a level.

#include <gtest/gtest.h>

#include <string>

#include "menu/brixa_menu.h"

namespace menu {
namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

TEST(KeepDigits, KeepsOnlyAsciiDigitsInOrder) {
  const struct {
    std::string text;
    std::string digits;
  } cases[] = {
      {"Level 3", "3"},
      {"", ""},
      {"Training", ""},
      {"a1b2c3", "123"},
      {"10", "10"},
      {"-5", "5"},                  // no sign: a minus never makes a level negative
      {" 0 7 ", "07"},              // leading zeros stay; the caller reads the number
      {"\xEF\xBC\x91", ""},         // a full-width one is no digit 0..9
      {"\xC2\xB2", ""},             // nor is a superscript two
      {"Stufe\xC3\xA4" "4", "4"},   // a digit right after a two-byte character
  };
  for (const auto& c : cases) EXPECT_EQ(KeepDigits(c.text), c.digits) << '"' << c.text << '"';
}

TEST(KeepDigits, LooksAtTheFirst255CharactersOnly) {
  const struct {
    std::string text;
    std::string digits;
  } cases[] = {
      {Repeat("x", 254) + "7", "7"},
      {Repeat("x", 255) + "7", ""},
      // Characters, not bytes: 254 two-byte umlauts are 508 bytes but still 254 characters.
      {Repeat("\xC3\xA4", 254) + "7", "7"},
      {Repeat("\xC3\xA4", 255) + "7", ""},
      {Repeat("1", 300), Repeat("1", 255)},
  };
  for (const auto& c : cases) EXPECT_EQ(KeepDigits(c.text), c.digits) << "length " << c.text.size();
}

}  // namespace
}  // namespace menu
