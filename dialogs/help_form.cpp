/*
 * Builds the help dialog, with a fixed help memo on the left and a frame on the right
 * (GroupBoxWaffen) whose contents switch between six pages. The constructor creates every page
 * control up front from kPageItems, the Extras pictures and one shared memo, and records each of
 * them in pageControls_. Switching pages hides that whole list and then shows the kPageItems rows
 * tagged with the page's name. The radio buttons call the Show methods through member pointers,
 * and each activation returns to the Info page. The Cheats page reads the save file again and
 * lists the codes only once the stored level reaches 10.
 */
#include "dialogs/help_form.h"

#include <string>

#include "dialogs/form_kit.h"
#include "dialogs/help_texts.h"
#include "savefile/save_file.h"
#include "ui/platform.h"

namespace dialogs {
namespace {

// Text colour of the two contact labels on the Info page, set in the constructor.
constexpr ui::Color kBlue{0, 0, 255};

enum class Kind { Label, WrappedLabel, Picture, GroupBox };

// Everything the pages show besides the shared text box. Parent: a group box of this table,
// or (nullptr) the page area GroupBoxWaffen. Text: a caption, or the art a picture shows.
struct PageItem {
  // Name that ShowPage compares with, so all rows with the same name appear together.
  const char* Page;
  Kind What;
  const char* Name;
  // Must name a group box from an earlier row, because the constructor walks the table in order
  // and finds the parent with Find.
  const char* Parent;
  int Left, Top, Width, Height;  // 0 x 0: the size of the text or picture
  const char* Text;
};
// The Info rows LabelEmail and LabelWWW get their text later, from kMakerEmail and kMakerWeb in
// the constructor.
constexpr PageItem kPageItems[] = {
    // Info: where to write and where the updates are.
    {"Info", Kind::Label, "LabelBug", nullptr, 68, 265, 0, 0, "Fehler, Tipps und Ideen an:"},
    {"Info", Kind::Label, "LabelEmail", nullptr, 85, 280, 0, 0, ""},
    {"Info", Kind::Label, "LabelUpdates", nullptr, 68, 305, 0, 0, "Updates unter:"},
    {"Info", Kind::Label, "LabelWWW", nullptr, 85, 320, 0, 0, ""},
    // Waffen: picture, name, damage and reload time of each weapon.
    {"Waffen", Kind::Label, "LabelWaffenA", nullptr, 130, 25, 0, 0, "Schaden"},
    {"Waffen", Kind::Label, "LabelWaffenB", nullptr, 225, 25, 0, 0, "Ladezeit"},
    {"Waffen", Kind::Picture, "ImagePistole", nullptr, 24, 50, 0, 0, "Pistole1"},
    {"Waffen", Kind::Label, "LabelPistole", nullptr, 48, 84, 0, 0, "Pistole"},
    {"Waffen", Kind::Label, "LabelA1", nullptr, 130, 55, 0, 0, "gering"},
    {"Waffen", Kind::Label, "LabelB1", nullptr, 225, 55, 0, 0, "einmal drücken"},
    {"Waffen", Kind::Picture, "ImageGewehr", nullptr, 24, 108, 0, 0, "Gewehr1"},
    {"Waffen", Kind::Label, "LabelGewehr", nullptr, 40, 140, 0, 0, "Gewehr"},
    {"Waffen", Kind::Label, "LabelA2", nullptr, 130, 119, 0, 0, "mittel - gross"},
    {"Waffen", Kind::Label, "LabelB2", nullptr, 225, 119, 0, 0, "einmal drücken"},
    {"Waffen", Kind::Picture, "ImageGUzi", nullptr, 24, 180, 0, 0, "GUzi1"},
    {"Waffen", Kind::Label, "LabelGUzi", nullptr, 32, 220, 0, 0, "Gedämpfte Uzi"},
    {"Waffen", Kind::Label, "LabelA3", nullptr, 130, 188, 0, 0, "mittel"},
    {"Waffen", Kind::Label, "LabelB3", nullptr, 225, 188, 0, 0, "sehr kurz"},
    {"Waffen", Kind::Picture, "ImageFlammenwerfer", nullptr, 24, 260, 0, 0, "Flammenwerfer1"},
    {"Waffen", Kind::Label, "LabelFlammenwerfer", nullptr, 24, 292, 0, 0, "Flammenwerfer"},
    {"Waffen", Kind::Label, "LabelA4", nullptr, 130, 262, 0, 0, "gross"},
    {"Waffen", Kind::Label, "LabelB4", nullptr, 225, 262, 0, 0, "----------"},
    {"Waffen", Kind::Picture, "ImageRaketenwerfer", nullptr, 24, 324, 0, 0, "Raketenwerfer1"},
    {"Waffen", Kind::Label, "LabelRaketenwerfer", nullptr, 24, 356, 0, 0, "Raketenwerfer"},
    {"Waffen", Kind::Label, "LabelA5", nullptr, 130, 336, 0, 0, "sehr gross"},
    {"Waffen", Kind::Label, "LabelB5", nullptr, 225, 336, 0, 0, "sehr lang"},
    // Alien: the three kinds by strength and the end bosses (big pictures shown smaller). All
    // see-through, the strong one too: our pictures stand on a key colour that would show as
    // a box around it.
    {"Alien", Kind::Picture, "ImageAlienAkteX", nullptr, 27, 34, 68, 86, "ImageGrunKrallenRechts"},
    {"Alien", Kind::Label, "LabelAlien1", nullptr, 50, 123, 0, 0, "leicht"},
    {"Alien", Kind::Picture, "ImageGrunAlien", nullptr, 112, 34, 78, 90, "AlienGrunBigSammelLinks"},
    {"Alien", Kind::Label, "LabelAlien2", nullptr, 141, 126, 0, 0, "mittel"},
    {"Alien", Kind::Picture, "ImageSimpsonAlien", nullptr, 223, 34, 56, 76, "SimpsonAlien"},
    {"Alien", Kind::Label, "LabelAlien3", nullptr, 235, 112, 0, 0, "schwer"},
    {"Alien", Kind::Picture, "ImageDrumov", nullptr, 21, 247, 0, 0, "ImageDrumov"},
    {"Alien", Kind::Label, "LabelAlien4a", nullptr, 45, 313, 0, 0, "Viktor Drumov"},
    {"Alien", Kind::Picture, "ImageFloppy", nullptr, 167, 242, 120, 62, "ImageUfoRechts"},
    {"Alien", Kind::Label, "LabelAlien4", nullptr, 86, 331, 0, 0, "End-Gegner (harte Brocken)"},
    // Steine: the block colours and the deadly ground.
    {"Steine", Kind::GroupBox, "GroupBoxNomalBlocke", nullptr, 8, 16, 289, 209, "Blöcke"},
    {"Steine", Kind::Picture, "Image2", "GroupBoxNomalBlocke", 32, 32, 0, 0, "GrauerBlock"},
    {"Steine", Kind::Picture, "Image3", "GroupBoxNomalBlocke", 120, 32, 0, 0, "RoterBlock"},
    {"Steine", Kind::Picture, "Image7", "GroupBoxNomalBlocke", 208, 32, 0, 0, "GelbGrunerBlock"},
    {"Steine", Kind::Picture, "Image5", "GroupBoxNomalBlocke", 32, 96, 0, 0, "GrunerBlock"},
    {"Steine", Kind::Picture, "Image6", "GroupBoxNomalBlocke", 120, 96, 0, 0, "BlauerBlock"},
    {"Steine", Kind::Picture, "Image4", "GroupBoxNomalBlocke", 208, 96, 0, 0, "GelberBlock"},
    {"Steine", Kind::WrappedLabel, "Label4", "GroupBoxNomalBlocke", 17, 160, 255, 31,
     "Manche Steine ändern die Farbe wenn man drauftritt. Dann hat sich irgend wo im Level eine Tür "
     "geöffnet"},
    {"Steine", Kind::GroupBox, "GroupBoxtotlicheLandschaften", nullptr, 8, 232, 289, 145,
     "tötliche \"Landschaft\""},
    {"Steine", Kind::Picture, "Image8", "GroupBoxtotlicheLandschaften", 82, 25, 40, 40, "HalbSaureBild1"},
    {"Steine", Kind::Label, "Label3", "GroupBoxtotlicheLandschaften", 170, 44, 0, 0, "Säure"},
    {"Steine", Kind::Picture, "Image9", "GroupBoxtotlicheLandschaften", 82, 81, 0, 0, "FeuerVorschau"},
    {"Steine", Kind::Label, "Label2", "GroupBoxtotlicheLandschaften", 170, 100, 0, 0, "Feuer"},
    // Extras: the pictures themselves come from the Extras table.
    {"Extras", Kind::WrappedLabel, "LabelExtras1", nullptr, 88, 276, 170, 26,
     "Klicken Sie auf das Symbol zu dem Sie Inforamtionen wünschen."},
};

// The page radio buttons: name, position, caption, page.
struct PageButton {
  const char* Name;
  int Left, Top;
  const char* Caption;
  // Member function that the button's click handler calls through the form.
  void (TFormHilfe::*Show)();
};
// Two columns at left 104 and 176, with three rows at tops 320, 344 and 370.
constexpr PageButton kPageButtons[] = {
    {"RadioButton1", 104, 320, "&Info", &TFormHilfe::ShowInfo},
    {"RadioButtonSteine", 176, 320, "&Steine", &TFormHilfe::ShowSteine},
    {"RadioButtonAlien", 104, 344, "&Alien", &TFormHilfe::ShowAlien},
    {"RadioButtonExtras", 176, 344, "&Extras", &TFormHilfe::ShowExtras},
    {"RadioButtonWaffen", 104, 370, "&Waffen", &TFormHilfe::ShowWaffen},
    {"RadioButtonCheats", 176, 370, "&Cheats", &TFormHilfe::ShowCheats},
};

// Puts CRLF between lines and none after the last one, so {"a", "", "b"} gives "a\r\n\r\nb". A
// leading empty line adds nothing, because the separator is only added once text is non-empty.
template <class Lines>
std::string JoinLines(const Lines& lines) {
  std::string text;
  for (std::string_view line : lines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

}  // namespace

TFormHilfe::TFormHilfe(ui::Platform& platform, DialogContext context)
    : ui::Form(platform, "TFormHilfe"), context_(std::move(context)) {
  PlaceDialog(*this, "Hilfe", 606, 389);

  // Not added to pageControls_, so the help text stays visible on every page.
  MemoHilfe = &AddMemo(*this, "MemoHilfe", nullptr, 8, 8, 281, 297, JoinLines(HelpLines()));

  ui::Button& ok = AddButton(*this, "ButtonOK", nullptr, 17, 333, 70, 25, "OK");
  ok.Default = true;
  ok.ModalResult = ui::mrOk;

  for (const PageButton& p : kPageButtons) {
    ui::RadioButton& r = AddRadioButton(*this, p.Name, nullptr, p.Left, p.Top, 0, p.Caption);
    if (p.Show == &TFormHilfe::ShowInfo) r.SetChecked(true);  // before its handler: runs none
    // The lambda copies the member pointer, so each button keeps its own page after the loop
    // variable is gone.
    r.OnClick = [this, show = p.Show] { (this->*show)(); };
  }

  // Starts with an empty caption; the Waffen, Alien, Extras and Cheats pages write their own
  // caption.
  GroupBoxWaffen = &AddGroupBox(*this, "GroupBoxWaffen", nullptr, 296, 0, 305, 385, "");
  for (const PageItem& item : kPageItems) {
    // Rows without a Parent go into the frame. Other rows find their group box by name, so it must
    // already exist, as GroupBoxNomalBlocke does before Image2.
    ui::Control* parent = item.Parent ? Find(item.Parent) : GroupBoxWaffen;
    ui::Control* c = nullptr;
    switch (item.What) {
      case Kind::Label: c = &AddLabel(*this, item.Name, parent, item.Left, item.Top, item.Text); break;
      case Kind::WrappedLabel: {
        // The label is made without text, and AutoSize is turned off before the caption is set, so
        // the table's fixed size applies, e.g. 255 by 31 for Label4.
        ui::Label& l = AddLabel(*this, item.Name, parent, item.Left, item.Top, "");
        l.AutoSize = false;
        l.Width = item.Width;
        l.Height = item.Height;
        l.Caption = item.Text;
        c = &l;
        break;
      }
      case Kind::Picture:
        c = &AddPicture(*this, item.Name, parent, item.Left, item.Top, item.Text, item.Width, item.Height);
        break;
      case Kind::GroupBox:
        c = &AddGroupBox(*this, item.Name, parent, item.Left, item.Top, item.Width, item.Height, item.Text);
        break;
    }
    // Every table control goes into the list that HideAllPages hides, group boxes included.
    pageControls_.push_back(c);
  }
  // These pictures are not in kPageItems, so ShowPage never shows them and ShowExtras shows them
  // by name. Each picture's click hands the text it copied here to ExtraClick.
  for (const ExtraPicture& e : ExtraPictures()) {
    ui::Sprite& s = AddPicture(*this, e.Name, GroupBoxWaffen, e.Left, e.Top, e.Art, e.Width, e.Height);
    s.Hint = e.Hint;
    s.OnMouseDown = [this, text = std::string(e.Text)] { ExtraClick(text); };
    pageControls_.push_back(&s);
  }
  // Both names are rows of kPageItems, so Find returns a label here.
  for (const char* name : {"LabelEmail", "LabelWWW"}) {
    auto* l = static_cast<ui::Label*>(Find(name));
    l->TextFont.Colour = kBlue;
    l->SetText(std::string(name == std::string("LabelEmail") ? kMakerEmail : kMakerWeb));
  }

  // Starts at zero size. Each page that uses it places it with PlaceMemo and shows it again after
  // ShowPage has hidden it.
  Memo = &AddMemo(*this, "Memo", GroupBoxWaffen, 0, 0, 0, 0, "");
  Memo->ScrollBar = false;
  pageControls_.push_back(Memo);

  // Every activation shows the Info page, whatever page was shown before.
  OnActivate = [this] { FormActivate(); };
}

void TFormHilfe::FormActivate() { ShowInfo(); }

// Hides the table controls, the Extras pictures and the shared memo; MemoHilfe, OK and the radio
// buttons stay visible.
void TFormHilfe::HideAllPages() {
  for (ui::Control* c : pageControls_) c->Visible = false;
}

// A name with no rows, such as "Cheats", just hides everything.
void TFormHilfe::ShowPage(const char* page) {
  HideAllPages();
  for (const PageItem& item : kPageItems)
    if (std::string_view(item.Page) == page) Find(item.Name)->Visible = true;
}

void TFormHilfe::PlaceMemo(int left, int top, int width, int height) {
  Memo->Left = left;
  Memo->Top = top;
  Memo->Width = width;
  Memo->Height = height;
}

void TFormHilfe::ShowInfo() {
  ShowPage("Info");
  Memo->Caption.clear();
  // The memo ends at top 241 (48 + 193), above the contact labels that start at top 265.
  PlaceMemo(46, 48, 213, 193);
  Memo->Caption = std::string(kInfoNote);
  Memo->Visible = true;
}

void TFormHilfe::ShowWaffen() {
  ShowPage("Waffen");
  GroupBoxWaffen->Caption = "Waffen";
}

void TFormHilfe::ShowAlien() {
  ShowPage("Alien");
  GroupBoxWaffen->Caption = "Alien";
}

// Does not change the frame caption, which keeps the one from the page shown before; the page's
// own two group boxes carry its titles.
void TFormHilfe::ShowSteine() { ShowPage("Steine"); }

void TFormHilfe::ShowExtras() {
  ShowPage("Extras");
  // After ShowPage has hidden them, the seven Extras pictures are shown again by name, and the
  // memo stays empty until one is clicked.
  for (const ExtraPicture& e : ExtraPictures()) Find(e.Name)->Visible = true;
  GroupBoxWaffen->Caption = "Extras";
  // Left 80 is right of the pictures, which start at 15 or 16 and are at most 60 wide (16 + 60 =
  // 76).
  PlaceMemo(80, 24, 209, 129);
  Memo->Enabled = true;
  Memo->Caption.clear();
  Memo->Visible = true;
}

// Replaces the memo text with the text a clicked Extras picture captured when it was made.
void TFormHilfe::ExtraClick(const std::string& text) { Memo->Caption = text; }

void TFormHilfe::ShowCheats() {
  // Calls HideAllPages directly, because no table row belongs to this page.
  HideAllPages();
  GroupBoxWaffen->Caption = "Cheats";
  // Read again, whatever comes of it: the list depends on the level reached as stored.
  savefile::ReadSaveFile(context_.SavePath, context_.SaveData);
  // Gives nullptr when no player is chosen; that case takes the refusal branch below.
  const savefile::TPlayerSlot* profile = context_.Profile();
  // A clamped highest level of 9 shows the refusal, and 10 shows the list.
  if (!profile || savefile::ClampedMaxLevel(*profile) < 10) {
    // The refusal goes into the memo at whatever place it last had; a message box is added only
    // when the profile is missing.
    Memo->Caption = std::string(kCheatsRefused);
    Memo->Visible = true;
    if (!profile) platform().MessageBox("Brixa", "Wählen sie einen Spieler", ui::Buttons::Ok);
    return;
  }
  Memo->Enabled = true;
  // Placed at 48,48 with size 209 by 193, and its lines joined the same way as the help text.
  PlaceMemo(48, 48, 209, 193);
  Memo->Visible = true;
  Memo->Caption = JoinLines(CheatListLines());
}

}  // namespace dialogs
