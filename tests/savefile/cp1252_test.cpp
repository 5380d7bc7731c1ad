// Windows-1252 <-> UTF-8 conversion of the save record's texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "savefile/cp1252.h"

namespace savefile {
namespace {

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct Pair {
  const char* what;
  std::string cp1252;
  std::string utf8;
};

// Characters with a place in Windows-1252 convert both ways without loss.
const std::vector<Pair> kPairs = {
    {"empty", "", ""},
    {"plain ASCII", "Kim 1999", "Kim 1999"},
    {"German umlauts and sharp s", "\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "äöüÄÖÜß"},
    {"a German name", "J\xF6rg M\xFC\xDFig", "Jörg Müßig"},
    {"euro sign at 0x80", "5 \x80", "5 €"},
    {"German quotes from the 0x80 row", "\x84Kim\x93", "„Kim“"},
    {"S and z with caron", "\x8A\x9E", "Šž"},
    {"Y with diaeresis at 0x9F", "\x9F", "Ÿ"},
    {"no-break space at 0xA0 (Latin-1 part)", "\xA0", "\u00A0"},
    {"y with diaeresis at 0xFF", "\xFF", "ÿ"},
    {"undefined byte 0x81 keeps its C1 value", "\x81", "\u0081"},
    {"undefined byte 0x9D keeps its C1 value", "\x9D", "\u009D"},
    {"a Windows path", "C:\\Bilder\\B\xF6se.bmp", "C:\\Bilder\\Böse.bmp"},
    {"NUL is an ordinary character", std::string("a\0b", 3), std::string("a\0b", 3)},
};

TEST(Cp1252, MappableTextConvertsBothWays) {
  for (const Pair& p : kPairs) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(Cp1252ToUtf8(p.cp1252), p.utf8);
    EXPECT_EQ(Utf8ToCp1252(p.utf8), p.cp1252);
  }
}

// A file may hold any byte in a text field; each must read as exactly one character and be
// written back as the same byte, otherwise loading and saving would change a profile.
TEST(Cp1252, EveryByteIsOneCharacterAndSurvivesARoundTrip) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Cp1252ToUtf8(byte);
    EXPECT_EQ(Utf8Left(utf8 + "x", 1), utf8);
    EXPECT_EQ(Utf8ToCp1252(utf8), byte);
  }
}

struct Lossy {
  const char* what;
  std::string utf8;
  std::string cp1252;
};

TEST(Cp1252, UnmappableAndMalformedInputBecomesQuestionMarks) {
  const std::vector<Lossy> cases = {
      {"Chinese characters", "王小明", "???"},
      {"a character outside the BMP", "Kim😀", "Kim?"},
      {"Latin Extended-A outside the code page", "Ā", "?"},
      // 0x80 and 0x85 mean the euro sign and the ellipsis, not these control characters.
      {"U+0080 is not the byte 0x80", "a\u0080b", "a?b"},
      {"U+0085 is not the byte 0x85", "\u0085", "?"},
      {"lone continuation byte", "a\x80z", "a?z"},
      {"two-byte lead at the end", "a\xC3", "a?"},
      {"two-byte lead before ASCII keeps the ASCII", "\xC3(b", "?(b"},
      {"cut three-byte sequence keeps what follows", "\xE2\x82x", "?x"},
      {"overlong encoding of '/'", "\xC0\xAF", "??"},
      {"UTF-16 surrogate", "\xED\xA0\x80", "???"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"byte that never occurs in UTF-8", "\xFF", "?"},
  };
  for (const Lossy& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(Cp1252, Utf8LeftCountsCharactersNotBytes) {
  struct Case {
    std::string utf8;
    std::size_t n;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Müller", 3, "Mül"},
      {"Müller", 0, ""},
      {"Müller", 6, "Müller"},
      {"Müller", 100, "Müller"},
      {"", 5, ""},
      {"a€b", 2, "a€"},
      {"😀😀😀", 2, "😀😀"},
      {Repeat("ü", 25), 20, Repeat("ü", 20)},
      {"\xC3" "ab", 2, "\xC3" "a"},  // a broken byte is one character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8 + " / " + std::to_string(c.n));
    EXPECT_EQ(Utf8Left(c.utf8, c.n), c.expected);
  }
}

// Cutting a text to n characters and then converting must give the first n bytes of the whole
// converted text: the record stores "the first 20 characters" whichever way it is computed.
TEST(Cp1252, CuttingAndConvertingAgree) {
  const std::vector<std::string> texts = {
      "Jörg Müßig", "王小明 und €", "a😀b😀c", "\xC3(\xE2\x82x\xC0\xAF\xED\xA0\x80z", "\xF4\x90\x80\x80!",
  };
  for (const std::string& t : texts) {
    const std::string all = Utf8ToCp1252(t);
    for (std::size_t n = 0; n <= all.size() + 1; ++n) {
      SCOPED_TRACE(t + " / " + std::to_string(n));
      EXPECT_EQ(Utf8ToCp1252(Utf8Left(t, n)), all.substr(0, n));
    }
  }
}

}  // namespace
}  // namespace savefile
