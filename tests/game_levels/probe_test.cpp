// The probes of walking, jumping and falling gather the blocks near their path first. They
// must find exactly what a test of every block at every step finds: the same free step, the
// same one-pixel gap, on every block of every level, for the heroine standing and ducking.

#include <gtest/gtest.h>

#include <algorithm>

#include "game_session.h"

namespace game::testing {
namespace {

// Every block at every step, the way the probes were first written.
int ReferenceStep(TFormBrixa& f, int dx, int dy, bool withDeadlyTiles) {
  const ui::Sprite& p = *f.ImageBrixa;
  const int last = std::min(f.BlockCount, 126);
  for (int s = 20; s >= 1; --s) {
    bool hit = false;
    for (int k = 1; k <= last && !hit; ++k) {
      const ui::Sprite& b = *f.Blocks[std::size_t(k)];
      hit = Overlaps(p.Left + s * dx, p.Top + s * dy, p.Height, p.Width, b.Left, b.Top, 40, 40);
      if (!hit && withDeadlyTiles && k <= 15) {
        const ui::Sprite& t = *f.DeadlyTiles[std::size_t(k)];
        hit = Overlaps(p.Left + s * dx, p.Top + s * dy, p.Height, p.Width, t.Left, t.Top, t.Height, t.Width);
      }
    }
    if (!hit) return s;
  }
  return 0;
}

struct Body {
  int Width, Height;
};
constexpr Body kBodies[] = {{38, 141}, {45, 80}};  // standing, ducking

TEST(Probes, FindWhatTestingEveryBlockFindsOnEveryBlockOfEveryLevel) {
  GameSession game;
  TFormBrixa& f = game.F();
  int compared = 0;
  for (int level = 0; level <= 10; ++level) {
    game.Build(level);
    // Scroll to the middle of the level so window and level coordinates differ.
    f.SetHorzPosition(f.HorzScrollBar().Range / 2);
    f.SetVertPosition(f.VertScrollBar().Range / 2);
    ui::Sprite& p = *f.ImageBrixa;
    for (int k = 1; k <= std::min(f.BlockCount, 126); ++k) {
      const ui::Sprite& b = *f.Blocks[std::size_t(k)];
      for (const Body body : kBodies) {
        p.Width = body.Width;
        p.Height = body.Height;
        // Around the block: above, below, left and right of it, touching, at the edge of the
        // probe's reach and just beyond it.
        for (int gap : {0, 1, 20, 21}) {
          for (int slide : {-body.Width, 0, 40}) {
            const struct { int Left, Top; } places[] = {
                {b.Left + slide, b.Top - body.Height - gap},  // above
                {b.Left + slide, b.Top + 40 + gap},           // below
                {b.Left - body.Width - gap, b.Top + slide},   // left of it
                {b.Left + 40 + gap, b.Top + slide},           // right of it
            };
            for (const auto& at : places) {
              p.Left = at.Left;
              p.Top = at.Top;
              SCOPED_TRACE(::testing::Message() << "level " << level << " block " << k << " at "
                                                << at.Left << "," << at.Top << " size "
                                                << body.Width << "x" << body.Height);
              ASSERT_EQ(f.Brixa.FreeStep(1, 0, false), ReferenceStep(f, 1, 0, false));
              ASSERT_EQ(f.Brixa.FreeStep(-1, 0, false), ReferenceStep(f, -1, 0, false));
              ASSERT_EQ(f.Brixa.FreeStep(0, -1, true), ReferenceStep(f, 0, -1, true));
              ASSERT_EQ(f.Brixa.FreeStep(0, 1, false), ReferenceStep(f, 0, 1, false));
              const int fall = f.Brixa.FreeFall();
              ASSERT_EQ(fall, ReferenceStep(f, 0, 1, false));
              ASSERT_EQ(f.Brixa.Falling, fall != 0);
              ++compared;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 5000);
}

TEST(Probes, SeeABlockMovedAfterTheLevelWasBuilt) {
  GameSession game;
  TFormBrixa& f = game.F();
  game.Build(1);
  ui::Sprite& p = *f.ImageBrixa;
  p.Top -= 100;  // high above the floor
  ASSERT_EQ(f.Brixa.FreeFall(), 20);
  // A device slides a block under her feet, leaving room for a fall of 5.
  ui::Sprite& b = *f.Blocks[1];
  b.Left = p.Left;
  b.Top = p.Top + p.Height + 6;
  f.BlocksMoved();
  EXPECT_EQ(f.Brixa.FreeFall(), 5);
}

}  // namespace
}  // namespace game::testing
