#pragma once
// The eleven levels of the game (0 = training, 1..10) as data. Each level is what the level
// build places between its common reset and its common tail: block runs, deadly tiles, the
// enemy slots, the heroine's start, the goal, the level's size and the pickups and devices.
// A handful of placements that depend on the screen, on other sprites or on the heroine's
// current size are not data; levels.cpp does them after the table.
//
// Coordinates are world pixels of a sprite's top-left corner; the build runs with both scroll
// positions at 0, so they are also the window coordinates at build time.

#include <climits>
#include <span>

namespace game::levels {

// "The level does not set this": the value stays as the previous level or attempt left it.
inline constexpr int kUnset = INT_MIN;

enum class Show : unsigned char {
  Shown,
  Hidden,
  AsBefore,  // visibility left as it was
};

// A run of blocks: indices First, First + IndexStep, .. up to Last; the n-th block of the run
// (n = 0, 1, ..) goes to (X + n·DX, Y + n·DY). Picture nullptr means the level's block picture.
struct BlockRun {
  int First, Last;
  int X, Y;
  int DX = 0, DY = 0;
  int IndexStep = 1;
  const char* Picture = nullptr;
};

// PlaceBlock with the empty picture at (0, 0), as the tail does for the unused indices.
inline constexpr const char* kEmptyPicture = "KeineGewahlteWaffe";
constexpr BlockRun Blank(int first, int last) { return {first, last, 0, 0, 0, 0, 1, kEmptyPicture}; }

// Indices of the deadly tiles: the fire tiles FeindPF1..6 are 1..6, the water tiles
// FeindPW1..9 are 7..15.
constexpr int PF(int k) { return k; }
constexpr int PW(int k) { return 6 + k; }

// A run of deadly tiles First..Last, the n-th at (X + n·DX, Y); X = kUnset leaves them where
// the reset moved them.
struct TileRun {
  int First, Last;
  int X, Y;
  int DX;
  Show Visibility;
};

// One enemy slot (sprite AlienAkteX<Slot>). Any field may be kUnset. Direction: 0 standing,
// 1 right, 2 left; the turns are the world x positions where a walker reverses.
struct EnemySlot {
  int Slot;
  int X, Y;
  Show Visibility;
  int Energy, Direction, LeftTurn, RightTurn;
};

// A pickup, device or other control of the game window by name; X, Y may be kUnset.
struct Placement {
  const char* Name;
  int X, Y;
  Show Visibility;
};

// How the level's enemies look, set at the end of its build.
enum class AlienLook : unsigned char {
  Own,       // the training, the gallery and the boss bring their own looks
  Claw,      // the green claw aliens, facing their walking direction
  BigGreen,  // the big green aliens, facing their walking direction
  Simpson,   // slot 1 wears the big hunting alien's picture
};

struct LevelRow {
  int Width, Height;  // the level's extent; kUnset: set by the level's own extra step
  int BlockCount;
  const char* BlockPicture;  // nullptr: the level places no block
  std::span<const BlockRun> Blocks;
  bool OtherTilesHiddenAtOrigin;  // every tile not in Tiles is moved to (0, 0) and hidden
  std::span<const TileRun> Tiles;
  std::span<const EnemySlot> Enemies;
  int StartX, StartY;        // the heroine; kUnset: not placed here
  int GoalX, GoalY;          // Ziel; kUnset: not placed here
  const char* GoalPicture;   // ZielLinks or ZielRechts; nullptr: the goal keeps its picture
  std::span<const Placement> Items;
  int Energy;  // the heroine's energy and the bar's width; kUnset: not set here
  AlienLook Look = AlienLook::Own;
};

// The catalogue, indexed by level number 0..10.
std::span<const LevelRow> Catalogue();

}  // namespace game::levels
