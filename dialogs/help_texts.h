#pragma once
// The texts of the help dialog: the help on the left, the notes of the Info page, the texts
// of the Extras pictures and the list of cheat codes.

#include <span>
#include <string_view>

namespace dialogs {

std::span<const std::string_view> HelpLines();
std::span<const std::string_view> CheatListLines();
extern const std::string_view kInfoNote;
extern const std::string_view kCheatsRefused;
extern const std::string_view kMakerEmail;
extern const std::string_view kMakerWeb;

// An Extras picture: its control name, position, hint, the game's art it shows and the text
// it puts into the page's text box when clicked.
struct ExtraPicture {
  const char* Name;
  int Left, Top;
  const char* Hint;
  const char* Art;
  int Width, Height;  // shown at this size
  const char* Text;
};
std::span<const ExtraPicture> ExtraPictures();

}  // namespace dialogs
