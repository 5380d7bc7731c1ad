// The eleven levels as built: extent, start, goal, blocks, tiles, enemies and items, checked
// against values typed from the level descriptions (not read from the game's own table).
// Each level is built in a fresh window: heroine at (0, 0), 38 wide, nothing scrolled.

#include <gtest/gtest.h>

#include <string>

#include "game_session.h"

namespace game::testing {
namespace {

// The picture name that blank, unused blocks show.
constexpr const char* kBlank = "KeineGewahlteWaffe";

// One row per level, giving its extent, its block count, the heroine's start and the goal.
struct LevelFrame {
  int Level;
  int Width, Height;
  int BlockCount;
  int StartX, StartY;  // StartX < 0: the heroine is hidden, not placed
  int GoalX, GoalY;    // GoalX < 0: the goal is not placed
  const char* GoalPicture;
};

// The goal picture follows the goal's side in every row: a goal at x 0 uses ZielRechts, and a goal
// near the right edge (1309 of 1400, 2700 of 2800) uses ZielLinks. Level 9's extent holds only for
// the default 1024 x 768 screen, because the gallery sizes itself to the screen.
constexpr LevelFrame kFrames[] = {
    {0, 1400, 500, 32, 92, 300, 1309, 215, "ZielLinks"},
    {1, 2880, 1000, 126, 68, 406, 0, 716, "ZielRechts"},
    {2, 2800, 940, 116, 30, 400, 2700, 635, "ZielLinks"},
    {3, 2840, 940, 101, 12, 408, 0, 665, "ZielRechts"},
    {4, 2800, 940, 86, 20, 300, 0, 667, "ZielRechts"},
    {5, 2000, 550, 60, 60, 40, 1910, 265, "ZielLinks"},
    {6, 2400, 940, 123, 40, 357, 0, 682, "ZielRechts"},
    {7, 2800, 940, 102, 20, 300, 0, 670, "ZielRechts"},
    {8, 2040, 1000, 109, 1992, 100, 1992, 715, "ZielLinks"},  // 2040 - 38 - 10
    {9, 1020, 764, 1, -1, 0, -1, 0, nullptr},                  // on a 1024 x 768 screen
    {10, 3360, 768, 71, 1, 500, -1, 0, nullptr},
};

// For each level the panels and both scroll bar ranges must match the level's extent. The goal is
// always 91 x 276 with its background at the same spot, and the timer runs after every build.
TEST(LevelCatalogue, ExtentStartAndGoalOfEveryLevel) {
  for (const LevelFrame& e : kFrames) {
    SCOPED_TRACE("level " + std::to_string(e.Level));
    GameSession s;
    s.Build(e.Level);
    TFormBrixa& f = s.F();
    EXPECT_EQ(f.PanelX->Width, e.Width);
    EXPECT_EQ(f.PanelY->Height, e.Height);
    EXPECT_EQ(f.HorzScrollBar().Range, e.Width);
    EXPECT_EQ(f.VertScrollBar().Range, e.Height);
    EXPECT_EQ(f.BlockCount, e.BlockCount);
    // Only level 9 has a negative StartX, so it is the only level whose heroine is checked for
    // being hidden.
    if (e.StartX >= 0) {
      EXPECT_EQ(s.WorldX(*f.ImageBrixa), e.StartX);
      EXPECT_EQ(s.WorldY(*f.ImageBrixa), e.StartY);
      EXPECT_TRUE(f.ImageBrixa->Visible);
    } else {
      EXPECT_FALSE(f.ImageBrixa->Visible);
    }
    // Levels 9 and 10 skip every goal check.
    if (e.GoalX >= 0) {
      EXPECT_EQ(s.WorldX(*f.Ziel), e.GoalX);
      EXPECT_EQ(s.WorldY(*f.Ziel), e.GoalY);
      EXPECT_EQ(f.Ziel->GetPicture().Source, e.GoalPicture);
      EXPECT_EQ(f.Ziel->Width, 91);
      EXPECT_EQ(f.Ziel->Height, 276);
      // The goal's background stands behind it.
      EXPECT_EQ(f.ZielHintergrund->Left, f.Ziel->Left);
      EXPECT_EQ(f.ZielHintergrund->Top, f.Ziel->Top);
    }
    EXPECT_TRUE(f.Timer.Running());
  }
}

// Visible defaults to true, so only a row showing a hidden block has to give it; level 8's block
// 93 is the only such row.
struct BlockAt {
  int Level;
  int Index;
  int X, Y;
  const char* Picture;
  bool Visible = true;
};

// Each level's rows cover its first and last placed blocks, the ends of each run, and the index
// equal to BlockCount, which is blanked at (0, 0). For example, level 1 places blocks up to 125
// and blanks 126, and level 5 places up to 59 and blanks both 60 and 61. Within a run the blocks
// are 40 apart: level 0's block 1 is at x 0 and block 20 at 19 * 40 = 760.
constexpr BlockAt kBlocks[] = {
    {0, 1, 0, 450, "RoterBlock"},
    {0, 20, 760, 450, "RoterBlock"},
    {0, 22, 1000, 450, "RoterBlock"},
    {0, 31, 1360, 450, "RoterBlock"},
    {0, 32, 0, 0, kBlank},  // BlockCount itself is blanked
    {0, 33, 0, 0, kBlank},
    {1, 1, 0, 550, "GrauerBlock"},
    {1, 21, 800, 550, "GrauerBlock"},
    {1, 22, 200, 470, "GrauerBlock"},
    {1, 23, 520, 414, "GrauerBlock"},
    {1, 27, 1360, 550, "GrauerBlock"},
    {1, 28, 1600, 550, "GrauerBlock"},
    {1, 45, 2280, 550, "GrauerBlock"},
    {1, 46, 2320, 590, "GrauerBlock"},
    {1, 51, 2520, 790, "GrauerBlock"},
    {1, 52, 2620, 870, "GrauerBlock"},
    {1, 53, 2640, 910, "GrauerBlock"},
    {1, 54, 2560, 950, "GrauerBlock"},
    {1, 61, 2840, 950, "GrauerBlock"},
    {1, 62, 2080, 966, "GrauerBlock"},
    {1, 73, 2520, 966, "GrauerBlock"},
    {1, 74, 0, 950, "GrauerBlock"},
    {1, 125, 2040, 950, "GrauerBlock"},
    {1, 126, 0, 0, kBlank},
    {2, 1, 0, 550, "BlauerBlock"},
    {2, 37, 1440, 550, "BlauerBlock"},
    {2, 38, 1640, 550, "BlauerBlock"},
    {2, 39, 1880, 550, "BlauerBlock"},
    {2, 61, 2760, 550, "BlauerBlock"},
    {2, 62, 0, 900, "BlauerBlock"},
    {2, 65, 280, 750, "BlauerBlock"},
    {2, 76, 1280, 870, "BlauerBlock"},
    {2, 77, 1480, 870, "BlauerBlock"},
    {2, 109, 2760, 870, "BlauerBlock"},
    {2, 110, 1920, 630, "BlauerBlock"},
    {2, 115, 1920, 830, "BlauerBlock"},
    {2, 116, 0, 0, kBlank},  // the lowest block of the column
    {2, 117, 0, 0, kBlank},
    {2, 126, 0, 0, kBlank},
    {3, 1, 0, 550, "GrunerBlock"},
    {3, 41, 1600, 550, "GrunerBlock"},
    {3, 42, 1680, 550, "GrunerBlock"},
    {3, 44, 1760, 550, "GrunerBlock"},
    {3, 70, 2800, 550, "GrunerBlock"},
    {3, 71, 2600, 900, "GrunerBlock"},
    {3, 76, 2800, 900, "GrunerBlock"},
    {3, 77, 2440, 900, "GrunerBlock"},
    {3, 81, 1912, 848, "GrunerBlock"},
    {3, 90, 504, 816, "GrunerBlock"},
    {3, 91, 0, 900, "GrunerBlock"},
    {3, 100, 360, 900, "GrunerBlock"},  // the lower floor ends at x 400
    {3, 101, 0, 0, kBlank},
    {3, 126, 0, 0, kBlank},
    {4, 1, 0, 500, "GelberBlock"},
    {4, 51, 2000, 500, "GelberBlock"},
    {4, 52, 2080, 500, "GelberBlock"},
    {4, 58, 2560, 500, "GelberBlock"},
    {4, 59, 2600, 500, "GelberBlock"},
    {4, 60, 2560, 900, "GelberBlock"},
    {4, 70, 1208, 942, "GelberBlock"},
    {4, 77, 2000, 400, "GelberBlock"},
    {4, 78, 0, 900, "GelberBlock"},
    {4, 85, 280, 900, "GelberBlock"},
    {4, 86, 0, 0, kBlank},
    {5, 1, 0, 500, "GelberBlock"},
    {5, 50, 1960, 500, "GelberBlock"},
    {5, 51, 1520, 180, "GelberBlock"},
    {5, 58, 1520, 460, "GelberBlock"},
    {5, 59, 0, 380, "GelberBlock"},
    {5, 60, 0, 0, kBlank},
    {5, 61, 0, 0, kBlank},
    {6, 1, 0, 500, "RoterBlock"},
    {6, 55, 2160, 500, "RoterBlock"},
    {6, 56, 0, 900, "RoterBlock"},
    {6, 115, 2360, 900, "RoterBlock"},
    {6, 116, 1520, 620, "RoterBlock"},
    {6, 122, 1520, 860, "RoterBlock"},
    {6, 123, 0, 0, kBlank},
    {7, 1, 0, 450, "BlauerBlock"},
    {7, 70, 2760, 450, "BlauerBlock"},
    {7, 71, 2560, 900, "BlauerBlock"},
    {7, 76, 2760, 900, "BlauerBlock"},
    {7, 77, 2464, 868, "BlauerBlock"},
    {7, 86, 1208, 652, "BlauerBlock"},
    {7, 91, 528, 856, "BlauerBlock"},
    {7, 92, 0, 900, "BlauerBlock"},
    {7, 101, 360, 900, "BlauerBlock"},
    {7, 102, 0, 0, kBlank},
    {8, 1, 160, 300, "GrunerBlock"},
    {8, 47, 2000, 300, "GrunerBlock"},
    {8, 48, 0, 550, "GrunerBlock"},  // the staircase, two blocks per step
    {8, 49, 40, 550, "GrunerBlock"},
    {8, 50, 80, 590, "GrunerBlock"},
    {8, 51, 120, 590, "GrunerBlock"},
    {8, 66, 720, 910, "GrunerBlock"},
    {8, 67, 760, 910, "GrunerBlock"},
    {8, 68, 800, 950, "GrunerBlock"},
    {8, 93, 1800, 950, "GrunerBlock", false},  // hidden, still in the floor
    {8, 98, 2000, 950, "GrunerBlock"},
    {8, 99, 1640, 650, "GrunerBlock"},
    {8, 102, 1760, 650, "GrunerBlock"},
    {8, 103, 1640, 490, "GrunerBlock"},
    {8, 104, 1840, 650, "GrunerBlock"},
    {8, 108, 2000, 650, "GrunerBlock"},
    {8, 109, 0, 0, kBlank},
    {9, 1, 0, 0, kBlank},
    {9, 126, 0, 0, kBlank},
    {10, 1, 0, 710, "GelberBlock"},
    {10, 19, 720, 710, "GelberBlock"},
    {10, 20, 840, 710, "GelberBlock"},
    {10, 24, 1000, 710, "GelberBlock"},
    {10, 25, 1120, 710, "GelberBlock"},
    {10, 36, 1640, 710, "GelberBlock"},
    {10, 37, 1760, 710, "GelberBlock"},
    {10, 51, 2320, 710, "GelberBlock"},
    {10, 52, 2440, 710, "GelberBlock"},
    {10, 57, 2720, 710, "GelberBlock"},
    {10, 62, 3000, 710, "GelberBlock"},
    {10, 68, 3240, 710, "GelberBlock"},
    {10, 69, 3360, 710, "GelberBlock"},
    {10, 70, 3400, 710, "GelberBlock"},
    {10, 71, 0, 0, kBlank},
};

// Each row gets a fresh session, so no row can see what another row built.
TEST(LevelCatalogue, BlocksOfEveryLevel) {
  for (const BlockAt& e : kBlocks) {
    SCOPED_TRACE("level " + std::to_string(e.Level) + " block " + std::to_string(e.Index));
    GameSession s;
    s.Build(e.Level);
    const ui::Sprite& b = *s.F().Blocks[e.Index];
    EXPECT_EQ(s.WorldX(b), e.X);
    EXPECT_EQ(s.WorldY(b), e.Y);
    EXPECT_EQ(b.GetPicture().Source, e.Picture);
    EXPECT_EQ(b.Visible, e.Visible);
    // Block sprites keep their 41 x 41 size whatever picture they show.
    EXPECT_EQ(b.Width, 41);
    EXPECT_EQ(b.Height, 41);
  }
}

// Names a fire tile (FeindPF…) or a water tile (FeindPW…).
struct TileAt {
  int Level;
  const char* Name;
  int X, Y;
  bool Visible;
};

// In a fresh window every tile is visible and the reset moves them to (0 + 38 + 10, 0).
constexpr TileAt kTiles[] = {
    {0, "FeindPF1", 800, 450, true},  // as before
    {0, "FeindPF5", 960, 450, true},
    {0, "FeindPF6", 48, 0, false},    // hidden where the reset moved it
    {0, "FeindPW1", 48, 0, false},
    {0, "FeindPW9", 48, 0, false},
    {1, "FeindPF1", 840, 550, true},
    {1, "FeindPF2", 920, 550, true},
    {1, "FeindPF3", 960, 550, true},
    {1, "FeindPF4", 1040, 550, true},
    {1, "FeindPF6", 1120, 550, true},
    {1, "FeindPW1", 1200, 550, true},
    {1, "FeindPW4", 1320, 550, true},
    {1, "FeindPW5", 1400, 550, true},
    {1, "FeindPW9", 1560, 550, true},
    {2, "FeindPF1", 1480, 550, true},
    {2, "FeindPF4", 1600, 550, true},
    {2, "FeindPF5", 1480, 550, false},
    {2, "FeindPF6", 1520, 550, false},
    {2, "FeindPW1", 1680, 550, true},
    {2, "FeindPW5", 1840, 550, true},
    {2, "FeindPW6", 1320, 870, true},
    {2, "FeindPW9", 1440, 870, true},
    {3, "FeindPW8", 1640, 550, true},
    {3, "FeindPW9", 1720, 550, true},
    {3, "FeindPF1", 0, 0, false},
    {3, "FeindPW7", 0, 0, false},
    {4, "FeindPF1", 2640, 900, true},
    {4, "FeindPF4", 2760, 900, true},
    {4, "FeindPW1", 2040, 500, true},
    {4, "FeindPW7", 2520, 500, true},
    {4, "FeindPF5", 0, 0, false},
    {4, "FeindPW8", 0, 0, false},
    {5, "FeindPF1", 0, 0, false},
    {5, "FeindPW9", 0, 0, false},
    {6, "FeindPF1", 2200, 500, true},
    {6, "FeindPF5", 2360, 500, true},
    {6, "FeindPF6", 0, 0, false},
    {6, "FeindPW1", 0, 0, false},
    {7, "FeindPF1", 0, 0, false},
    {8, "FeindPW9", 0, 0, false},
    {9, "FeindPF3", 0, 0, false},
    {10, "FeindPW2", 0, 0, false},
};

// Level 0 leaves the tiles it does not use hidden at the reset's (48, 0), while levels 3 to 10 put
// their unused tiles at (0, 0). A hidden tile may also share a place with a visible one, as level
// 2's FeindPF5 does with FeindPF1 at 1480.
TEST(LevelCatalogue, DeadlyTilesOfEveryLevelAndTheirSurfaces) {
  for (const TileAt& e : kTiles) {
    SCOPED_TRACE(std::string("level ") + std::to_string(e.Level) + " " + e.Name);
    GameSession s;
    s.Build(e.Level);
    const ui::Sprite& tile = s.S(e.Name);
    EXPECT_EQ(s.WorldX(tile), e.X);
    EXPECT_EQ(s.WorldY(tile), e.Y);
    EXPECT_EQ(tile.Visible, e.Visible);
    // The animated surface over the tile follows it (fire surfaces one pixel to the left).
    const std::string name = e.Name;
    // rfind with a start position of 0 can only match at the front, so this is a prefix test. Any
    // name that does not start with FeindPF counts as water.
    const bool fire = name.rfind("FeindPF", 0) == 0;
    // substr(7) drops the seven-letter prefix and keeps the number, so FeindPF3 pairs with
    // HalbFeuer3 and FeindPW9 with HalbWasser9.
    const ui::Sprite& surface = s.S((fire ? "HalbFeuer" : "HalbWasser") + name.substr(7));
    // Raw Left and Top are compared, because the surface is placed relative to its tile.
    EXPECT_EQ(surface.Left, tile.Left - (fire ? 1 : 0));
    EXPECT_EQ(surface.Top, tile.Top);
    EXPECT_EQ(surface.Visible, tile.Visible);
  }
}

// Slots 1 to 4, as the table lists them for each level.
struct EnemyAt {
  int Level;
  int Slot;
  bool Visible;
  // Checked only for a visible slot.
  int X = 0, Y = 0, Energy = 0, Direction = 0, LeftTurn = 0, RightTurn = 0;
  const char* Picture = nullptr;  // nullptr: not checked
};

// Direction 1 goes with the …Rechts pictures and 2 with the …Links ones, as in level 2's slot 2
// and level 8's slot 2. The two slots that use direction 0 (levels 5 and 10) both have turn points
// of 0.
constexpr EnemyAt kEnemies[] = {
    {0, 1, false}, {0, 4, false},
    {1, 1, true, 1658, 755, 40, 1, 2108, 2228, "ImageGrunKrallenRechts"},
    {1, 2, true, 1800, 339, 10, 1, 1644, 2148, "ImageGrunKrallenRechts"},
    {1, 3, true, 2200, 739, 20, 1, 1560, 1920, "ImageGrunKrallenRechts"},
    {1, 4, true, 1500, 739, 80, 1, 200, 1300, "ImageGrunKrallenRechts"},
    {2, 1, true, 1960, 659, 20, 1, 1980, 2540, "ImageGrunKrallenRechts"},
    {2, 2, true, 900, 340, 35, 2, 700, 1200, "ImageGrunKrallenLinks"},
    {2, 3, false}, {2, 4, false},
    {3, 1, true, 900, 339, 40, 2, 810, 1390, "ImageGrunKrallenLinks"},
    {3, 2, true, 1500, 339, 80, 1, 1780, 2400, "ImageGrunKrallenRechts"},
    {3, 3, false}, {3, 4, false},
    {4, 1, true, 600, 325, 40, 1, 480, 1300, "AlienGrunBigSammelRechts"},
    {4, 2, true, 1747, 325, 80, 1, 1550, 1860, "AlienGrunBigSammelRechts"},
    {4, 3, false}, {4, 4, false},
    {5, 1, true, 434, 184, 500, 0, 0, 0, "SimpsonAlien"},  // turns never set: 0 from the start
    {5, 2, false}, {5, 3, false}, {5, 4, false},
    {6, 1, true, 1200, 324, 60, 1, 500, 1780, "AlienGrunBigSammelRechts"},
    {6, 2, true, 1200, 724, 180, 1, 120, 1300, "AlienGrunBigSammelRechts"},
    {6, 3, false}, {6, 4, false},
    {7, 1, false},
    {7, 2, true, 1400, 274, 250, 1, 1300, 2300, "AlienGrunBigSammelRechts"},
    {7, 3, false}, {7, 4, false},
    {8, 1, true, 385, 124, 200, 1, 170, 1700, "AlienGrunBigSammelRechts"},
    {8, 2, true, 385, 774, 700, 2, 790, 1660, "AlienGrunBigSammelLinks"},
    {8, 3, false}, {8, 4, false},
    {9, 1, false}, {9, 2, false}, {9, 3, false}, {9, 4, false},
    {10, 1, true, 0, 0, 4500, 0, 0, 0, "ImageUfoRechts"},
    {10, 2, false}, {10, 3, false}, {10, 4, false},
};

// Visibility is checked for every row. Position, energy, direction, turn points and picture are
// checked only for visible slots.
TEST(LevelCatalogue, EnemiesOfEveryLevel) {
  for (const EnemyAt& e : kEnemies) {
    SCOPED_TRACE("level " + std::to_string(e.Level) + " slot " + std::to_string(e.Slot));
    GameSession s;
    s.Build(e.Level);
    TFormBrixa& f = s.F();
    const ui::Sprite& a = *f.Foes.Aliens[e.Slot];
    EXPECT_EQ(a.Visible, e.Visible);
    if (!e.Visible) continue;
    EXPECT_EQ(s.WorldX(a), e.X);
    EXPECT_EQ(s.WorldY(a), e.Y);
    EXPECT_EQ(f.Foes.AlienEnergy[e.Slot], e.Energy);
    EXPECT_EQ(f.Foes.AlienDirection[e.Slot], e.Direction);
    EXPECT_EQ(f.Foes.AlienLeftTurn[e.Slot], e.LeftTurn);
    EXPECT_EQ(f.Foes.AlienRightTurn[e.Slot], e.RightTurn);
    // Every visible row in the table gives a picture, so this is checked for each visible slot.
    if (e.Picture) {
      EXPECT_EQ(a.GetPicture().Source, e.Picture);
    }
  }
}

// A named pickup or device sprite, with its expected world position and visibility.
struct ItemAt {
  int Level;
  const char* Name;
  int X, Y;
  bool Visible;
};

constexpr ItemAt kItems[] = {
    {0, "Pistole1", 400, 400, false},  // the training shows it later
    {1, "Pistole1", 592, 440, true},
    {1, "MediPack1", 2760, 910, true},
    {2, "Pistole1", 452, 490, true},
    {2, "Schlussel1", 24, 864, true},
    {2, "Schlusselloch", 1568, 780, true},
    {3, "Pistole1", 436, 450, true},
    {3, "GUzi1", 2736, 452, true},
    {4, "Pistole1", 440, 400, true},
    {4, "GUzi1", 1450, 400, true},
    {4, "MediPack1", 110, 860, true},
    {4, "Dynamit", 160, 885, true},
    {4, "Zundschnur", 190, 892, true},
    {5, "Flammenwerfer1", 400, 436, true},
    {5, "Schlusselloch", 1200, 450, true},
    {6, "Pistole1", 150, 400, true},
    {6, "Gewehr1", 2300, 400, true},
    {6, "Schlusselloch", 2300, 850, true},
    {6, "Zielscheibe", 2360, 400, true},  // the level's width minus its own 40
    {7, "GlasFass", 390, 209, true},
    {7, "ImageKrallenInDose", 391, 274, true},
    {7, "Taschenlampe1", 450, 431, true},
    {7, "Schlusselloch", 2450, 360, true},
    {7, "Pistole1", 100, 360, true},
    {7, "Flammenwerfer1", 500, 360, true},
    {8, "SimpsonAlien", 1700, 350, true},
    {8, "Ei", 1805, 650, true},
    {8, "GUzi1", 1700, 170, true},
    {8, "Raketenwerfer1", 100, 500, true},
    {10, "Raketenwerfer1", 100, 500, true},
    {10, "Flammenwerfer1", 2500, 500, true},
    {10, "MediPack1", 189, 680, true},
};

// Rows are built one at a time, so each item is checked against its own level only. Level 9 has no
// rows.
TEST(LevelCatalogue, PickupsAndDevicesOfEveryLevel) {
  for (const ItemAt& e : kItems) {
    SCOPED_TRACE(std::string("level ") + std::to_string(e.Level) + " " + e.Name);
    GameSession s;
    s.Build(e.Level);
    const ui::Sprite& item = s.S(e.Name);
    EXPECT_EQ(s.WorldX(item), e.X);
    EXPECT_EQ(s.WorldY(item), e.Y);
    EXPECT_EQ(item.Visible, e.Visible);
  }
}

}  // namespace
}  // namespace game::testing
