#pragma once
// Which blocks lie near a rectangle. The probes of gravity, of the free-step search and of
// the shots make up to twenty one-pixel steps each; asking the whole block list at every step
// made a tick grow with the level. They now gather the few blocks that touch the whole swept
// rectangle once, and step against those.
//
// The index is kept in level coordinates (window position plus scroll position): scrolling
// moves every sprite alike, so it never makes the index stale. Placing or moving a block
// does, and whoever does it calls Invalidate(); the index is then built anew at the next
// question.

#include <array>
#include <cstdint>
#include <vector>

namespace ui {
class Sprite;
}

namespace game {

// Block indices in ascending order, so that a probe still meets the first block in the
// order the whole list would give.
struct BlockList {
  std::array<std::uint8_t, 127> Index;  // the first Count are set
  int Count = 0;
};

class BlockIndex {
 public:
  // Every block counts at least this large, the box the walking and falling probes use.
  static constexpr int kMinBox = 40;

  void Invalidate() { valid_ = false; }

  // The blocks among blocks[1..count] whose box (its own size, at least kMinBox square)
  // touches the closed window rectangle [left, right] x [top, bottom]. scrollX and scrollY are
  // the current scroll positions.
  BlockList Near(const std::array<ui::Sprite*, 127>& blocks, int count, int scrollX, int scrollY,
                 int left, int top, int right, int bottom);

 private:
  using Mask = std::array<std::uint64_t, 2>;  // one bit per block index 0..127
  struct Box {
    int Left, Top, Right, Bottom;  // level coordinates, closed
  };

  void Rebuild(const std::array<ui::Sprite*, 127>& blocks, int count, int scrollX, int scrollY);
  bool Stale(const std::array<ui::Sprite*, 127>& blocks, int count, int scrollX, int scrollY) const;

  bool valid_ = false;
  int count_ = 0;
  int minX_ = 0, maxX_ = -1, minY_ = 0, maxY_ = -1;
  std::array<Box, 127> boxes_{};
  std::vector<Mask> columns_;  // blocks reaching into each 40-pixel column of the level
  std::vector<Mask> rows_;     // blocks reaching into each 40-pixel row
};

}  // namespace game
