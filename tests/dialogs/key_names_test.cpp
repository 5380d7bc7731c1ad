// KeyNames: the German names of the virtual-key codes.

#include <gtest/gtest.h>

#include "dialogs/key_names.h"

namespace dialogs {
namespace {

TEST(KeyNames, NamesTheCodesAsTheKeyConfigurationShowsThem) {
  const struct {
    int Code;
    const char* Name;
  } cases[] = {
      {8, "<-"},        {12, "5"},          {20, "Shift-Feststelltaste"}, {32, "Leertaste"},
      {36, "Pos 1"},    {48, "0"},          {57, "9"},                    {65, "A"},
      {90, "Z"},        {93, "Rechts Maustaste"}, {96, "Num 0"},          {105, "Num 9"},
      {110, "Num ,"},   {112, "F1"},        {123, "F12"},                 {144, "Num"},
      {186, "Ü"},       {192, "Ö"},         {219, "ß"},                   {221, "´"},
      {222, "Ä"},       {226, "<"},
      // No name: gaps of the table and codes outside it.
      {0, ""},          {47, ""},           {124, ""},                    {225, ""},
      {227, ""},        {-1, ""},           {65535, ""},
  };
  // Codes past the table's ends, such as -1 and 65535, give an empty name as gaps do; the code is
  // streamed so a failure names it.
  for (const auto& c : cases) EXPECT_EQ(KeyNames(c.Code), c.Name) << c.Code;
}

TEST(KeyNames, HasOneHundredAndOneShortNames) {
  int named = 0;
  for (int code = 0; code <= kHighestKeyCode; ++code) {
    const std::string& name = KeyNames(code);
    if (name.empty()) continue;
    ++named;
    int characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes of the form 10xxxxxx: "Ü" is two
    // bytes but one character.
    for (unsigned char ch : name) characters += (ch & 0xC0) != 0x80;
    // Each name must fit 20 characters counted this way, not in bytes.
    EXPECT_LE(characters, 20) << code;
  }
  EXPECT_EQ(named, 101);
}

}  // namespace
}  // namespace dialogs
