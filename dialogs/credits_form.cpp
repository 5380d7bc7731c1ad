/*
 * Builds the credits window and, on each activation, writes the version into its caption and
 * recolours the window, the list and both address labels in one randomly drawn scheme. Every click
 * target and Enter only set the modal result to mrOk.
 */
#include "dialogs/credits_form.h"

#include <string>

#include "dialogs/form_kit.h"
#include "dialogs/help_texts.h"
#include "ui/platform.h"

namespace dialogs {
namespace {

// The colour schemes: background and text.
struct Scheme {
  ui::Color Background, Text;
};
constexpr Scheme kCreditsSchemes[] = {
    {{120, 0, 253}, {255, 255, 0}},  // violet, yellow
    {{0, 0, 255}, {255, 255, 0}},    // blue, yellow
    {{255, 0, 0}, {255, 255, 0}},    // red, yellow
    {{255, 255, 0}, {0, 0, 0}},      // yellow, black
    {{0, 128, 0}, {0, 0, 0}},        // green, black
};

constexpr const char* kCredits =
    "Programmierung\r\n  Brixa-Team\r\n\r\n"
    "Grafik\r\n  Brixa-Team\r\n\r\n"
    "Idee\r\n  Brixa-Team\r\n\r\n"
    "Level Design\r\n  Brixa-Team\r\n\r\n"
    "Spiele Tester\r\n  Freunde und\r\n  Familie\r\n\r\n"
    "  u.v.a.";

constexpr int kEnter = 13;

}  // namespace

// Example: 123 gives "Version 1.23", and 1234 gives "Version 1.23" too, since only three digits
// are read; a single digit such as 7 gives "Version 7.".
std::string VersionCaption(int version) {
  const std::string digits = std::to_string(version);
  return "Version " + digits.substr(0, 1) + "." + digits.substr(1, 2);
}

TFormCredits::TFormCredits(ui::Platform& platform, const savefile::TSaveData& save)
    : ui::Form(platform, "TFormCredits"), save_(save) {
  PlaceDialog(*this, "Version 1.00", 297, 458);
  ui::Sprite& title = AddPicture(*this, "ImageHilfe", nullptr, 0, 0, "ImageUfoRechts", 297, 143);
  title.OnMouseDown = [this] { CloseClick(); };

  ui::Memo& memo = AddMemo(*this, "MemoCredits", nullptr, 100, 153, 97, 223, kCredits);
  memo.ScrollBar = false;
  memo.TextFont.Height = 10;  // "Programmierung" fits the narrow list on one line
  memo.OnMouseDown = [this] { CloseClick(); };

  ui::Label& text = AddLabel(*this, "LabelText", nullptr, 20, 420, "E-mail: Update:");
  ui::Label& addresses = AddLabel(*this, "Label1", nullptr, 75, 420, "");
  addresses.SetText(std::string(kMakerEmail) + " " + std::string(kMakerWeb));
  // AutoSize is switched off so the fixed height and the widths set below hold; both labels get
  // opaque backgrounds so the scheme colour shows.
  for (ui::Label* l : {&text, &addresses}) {
    l->AutoSize = false;
    l->Top = 420;
    l->Height = 26;
    l->TransparentBackground = false;
  }
  text.Width = 51;
  addresses.Width = 161;

  OnActivate = [this] { FormActivate(); };
  OnKeyDown = [this](int key) {
    if (key == kEnter) CloseClick();
  };
  OnMouseDown = [this] { CloseClick(); };
}

void TFormCredits::FormActivate() {
  Caption = VersionCaption(save_.Version);
  // Scheme is kept 1-based, so the table is read at Scheme - 1.
  Scheme = platform().Random(5) + 1;
  const auto& s = kCreditsSchemes[Scheme - 1];
  Colour = s.Background;
  // These three names must match controls the constructor added, since Find's result is used
  // without a check.
  for (const char* name : {"MemoCredits", "Label1", "LabelText"}) {
    ui::Control* c = Find(name);
    c->Colour = s.Background;
    c->TextFont.Colour = s.Text;
  }
}

void TFormCredits::CloseClick() { ModalResult = ui::mrOk; }

}  // namespace dialogs
