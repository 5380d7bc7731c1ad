// The level catalogue. One section per level; each row is one run of the level's placements.
// Block runs read {first, last, x, y, dx, dy}: block i of a run stands dx·(i - first) further
// right and dy·(i - first) further down than the first.

#include "game/level_catalogue.h"

#include <iterator>

namespace game::levels {
namespace {

constexpr Show kShown = Show::Shown;
constexpr Show kHidden = Show::Hidden;
constexpr Show kAsBefore = Show::AsBefore;

// Every enemy slot a level does not use is hidden; what else it had stays.
constexpr EnemySlot HiddenSlot(int slot) {
  return {slot, kUnset, kUnset, kHidden, kUnset, kUnset, kUnset, kUnset};
}

// ---- Level 0: the training level -------------------------------------------------------
namespace level0 {
constexpr BlockRun Blocks[] = {
    {1, 20, 0, 450, 40},     // the floor up to the fire pit; index 21 is never placed
    {22, 32, 1000, 450, 40}, // the floor behind it (32 is blanked by the tail)
};
constexpr TileRun Tiles[] = {
    {PF(1), PF(5), 800, 450, 40, kAsBefore},         // the fire pit keeps its visibility
    {PF(6), PW(9), kUnset, kUnset, 0, kHidden},      // left beside the heroine, hidden
};
constexpr Placement Items[] = {
    {"Pistole1", 400, 400, kAsBefore},  // the training script shows it when it is due
};
}  // namespace level0

// ---- Level 1 -----------------------------------------------------------------------------
namespace level1 {
constexpr BlockRun Blocks[] = {
    {1, 21, 0, 550, 40},
    {22, 22, 200, 470},
    {23, 23, 520, 414},
    {24, 24, 880, 550},
    {25, 25, 1000, 550},
    {26, 26, 1160, 550},
    {27, 27, 1360, 550},
    {28, 45, 1600, 550, 40},
    {46, 51, 2320, 590, 40, 40},  // a stair down to the right
    {52, 52, 2620, 870},
    {53, 53, 2640, 910},
    {54, 61, 2560, 950, 40},
    {62, 73, 2080, 966, 40},      // 16 pixels below the bottom floor
    {74, 126, 0, 950, 40},        // the bottom floor (126 is blanked by the tail)
};
constexpr TileRun Tiles[] = {
    {PF(1), PF(1), 840, 550, 0, kShown},
    {PF(2), PF(3), 920, 550, 40, kShown},
    {PF(4), PF(6), 1040, 550, 40, kShown},
    {PW(1), PW(4), 1200, 550, 40, kShown},
    {PW(5), PW(9), 1400, 550, 40, kShown},
};
constexpr EnemySlot Enemies[] = {
    // slot, x, y, visibility, energy, direction, turns left..right
    {1, 1658, 755, kShown, 40, 1, 2108, 2228},
    {2, 1800, 339, kShown, 10, 1, 1644, 2148},
    {3, 2200, 739, kShown, 20, 1, 1560, 1920},
    {4, 1500, 739, kShown, 80, 1, 200, 1300},
};
constexpr Placement Items[] = {
    {"Pistole1", 592, 440, kShown},
    {"MediPack1", 2760, 910, kShown},
};
}  // namespace level1

// ---- Level 2 -----------------------------------------------------------------------------
namespace level2 {
constexpr BlockRun Blocks[] = {
    {1, 37, 0, 550, 40},
    {38, 38, 1640, 550},
    {39, 61, 1880, 550, 40},
    {62, 62, 0, 900},
    {63, 63, 40, 900},
    {64, 64, 144, 824},
    {65, 65, 280, 750},
    {66, 66, 400, 900},
    {67, 67, 500, 816},
    {68, 68, 576, 720},
    {69, 69, 688, 704},
    {70, 70, 792, 760},
    {71, 71, 896, 832},
    {72, 72, 968, 760},
    {73, 73, 1040, 672},
    {74, 74, 1136, 736},
    {75, 75, 1208, 808},
    {76, 76, 1280, 870},
    {77, 109, 1480, 870, 40},
    {110, 116, 1920, 630, 0, 40},  // a column (116 is blanked by the tail)
    Blank(117, 126),
};
constexpr TileRun Tiles[] = {
    {PF(1), PF(4), 1480, 550, 40, kAsBefore},
    {PF(5), PF(5), 1480, 550, 0, kHidden},
    {PF(6), PF(6), 1520, 550, 0, kHidden},
    {PW(1), PW(5), 1680, 550, 40, kAsBefore},
    {PW(6), PW(9), 1320, 870, 40, kAsBefore},
};
constexpr EnemySlot Enemies[] = {
    {1, 1960, 659, kShown, 20, 1, 1980, 2540},
    {2, 900, 340, kShown, 35, 2, 700, 1200},
    HiddenSlot(3),
    HiddenSlot(4),
};
constexpr Placement Items[] = {
    {"Pistole1", 452, 490, kShown},
    {"Schlussel1", 24, 864, kShown},      // the key
    {"Schlusselloch", 1568, 780, kShown}, // its keyhole
};
}  // namespace level2

// ---- Level 3 -----------------------------------------------------------------------------
namespace level3 {
constexpr BlockRun Blocks[] = {
    {1, 41, 0, 550, 40},
    {42, 42, 1680, 550},
    {44, 70, 1760, 550, 40},  // index 43 is never placed
    {71, 76, 2600, 900, 40},
    {77, 77, 2440, 900},
    {78, 78, 2320, 900},
    {79, 79, 2240, 900},
    {80, 80, 2040, 900},
    {81, 81, 1912, 848},
    {82, 82, 1720, 800},
    {83, 83, 1536, 870},
    {84, 84, 1400, 798},
    {85, 85, 1256, 710},
    {86, 86, 1096, 816},
    {87, 87, 928, 792},
    {88, 88, 776, 832},
    {89, 89, 648, 768},
    {90, 90, 504, 816},
    {91, 101, 0, 900, 40},
    Blank(101, 126),  // 101 again: the lower floor ends at x 400
};
constexpr TileRun Tiles[] = {
    {PW(8), PW(8), 1640, 550, 0, kShown},
    {PW(9), PW(9), 1720, 550, 0, kShown},
};
constexpr EnemySlot Enemies[] = {
    {1, 900, 339, kShown, 40, 2, 810, 1390},
    {2, 1500, 339, kShown, 80, 1, 1780, 2400},
    HiddenSlot(3),
    HiddenSlot(4),
};
constexpr Placement Items[] = {
    {"Pistole1", 436, 450, kShown},
    {"GUzi1", 2736, 452, kShown},
};
}  // namespace level3

// ---- Level 4 -----------------------------------------------------------------------------
namespace level4 {
constexpr BlockRun Blocks[] = {
    {1, 51, 0, 500, 40},
    {52, 58, 2080, 500, 80},  // every second place: the water lies in the gaps
    {59, 59, 2600, 500},
    {60, 60, 2560, 900},
    {61, 61, 2600, 900},
    {62, 62, 2448, 828},
    {63, 63, 2336, 740},
    {64, 64, 2184, 820},
    {65, 65, 2040, 756},
    {66, 66, 1864, 816},
    {67, 67, 1720, 760},
    {68, 68, 1584, 814},
    {69, 69, 1424, 790},
    {70, 70, 1208, 942},
    {71, 71, 1096, 848},
    {72, 72, 944, 800},
    {73, 73, 776, 752},
    {74, 74, 720, 832},
    {75, 75, 600, 856},
    {76, 76, 496, 800},
    {77, 77, 2000, 400},
    {78, 86, 0, 900, 40},
};
constexpr TileRun Tiles[] = {
    {PF(1), PF(4), 2640, 900, 40, kShown},
    {PW(1), PW(7), 2040, 500, 80, kShown},
};
constexpr EnemySlot Enemies[] = {
    {1, 600, 325, kShown, 40, 1, 480, 1300},
    {2, 1747, 325, kShown, 80, 1, 1550, 1860},
    HiddenSlot(3),
    HiddenSlot(4),
};
constexpr Placement Items[] = {
    {"Pistole1", 440, 400, kShown},
    {"GUzi1", 1450, 400, kShown},
    {"MediPack1", 110, 860, kShown},
    {"Dynamit", 160, 885, kShown},
    {"Zundschnur", 190, 892, kShown},  // the fuse; its length is set beside the table
};
}  // namespace level4

// ---- Level 5 -----------------------------------------------------------------------------
namespace level5 {
constexpr BlockRun Blocks[] = {
    {1, 50, 0, 500, 40},
    {51, 58, 1520, 180, 0, 40},  // a wall
    {59, 59, 0, 380},
    {60, 60, 1080, 380},         // blanked by the tail
};
constexpr EnemySlot Enemies[] = {
    {1, 434, 184, kShown, 500, 0, kUnset, kUnset},  // stands; wears SimpsonAlien's picture
    HiddenSlot(2),
    HiddenSlot(3),
    HiddenSlot(4),
};
constexpr Placement Items[] = {
    {"Flammenwerfer1", 400, 436, kShown},
    {"Schlusselloch", 1200, 450, kShown},
};
}  // namespace level5

// ---- Level 6 -----------------------------------------------------------------------------
namespace level6 {
constexpr BlockRun Blocks[] = {
    {1, 55, 0, 500, 40},
    {56, 115, 0, 900, 40},
    {116, 123, 1520, 620, 0, 40},  // a wall (123 is blanked by the tail)
};
constexpr TileRun Tiles[] = {
    {PF(1), PF(5), 2200, 500, 40, kShown},
};
constexpr EnemySlot Enemies[] = {
    {1, 1200, 324, kShown, 60, 1, 500, 1780},
    {2, 1200, 724, kShown, 180, 1, 120, 1300},
    HiddenSlot(3),
    HiddenSlot(4),
};
constexpr Placement Items[] = {
    {"Pistole1", 150, 400, kShown},
    {"Gewehr1", 2300, 400, kShown},
    {"Schlusselloch", 2300, 850, kShown},
    {"Zielscheibe", kUnset, 400, kShown},  // at the right edge of the level, set beside the table
};
}  // namespace level6

// ---- Level 7 -----------------------------------------------------------------------------
namespace level7 {
constexpr BlockRun Blocks[] = {
    {1, 70, 0, 450, 40},
    {71, 76, 2560, 900, 40},
    {77, 77, 2464, 868},
    {78, 78, 2408, 868},
    {79, 79, 2304, 812},
    {80, 80, 2088, 780},
    {81, 81, 1904, 728},
    {82, 82, 1752, 848},
    {83, 83, 1624, 772},
    {84, 84, 1424, 790},
    {85, 85, 1312, 734},
    {86, 86, 1208, 652},
    {87, 87, 1120, 896},
    {88, 88, 880, 896},
    {89, 89, 776, 816},
    {90, 90, 672, 888},
    {91, 91, 528, 856},
    {92, 102, 0, 900, 40},
};
constexpr EnemySlot Enemies[] = {
    // Slot 1 waits in the glass barrel; its energy and direction come later.
    HiddenSlot(1),
    {2, 1400, 274, kShown, 250, 1, 1300, 2300},
    HiddenSlot(3),
    HiddenSlot(4),
};
constexpr Placement Items[] = {
    {"GlasFass", 390, 209, kShown},
    {"ImageKrallenInDose", kUnset, 274, kShown},  // inside the barrel, set beside the table
    {"Taschenlampe1", 450, 431, kShown},
    {"Schlusselloch", 2450, 360, kShown},
    {"Pistole1", 100, 360, kShown},
    {"Flammenwerfer1", 500, 360, kShown},
};
}  // namespace level7

// ---- Level 8 -----------------------------------------------------------------------------
namespace level8 {
constexpr BlockRun Blocks[] = {
    {1, 47, 160, 300, 40},
    // A staircase in pairs: step k (0..9) is blocks 48+2k and 49+2k at (80k, 550+40k) and
    // (80k+40, 550+40k).
    {48, 66, 0, 550, 80, 40, 2},
    {49, 67, 40, 550, 80, 40, 2},
    {68, 98, 800, 950, 40},  // block 93 is hidden afterwards but stays solid
    {99, 102, 1640, 650, 40},
    {103, 103, 1640, 490},
    {104, 108, 1840, 650, 40},
};
constexpr EnemySlot Enemies[] = {
    {1, 385, 124, kShown, 200, 1, 170, 1700},
    {2, 385, 774, kShown, 700, 2, 790, 1660},
    HiddenSlot(3),
    HiddenSlot(4),
};
constexpr Placement Items[] = {
    {"SimpsonAlien", 1700, 350, kShown},
    {"Ei", 1805, 650, kShown},
    {"GUzi1", 1700, 170, kShown},
    {"Raketenwerfer1", 100, 500, kShown},
};
}  // namespace level8

// ---- Level 9: the egg gallery ------------------------------------------------------------
namespace level9 {
constexpr EnemySlot Enemies[] = {HiddenSlot(1), HiddenSlot(2), HiddenSlot(3), HiddenSlot(4)};
constexpr Placement Items[] = {
    {"Ziel", kUnset, kUnset, kHidden},
    {"ZielHintergrund", kUnset, kUnset, kHidden},
    {"LabelEiTreff", kUnset, 20, kShown},  // right-aligned to the screen beside the table
    {"ImageBrixa", kUnset, kUnset, kHidden},
    {"ArmRechts", kUnset, kUnset, kHidden},
    {"BrixaEnergiebalken", kUnset, kUnset, kHidden},
    {"GewahlteWaffe", kUnset, kUnset, kHidden},
    {"SchussAnzahl", kUnset, kUnset, kHidden},
};
}  // namespace level9

// ---- Level 10: the end boss --------------------------------------------------------------
namespace level10 {
constexpr BlockRun Blocks[] = {
    // Runs of floor with 80-pixel pits between them.
    {1, 19, 0, 710, 40},
    {20, 24, 840, 710, 40},
    {25, 29, 1120, 710, 40},
    {30, 36, 1400, 710, 40},
    {37, 51, 1760, 710, 40},
    {52, 56, 2440, 710, 40},
    {57, 61, 2720, 710, 40},
    {62, 68, 3000, 710, 40},
    {69, 69, 3360, 710},
    {70, 70, 3400, 710},
    {71, 71, 200, 580},  // blanked by the tail
};
constexpr EnemySlot Enemies[] = {
    // The boss; its dress and final energy follow the profile's choice, beside the table.
    {1, 0, 0, kShown, 5000, 0, kUnset, kUnset},
    {2, kUnset, kUnset, kHidden, 0, 0, kUnset, kUnset},
    HiddenSlot(3),
    HiddenSlot(4),
};
constexpr Placement Items[] = {
    {"Raketenwerfer1", 100, 500, kShown},
    {"Flammenwerfer1", 2500, 500, kShown},
    {"MediPack1", 189, 680, kShown},
    {"ZielHintergrund", kUnset, kUnset, kHidden},
    {"SimpsonAlien", kUnset, kUnset, kHidden},
};
}  // namespace level10

constexpr LevelRow kCatalogue[] = {
    {.Width = 1400, .Height = 500, .BlockCount = 32, .BlockPicture = "RoterBlock",
     .Blocks = level0::Blocks, .OtherTilesHiddenAtOrigin = false, .Tiles = level0::Tiles,
     .Enemies = {}, .StartX = 92, .StartY = 300,
     .GoalX = 1309, .GoalY = 215, .GoalPicture = "ZielLinks",
     .Items = level0::Items, .Energy = 200},

    {.Width = 2880, .Height = 1000, .BlockCount = 126, .BlockPicture = "GrauerBlock",
     .Blocks = level1::Blocks, .OtherTilesHiddenAtOrigin = false, .Tiles = level1::Tiles,
     .Enemies = level1::Enemies, .StartX = 68, .StartY = 406,
     .GoalX = 0, .GoalY = 716, .GoalPicture = "ZielRechts",
     .Items = level1::Items, .Energy = 200,
     .Look = AlienLook::Claw},

    {.Width = 2800, .Height = 940, .BlockCount = 116, .BlockPicture = "BlauerBlock",
     .Blocks = level2::Blocks, .OtherTilesHiddenAtOrigin = false, .Tiles = level2::Tiles,
     .Enemies = level2::Enemies, .StartX = 30, .StartY = 400,
     .GoalX = 2700, .GoalY = 635, .GoalPicture = "ZielLinks",
     .Items = level2::Items, .Energy = kUnset,
     .Look = AlienLook::Claw},

    {.Width = 2840, .Height = 940, .BlockCount = 101, .BlockPicture = "GrunerBlock",
     .Blocks = level3::Blocks, .OtherTilesHiddenAtOrigin = true, .Tiles = level3::Tiles,
     .Enemies = level3::Enemies, .StartX = 12, .StartY = 408,
     .GoalX = 0, .GoalY = 665, .GoalPicture = "ZielRechts",
     .Items = level3::Items, .Energy = kUnset,
     .Look = AlienLook::Claw},

    {.Width = 2800, .Height = 940, .BlockCount = 86, .BlockPicture = "GelberBlock",
     .Blocks = level4::Blocks, .OtherTilesHiddenAtOrigin = true, .Tiles = level4::Tiles,
     .Enemies = level4::Enemies, .StartX = 20, .StartY = 300,
     .GoalX = 0, .GoalY = 667, .GoalPicture = "ZielRechts",
     .Items = level4::Items, .Energy = kUnset,
     .Look = AlienLook::BigGreen},

    {.Width = 2000, .Height = 550, .BlockCount = 60, .BlockPicture = "GelberBlock",
     .Blocks = level5::Blocks, .OtherTilesHiddenAtOrigin = true, .Tiles = {},
     .Enemies = level5::Enemies, .StartX = 60, .StartY = 40,
     .GoalX = 1910, .GoalY = 265, .GoalPicture = "ZielLinks",
     .Items = level5::Items, .Energy = kUnset,
     .Look = AlienLook::Simpson},

    {.Width = 2400, .Height = 940, .BlockCount = 123, .BlockPicture = "RoterBlock",
     .Blocks = level6::Blocks, .OtherTilesHiddenAtOrigin = true, .Tiles = level6::Tiles,
     .Enemies = level6::Enemies, .StartX = 40, .StartY = 357,
     .GoalX = 0, .GoalY = 682, .GoalPicture = "ZielRechts",
     .Items = level6::Items, .Energy = kUnset,
     .Look = AlienLook::BigGreen},

    {.Width = 2800, .Height = 940, .BlockCount = 102, .BlockPicture = "BlauerBlock",
     .Blocks = level7::Blocks, .OtherTilesHiddenAtOrigin = true, .Tiles = {},
     .Enemies = level7::Enemies, .StartX = 20, .StartY = 300,
     .GoalX = 0, .GoalY = 670, .GoalPicture = "ZielRechts",
     .Items = level7::Items, .Energy = kUnset,
     .Look = AlienLook::BigGreen},

    // Start and goal x depend on the heroine's width when the level is built.
    {.Width = 2040, .Height = 1000, .BlockCount = 109, .BlockPicture = "GrunerBlock",
     .Blocks = level8::Blocks, .OtherTilesHiddenAtOrigin = true, .Tiles = {},
     .Enemies = level8::Enemies, .StartX = kUnset, .StartY = 100,
     .GoalX = kUnset, .GoalY = 715, .GoalPicture = "ZielLinks",
     .Items = level8::Items, .Energy = kUnset,
     .Look = AlienLook::BigGreen},

    // The extent follows the screen; no blocks (the tail blanks all 126).
    {.Width = kUnset, .Height = kUnset, .BlockCount = 1, .BlockPicture = nullptr,
     .Blocks = {}, .OtherTilesHiddenAtOrigin = true, .Tiles = {},
     .Enemies = level9::Enemies, .StartX = kUnset, .StartY = kUnset,
     .GoalX = kUnset, .GoalY = kUnset, .GoalPicture = nullptr,
     .Items = level9::Items, .Energy = kUnset},

    // The goal is not placed: the level ends when the boss is destroyed.
    {.Width = 3360, .Height = 768, .BlockCount = 71, .BlockPicture = "GelberBlock",
     .Blocks = level10::Blocks, .OtherTilesHiddenAtOrigin = true, .Tiles = {},
     .Enemies = level10::Enemies, .StartX = 1, .StartY = 500,
     .GoalX = kUnset, .GoalY = kUnset, .GoalPicture = nullptr,
     .Items = level10::Items, .Energy = 200},
};

static_assert(std::size(kCatalogue) == 11, "levels 0 to 10");

}  // namespace

std::span<const LevelRow> Catalogue() { return kCatalogue; }

}  // namespace game::levels
