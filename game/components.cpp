// The game window's components, in the window's component order, which is the draw order:
// a later sprite covers an earlier one. So the heroine is drawn behind the blocks, the goal
// and the HUD, and AlienAkteX1 (the end boss) in front of almost everything.

#include "art/picture_table.h"
#include "game/brixa_form.h"
#include "ui/platform.h"

namespace game {
namespace {

// Tells CreateComponents which control to make for a row. A sprite uses every column, a label
// reads only the kHidden flag, and a panel reads only Width and Height.
enum class Kind { Sprite, Label, Panel };
// These bits are combined with | in a row's Flag and tested with & in CreateComponents.
enum Flags : unsigned {
  // Passed to SetAutoSize as the last step for a sprite, after its size and picture are in place.
  kAuto = 1,         // AutoSize: the size follows the picture
  // Copied into the sprite's Transparent field; labels and panels ignore it.
  kTransparent = 2,  // the picture's bottom-left colour is see-through
  // Read for sprites and labels, whose Visible starts as its negation. Hidden sprites such as
  // BrixaRechts or ImageGrunKrallenLinks still matter, because the body and the patrolling enemies
  // copy their pictures.
  kHidden = 4,       // starts invisible
  // Copied into the sprite's Stretch field. The rows that carry it are ImageBeam and the two UFO
  // pictures.
  kStretch = 8,      // the picture is scaled to the sprite's size
};
// kNoPicture: the sprite starts without a picture, at the row's size. kOwnPicture: it takes the
// platform's template picture of the same name and that picture's size. kEmptyPicture: it takes
// the template picture but keeps the row's size. KeineGewahlteWaffe is the only such row, and
// CommonTail hands it to PlaceBlock for every parked block.
enum PictureKind { kNoPicture, kOwnPicture, kEmptyPicture };

// One component of the window, read once by CreateComponents.
struct ComponentRow {
  // Used verbatim as the key for Spr, Lbl and Find and for the template picture. A row's name and
  // every lookup of it must change together, since Spr stops the program on a name that is missing
  // here.
  const char* Name;
  // Decides the control type that Add creates. Sprites are reached later with Spr, labels with
  // Lbl, and the two panels with Find.
  Kind What;
  // For rows without a picture of their own, these values are the sprite's size. The Block rows,
  // the FeindPF and FeindPW rows, and the HalbWasser and HalbFeuer rows are 41 square, one pixel
  // over BlockIndex::kMinBox, so a block's box keeps its own 41 pixels. For panels they set the
  // panel's size: PanelX is 2000 wide and 0 high, PanelY 0 wide and 1000 high.
  int Width, Height;  // for sprites with their own picture: the picture's size (0 here)
  // Any mix of Flags bits. It is 0 for the blocks, the FeindPF and FeindPW rows, and for the
  // labels and panels that start shown.
  unsigned Flag;
  // Whether the sprite gets a template picture and whose size it then takes; see PictureKind.
  PictureKind Picture;
};

// Rows in creation order, which is also the draw order. The arm and weapon sprites listed before
// ImageBrixa, such as ArmRechts or GewehrLinks, are drawn behind her body. Those listed after her,
// such as SitzArmUntenRechts or UntenArmGUziRechts, are drawn over it. Moving a row changes only
// what covers what. Removing or renaming one breaks every Spr lookup and template picture under
// its name. Hidden rows with their own picture serve as picture sources that the game copies from.
constexpr ComponentRow kComponents[] = {
    {"Medipack", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ZielHintergrund", Kind::Sprite, 0, 0, kTransparent, kOwnPicture},
    {"FeuerVorschau", Kind::Sprite, 0, 0, kHidden, kOwnPicture},
    {"HalbFeuerBild2", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"HalbFeuerBild1", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Flammenwerfer", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"GUzi", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Pistole", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Gewehr", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Raketenwerfer", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"SteinWasser", Kind::Sprite, 0, 0, kHidden, kOwnPicture},
    {"GewehrPatroneLinks", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"GewehrPatroneOben", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"GewehrPatroneRechts", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"RaketeLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"RaketeRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"AlienSchussLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"AlienSchussRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ImageSchussHorizontal", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"ImageSchussVertikal", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"RaketeOben", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"GUzi1", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"Gewehr1", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"Pistole1", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"Raketenwerfer1", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"Flammenwerfer1", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"MediPack1", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"Schlussel1", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"Taschenlampe", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schlussel", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ImageBeam", Kind::Sprite, 0, 0, kStretch|kTransparent|kHidden, kOwnPicture},
    {"Ei", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"GUziObenRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ObenPistoleRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ObenGewehrRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"RaketenwerferObenRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"RaketenwerferObenLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ObenGewehrLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"GUziObenLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ObenPistoleLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"FlammenwerferObenLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"FlammenwerferObenRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ArmObenRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ArmObenLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"BrixaHochRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"BrixaHochLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"BrixaRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"BrixaRunterLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"UntenArmFlammenwerferLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"SitzPistoleLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"SitzGewherLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"SitzRaketenwerferLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"RaketenwerferRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"GewehrRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"PistoleRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"FlammenwerferRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ArmLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"FlammenwerferLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"GUziLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"PistoleLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"GewehrLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"RaketenwerferLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"UntenArmGUziLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"GUziRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"SitzArmUntenLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ArmRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"GrauerBlock", Kind::Sprite, 0, 0, kHidden, kOwnPicture},
    {"RoterBlock", Kind::Sprite, 0, 0, kHidden, kOwnPicture},
    {"GelbGrunerBlock", Kind::Sprite, 0, 0, kHidden, kOwnPicture},
    {"GrunerBlock", Kind::Sprite, 0, 0, kHidden, kOwnPicture},
    {"BlauerBlock", Kind::Sprite, 0, 0, kHidden, kOwnPicture},
    {"GelberBlock", Kind::Sprite, 0, 0, kHidden, kOwnPicture},
    {"ImageFlammeOL", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ImageFlammeOR", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ImageBrixa", Kind::Sprite, 38, 141, kAuto|kTransparent, kNoPicture},
    {"BrixaLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"BrixaRunterRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"SitzArmUntenRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"UntenArmFlammenwerferRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"UntenArmGUziRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"SitzPistoleRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"SitzGewherRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ZielLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ZielRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ImageFlammeR", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ImageFlammeL", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"SitzRaketenwerferRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schlusselloch", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"Zielscheibe", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"ImageGrunKrallenLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"KeineGewahlteWaffe", Kind::Sprite, 0, 0, kAuto|kHidden, kEmptyPicture},
    {"SchussAlienAkteX4", Kind::Sprite, 74, 33, kAuto|kTransparent|kHidden, kNoPicture},
    {"SchussAlienAkteX3", Kind::Sprite, 76, 35, kAuto|kTransparent|kHidden, kNoPicture},
    {"AlienAkteX3", Kind::Sprite, 52, 182, kAuto|kTransparent, kNoPicture},
    {"AlienAkteX4", Kind::Sprite, 52, 182, kAuto|kTransparent, kNoPicture},
    {"AlienAkteX2", Kind::Sprite, 52, 182, kAuto|kTransparent, kNoPicture},
    {"Dynamit", Kind::Sprite, 0, 0, kTransparent, kOwnPicture},
    {"FeindPF1", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPF2", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPF6", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPF3", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPF4", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPW8", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPW9", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPF5", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block42", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPW5", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPW1", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block63", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block65", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block91", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block93", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block94", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block66", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block85", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block86", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block87", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block88", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block89", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block90", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block92", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block69", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block68", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block67", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block120", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block80", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block82", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block81", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block71", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block70", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block75", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block77", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block78", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block79", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block32", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block34", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block119", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block57", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block54", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block56", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block55", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block52", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block118", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block73", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block47", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block49", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block13", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block10", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block11", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block53", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block99", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block46", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block114", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block45", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block115", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block39", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block48", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block62", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block72", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block43", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block41", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block20", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block30", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block29", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block18", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block101", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block26", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block27", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block8", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block9", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block12", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block14", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block3", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block16", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block6", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block59", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block117", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block116", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block51", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block76", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block126", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block38", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block17", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block40", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block15", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block35", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block50", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block61", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block28", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block102", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block104", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block105", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block106", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block121", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block74", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block123", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block44", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block58", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block60", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block36", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block33", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block109", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block21", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block100", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block124", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block125", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block83", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block84", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block64", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block96", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block97", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block110", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block98", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block111", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block4", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block7", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block5", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block122", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block1", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block2", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block19", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block22", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block23", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block24", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block25", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block31", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block37", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block95", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block103", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block107", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block108", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block112", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"Block113", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPW2", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPW3", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPW4", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPW6", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"FeindPW7", Kind::Sprite, 41, 41, 0, kNoPicture},
    {"GlasFass", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"SprungScheibe", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"Ziel", Kind::Sprite, 91, 276, kAuto|kTransparent, kNoPicture},
    {"Flammen", Kind::Sprite, 281, 52, kAuto|kTransparent|kHidden, kNoPicture},
    {"Taschenlampe1", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"HalbWasserBild1", Kind::Sprite, 0, 0, kAuto|kHidden, kOwnPicture},
    {"LabelEnergie", Kind::Label, 0, 0, 0, kNoPicture},
    {"BrixaEnergiebalken", Kind::Sprite, 0, 0, 0, kOwnPicture},
    {"LabelEiTreff", Kind::Label, 0, 0, kHidden, kNoPicture},
    {"GewahlteWaffe", Kind::Sprite, 0, 0, kAuto|kTransparent, kNoPicture},
    {"SchussAnzahl", Kind::Label, 0, 0, 0, kNoPicture},
    {"HalbWasserBild2", Kind::Sprite, 0, 0, kAuto|kHidden, kOwnPicture},
    {"HalbWasser1", Kind::Sprite, 41, 41, kAuto, kNoPicture},
    {"HalbWasser2", Kind::Sprite, 41, 41, kAuto, kNoPicture},
    {"HalbWasser3", Kind::Sprite, 41, 41, kAuto, kNoPicture},
    {"HalbWasser4", Kind::Sprite, 41, 41, kAuto, kNoPicture},
    {"HalbWasser5", Kind::Sprite, 41, 41, kAuto, kNoPicture},
    {"HalbWasser6", Kind::Sprite, 41, 41, kAuto, kNoPicture},
    {"HalbWasser7", Kind::Sprite, 41, 41, kAuto, kNoPicture},
    {"HalbWasser8", Kind::Sprite, 41, 41, kAuto, kNoPicture},
    {"HalbWasser9", Kind::Sprite, 41, 41, kAuto, kNoPicture},
    {"HalbWasser10", Kind::Sprite, 41, 41, kAuto, kNoPicture},
    {"HalbFeuerBild3", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"HalbFeuer1", Kind::Sprite, 41, 41, kTransparent, kNoPicture},
    {"HalbFeuer2", Kind::Sprite, 41, 41, kTransparent, kNoPicture},
    {"HalbFeuer3", Kind::Sprite, 41, 41, kTransparent, kNoPicture},
    {"HalbFeuer4", Kind::Sprite, 41, 41, kTransparent, kNoPicture},
    {"HalbFeuer5", Kind::Sprite, 41, 41, kTransparent, kNoPicture},
    {"HalbFeuer6", Kind::Sprite, 41, 41, kTransparent, kNoPicture},
    {"Zundschnur", Kind::Sprite, 0, 0, kHidden, kOwnPicture},
    {"Schuss19", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss20", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss10", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss9", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss7", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss17", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss18", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss8", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss11", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss1", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss2", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss3", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss4", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss5", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss6", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss16", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss15", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss14", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss12", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"Schuss13", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"AlienGrunBigSammelLinks", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"HalbSaureBild1", Kind::Sprite, 0, 0, kAuto|kHidden, kOwnPicture},
    {"HalbSaureBild2", Kind::Sprite, 0, 0, kAuto|kHidden, kOwnPicture},
    {"ImageUfoRechts", Kind::Sprite, 0, 0, kStretch|kTransparent|kHidden, kOwnPicture},
    {"AlienGrunBigSammelRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ImageGrunKrallenRechts", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"SimpsonAlien", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ImageKrallenInDose", Kind::Sprite, 0, 0, kAuto|kTransparent|kHidden, kOwnPicture},
    {"ImageUfoLinks", Kind::Sprite, 0, 0, kStretch|kTransparent|kHidden, kOwnPicture},
    {"ImageDrumov", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"ImageFloppyLinks", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"ImageFloppyRechts", Kind::Sprite, 0, 0, kTransparent|kHidden, kOwnPicture},
    {"AlienAkteX1", Kind::Sprite, 52, 182, kAuto|kTransparent, kNoPicture},
    {"PanelX", Kind::Panel, 2000, 0, 0, kNoPicture},
    {"PanelY", Kind::Panel, 0, 1000, 0, kNoPicture},
};

}  // namespace

// Makes every component in table order, then styles the HUD labels and caches the pointers the
// tick uses. It must run before anything that calls Spr, Lbl, Find or the cached pointers, such as
// the Bind methods, a level build or ShowDesignCaptions, because those expect every named
// component to exist.
void TFormBrixa::CreateComponents() {
  for (const ComponentRow& row : kComponents) {
    // Panels take only their size and a navy colour; their flags and picture column are not read.
    if (row.What == Kind::Panel) {
      auto& p = Add<ui::Panel>(row.Name);
      p.Width = row.Width;
      p.Height = row.Height;
      p.Colour = ui::kNavy;
      continue;
    }
    // Labels read only kHidden from their row. Their fonts and captions are set after the loop,
    // once every component exists.
    if (row.What == Kind::Label) {
      auto& l = Add<ui::Label>(row.Name);
      l.Visible = !(row.Flag & kHidden);
      l.UpdateSize();
      continue;
    }
    // The row's size is applied first. For ImageBrixa that is 38 x 141, which stays until
    // ComposePlayerSprite gives her a body picture.
    auto& s = Add<ui::Sprite>(row.Name);
    s.Width = row.Width;
    s.Height = row.Height;
    s.Visible = !(row.Flag & kHidden);
    s.Transparent = row.Flag & kTransparent;
    s.Stretch = row.Flag & kStretch;
    // kOwnPicture and kEmptyPicture rows both take the platform's template picture stored under
    // the row's name.
    if (row.Picture != kNoPicture) s.SetPicture(platform().TemplatePicture(row.Name));
    // Only an own picture sets the size, replacing the 0 x 0 from the row. For example, Medipack
    // leaves here with its picture's width and height, while KeineGewahlteWaffe keeps 0 x 0.
    if (row.Picture == kOwnPicture) {
      s.Width = s.GetPicture().Width;
      s.Height = s.GetPicture().Height;
    }
    // Switched on last, after size and picture are set. CommonReset switches it on again for
    // AlienAkteX1 at every level build.
    s.SetAutoSize(row.Flag & kAuto);
  }

  // The HUD labels' design.
  LabelEnergie = &Lbl("LabelEnergie");
  // CommonReset puts this colour back on LabelEnergie at every level build.
  LabelEnergie->TextFont = ui::Font{13, false, ui::kWindowText};
  SchussAnzahl = &Lbl("SchussAnzahl");
  // The ammunition count. It stays empty until an item's count is written, as ApplyCheatResults
  // does with std::to_string.
  SchussAnzahl->TextFont = ui::Font{16, true, ui::kBlack};
  SchussAnzahl->SetText("");
  // LabelEiTreff stays hidden after styling, as its row's kHidden flag set it; CommonReset hides
  // it again at every build.
  LabelEiTreff = &Lbl("LabelEiTreff");
  LabelEiTreff->TextFont = ui::Font{16, true, ui::kRed};
  // Needs LabelEnergie and LabelEiTreff bound just above, since it writes through both pointers.
  ShowDesignCaptions();

  // Cached once for the tick and the key handlers. Each name must appear in the table above, since
  // Spr stops the program otherwise.
  ImageBrixa = &Spr("ImageBrixa");
  // CommonTail places ZielHintergrund at Ziel's position at every build.
  Ziel = &Spr("Ziel");
  ZielHintergrund = &Spr("ZielHintergrund");
  // Its Width shows Energy: the cheats and the boss level write Energy into it.
  BrixaEnergiebalken = &Spr("BrixaEnergiebalken");
  GewahlteWaffe = &Spr("GewahlteWaffe");
  // The source sprite CommonTail hands to PlaceBlock for every block index from BlockCount to 126.
  KeineGewahlteWaffe = &Spr("KeineGewahlteWaffe");
  // CommonReset parks Flammen at (0, 0) at every build.
  Flammen = &Spr("Flammen");
  Schlussel1 = &Spr("Schlussel1");
  // Panels are not sprites, so they are looked up with Find and kept as plain controls.
  PanelX = Find("PanelX");
  PanelY = Find("PanelY");
}

// The energy and egg labels as designed. Every level build starts from them again, so level
// 10 reached from the gallery says "Deine Energie" and a retried gallery shows no old count.
void TFormBrixa::ShowDesignCaptions() {
  // CommonReset calls this at every level build after hiding the egg label, so the egg caption
  // shows only where a level makes that label visible.
  LabelEnergie->SetText("Deine Energie");
  // The 50 is only part of the text; nothing in this file reads or counts it.
  LabelEiTreff->SetText("Sie müssen noch 50 Eier treffen");
}

}  // namespace game
