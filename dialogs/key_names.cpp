/*
 * Builds, on the first call only, a table of 227 key names indexed by code. It is filled from a
 * list of single codes and from runs made of a prefix and a counter, and codes named by neither
 * keep an empty string. KeyNames returns references into this static table, and empty ones for
 * codes out of range.
 */
#include "dialogs/key_names.h"

#include <array>
#include <string_view>

namespace dialogs {
namespace {

struct Named {
  int Code;
  std::string_view Name;
};

// Every named code; the runs of digits, letters, keypad digits and F-keys are made below.
constexpr Named kNamedKeys[] = {
    {8, "<-"},          {9, "Tab"},          {12, "5"},          {13, "Enter"},
    {16, "Shift"},      {17, "Strg"},        {18, "Alt"},        {19, "Pause"},
    {20, "Shift-Feststelltaste"},            {27, "Esc"},        {32, "Leertaste"},
    {33, "Bild hoch"},  {34, "Bild runter"}, {35, "Ende"},       {36, "Pos 1"},
    {37, "Links"},      {38, "Hoch"},        {39, "Rechts"},     {40, "Runter"},
    {44, "Druck"},      {45, "Einfg"},       {46, "Entf"},       {91, "Windows"},
    {93, "Rechts Maustaste"},                {106, "Num *"},     {107, "Num +"},
    {109, "Num -"},     {110, "Num ,"},      {111, "Num /"},     {144, "Num"},
    {145, "Rollen"},    {186, "Ü"},          {187, "+"},         {188, ","},
    {189, "-"},         {190, "."},          {191, "#"},         {192, "Ö"},
    {219, "ß"},         {220, "^"},          {221, "´"},         {222, "Ä"},
    {226, "<"},
};

// Runs of codes named by a prefix and a counting character: "0".."9", "A".."Z",
// "Num 0".."Num 9", "F1".."F12".
struct Run {
  int First, Last;
  std::string_view Prefix;
  char FirstChar;  // 0: the number from 1 upwards instead of a character
};
constexpr Run kRuns[] = {
    {48, 57, "", '0'}, {65, 90, "", 'A'}, {96, 105, "Num ", '0'}, {112, 123, "F", 0},
};

std::array<std::string, kHighestKeyCode + 1> MakeTable() {
  std::array<std::string, kHighestKeyCode + 1> table;
  // Every listed code must lie in 0..226 to index the table.
  for (const Named& k : kNamedKeys) table[std::size_t(k.Code)] = k.Name;
  for (const Run& r : kRuns)
    for (int code = r.First; code <= r.Last; ++code) {
      const int i = code - r.First;
      // Code 100 in the keypad run gives i 4 and "Num 4"; code 123 in the F-key run gives i 11 and
      // "F12".
      table[std::size_t(code)] = std::string(r.Prefix) +
                                 (r.FirstChar ? std::string(1, char(r.FirstChar + i)) : std::to_string(i + 1));
    }
  return table;
}

}  // namespace

const std::string& KeyNames(int code) {
  // A function-local static, built once on first use and reused by every later call.
  static const std::array<std::string, kHighestKeyCode + 1> table = MakeTable();
  static const std::string none;
  // Codes out of range return a static empty string, so the reference stays valid.
  if (code < 0 || code > kHighestKeyCode) return none;
  return table[std::size_t(code)];
}

}  // namespace dialogs
