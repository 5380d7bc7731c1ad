#pragma once
// Windows-1252 <-> UTF-8, for the texts of the save record.

#include <string>
#include <string_view>

namespace savefile {

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined map to the
// C1 control characters of the same value, so every byte string survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold (and malformed UTF-8) become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// The text without the characters Windows-1252 cannot hold (and without malformed UTF-8):
// what a text box that feeds the save record accepts.
std::string KeepCp1252(std::string_view utf8);

// The first n characters of a UTF-8 text.
std::string Utf8Left(std::string_view utf8, std::size_t n);

}  // namespace savefile
