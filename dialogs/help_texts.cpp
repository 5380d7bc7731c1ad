/*
 * Holds the German texts of the help dialog as constant static arrays and hands them out as spans.
 * The dialog joins the help lines and cheat lines into memo text. The Extras table also gives each
 * picture's control name, position, size, hint and the text it shows when clicked. The Info note,
 * refusal and contact strings are separate constants.
 */
#include "dialogs/help_texts.h"

namespace dialogs {
namespace {

// One entry per memo line: empty entries make blank lines, and leading spaces indent the key
// lists.
constexpr std::string_view kHelpLines[] = {
    "Hallo und willkommen bei Brixa!",
    "Viel Spass beim Spielen wünscht das Brixa-Team.",
    "",
    "Ziel des Spieles ist es, die Figur durch so viele Level ",
    "wie möglich zu bewegen, ohne zu sterben.",
    "",
    "Sie bewegen die Figur mit:",
    "    Pfeiltasten:",
    "      OBEN       Figur guckt nach oben",
    "      UNTEN    Figur knieht",
    "      RECHTS  Figur geht nach rechts",
    "      LINKS      Figur geht nach links",
    "    ALT       Springen",
    "    STRG    Schiessen",
    "    SHIFT    Waffe wechseln",
    "    0Num     Rückwärts laufen",
    "(Grundeinstellung, kann geändert werden)",
    "",
    "Tasten",
    "      C      Cheats eingabe",
    "      O      Optionen",
    "      P      Pause",
    "      Esc    Beenden",
    "",
    "Anmerkung:",
    "     Um ein Level zu beenden, muss",
    "     man ALLE Aliens beseitigt haben.",
    "",
    "Tips",
    "     - um grössere Springpartien leicht",
    "       zu überwinden, ist es gut sich hin-",
    "       zukniehen. Dadurch wird die Figur",
    "       breiter, und somit fällt man nicht",
    "       beim kleinsten Fehler runter.",
};

// Tabs put each code's effect in a column, and entries that start with tabs continue the effect of
// the entry before.
constexpr std::string_view kCheatList[] = {
    "Die Cheats heissen:",
    "Zirpuda:\t\t1. mil Flammen",
    "Quonix:\t\t1. mil Raketen",
    "Vimsy:\t\tVolle Energie",
    "Gorm eil Tux:\tEndgegner bleibt",
    "\t\t  stehen",
    "Jump Stage Kindly:\tLevel Sprung",
    "Wyx:\t\tSie bekommen einen",
    "\t\t  Schlüssel",
    "U be a winner:\tSie haben von allen",
    "\t\t  1. mil Schuss",
};

// Fields follow ExtraPicture: name, left, top, hint, art, width, height and click text. The
// pictures run down the page from top 24 to 320.
constexpr ExtraPicture kExtras[] = {
    {"ImageDynamit", 16, 24, "Dynamit", "Dynamit", 36, 16,
     "Dies ist Dynamit, wenn es nach X Sekunden hochgeht ist das Level verloren!"},
    {"ImageZundschnur", 16, 64, "Zündschnur", "Zundschnur", 60, 3,
     "Je länger die Zündschnur (rechts neben dem Dynamit) noch ist, desto mehr Zeit haben sie noch um "
     "das Level zu beenden"},
    {"ImageSchlussel", 16, 120, "Schlüssel", "Schlussel1", 30, 13,
     "Mit dem Schlüssel öffnen sie Türen. Wie sie das machen ist beim Schlüsselloch beschrieben."},
    {"ImageSchlusselloch", 16, 144, "Schlüsselloch", "Schlusselloch", 18, 32,
     "Das Schlüsselloch nutzt ihnen nur etwas, wenn sie einen Schlüssel haben. Dann können sie den "
     "Schlüssel oben rechts wählen. Drücken sie Strg (schiessen), dann öffnet sich im Level eine Tür / "
     "Falltür."},
    {"ImageMedipack", 15, 200, "Medipack", "MediPack1", 52, 39,
     "Wenn sie einen Medipack einsammeln, können Sie ihn zu jedem Zeitpunkt einstzen. Dann ist die "
     "Gesundheit wieder auf 100%."},
    {"ImageTaschenlampe", 16, 264, "Taschenlampe", "Taschenlampe1", 32, 19,
     "Die Taschenlampe macht \"unsichtbare\" Blöcke wieder sichtbar. Dazu müssen sie sie rechts oben "
     "gewählt haben. Jetzt können sie die Steine vor sich sehen."},
    {"ImageZielscheibe", 16, 320, "Zielscheibe", "Zielscheibe", 40, 45,
     "Wenn sie auf die Zielscheibe schiessen, öffnet sich eine Falltür."},
};

}  // namespace

// Each array has static storage, so the spans these functions return stay valid for the whole
// program.
std::span<const std::string_view> HelpLines() { return kHelpLines; }
std::span<const std::string_view> CheatListLines() { return kCheatList; }
std::span<const ExtraPicture> ExtraPictures() { return kExtras; }

// Already split with CRLF, the same separator JoinLines puts into the other memo texts.
const std::string_view kInfoNote =
    "Brixa ist ein kleines Jump'n'Run mit viel Geballer, das in der Freizeit entstanden ist.\r\n"
    "\r\n"
    "Wir freuen uns über jede Rückmeldung: Fehler, Ideen für neue Level und Lob.";
const std::string_view kCheatsRefused =
    "Die Cheats können Sie erst sehen, wenn sie das 10. Level überwunden haben.";
const std::string_view kMakerEmail = "brixa@example.org";
const std::string_view kMakerWeb = "https://brixa.example.org";

}  // namespace dialogs
