/*
 * Each block's box is kept in level coordinates, and the box's index bit is set in 128-bit masks,
 * one per 40-pixel column and one per 40-pixel row of the blocks' extent. Near ORs the masks of
 * the columns and rows the query spans, ANDs the two results, and tests only the surviving boxes
 * exactly. Rebuild recomputes boxes, extent and masks. Near calls it when Invalidate has cleared
 * valid_ or when the block count has changed. Stale compares the boxes against the sprites for the
 * debug check.
 */
#include "game/block_index.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "ui/controls.h"

namespace game {
namespace {

constexpr int kCell = 40;

void Set(std::array<std::uint64_t, 2>& mask, int bit) {
  mask[static_cast<std::size_t>(bit / 64)] |= std::uint64_t{1} << (bit % 64);
}

}  // namespace

void BlockIndex::Rebuild(const std::array<ui::Sprite*, 127>& blocks, int count, int scrollX,
                         int scrollY) {
  // Blocks are indices 1..126; a negative count means no blocks.
  count_ = std::clamp(count, 0, 126);
  minX_ = minY_ = 0;
  maxX_ = maxY_ = -1;
  columns_.clear();
  rows_.clear();
  valid_ = true;
  // With no blocks the extent stays empty (max below min), so Near returns an empty list.
  if (count_ == 0) return;

  for (int k = 1; k <= count_; ++k) {
    const ui::Sprite& b = *blocks[static_cast<std::size_t>(k)];
    const int left = b.Left + scrollX, top = b.Top + scrollY;
    // Example: a 41 x 41 block at window (100, 80) with scroll (0, 0) gets the box (100, 80)-(141,
    // 121). A block 20 wide would still count as 40 wide.
    boxes_[static_cast<std::size_t>(k)] = {left, top, left + std::max(b.Width, kMinBox),
                                           top + std::max(b.Height, kMinBox)};
  }
  const auto first = boxes_.begin() + 1, last = boxes_.begin() + count_ + 1;
  minX_ = std::min_element(first, last, [](const Box& a, const Box& b) { return a.Left < b.Left; })->Left;
  maxX_ = std::max_element(first, last, [](const Box& a, const Box& b) { return a.Right < b.Right; })->Right;
  minY_ = std::min_element(first, last, [](const Box& a, const Box& b) { return a.Top < b.Top; })->Top;
  maxY_ = std::max_element(first, last, [](const Box& a, const Box& b) { return a.Bottom < b.Bottom; })->Bottom;

  // One mask per column of the extent: an extent of 0..200 gives 200 / 40 + 1 = 6 columns.
  columns_.assign(static_cast<std::size_t>((maxX_ - minX_) / kCell + 1), Mask{});
  rows_.assign(static_cast<std::size_t>((maxY_ - minY_) / kCell + 1), Mask{});
  for (int k = 1; k <= count_; ++k) {
    const Box& b = boxes_[static_cast<std::size_t>(k)];
    // A block sets its bit in every column its box reaches. The box 100..141 above reaches columns
    // 2 and 3.
    for (int c = (b.Left - minX_) / kCell; c <= (b.Right - minX_) / kCell; ++c)
      Set(columns_[static_cast<std::size_t>(c)], k);
    for (int r = (b.Top - minY_) / kCell; r <= (b.Bottom - minY_) / kCell; ++r)
      Set(rows_[static_cast<std::size_t>(r)], k);
  }
}

bool BlockIndex::Stale(const std::array<ui::Sprite*, 127>& blocks, int count, int scrollX,
                       int scrollY) const {
  if (std::clamp(count, 0, 126) != count_) return true;
  for (int k = 1; k <= count_; ++k) {
    const ui::Sprite& b = *blocks[static_cast<std::size_t>(k)];
    const Box& box = boxes_[static_cast<std::size_t>(k)];
    if (b.Left + scrollX != box.Left || b.Top + scrollY != box.Top ||
        std::max(b.Width, kMinBox) != box.Right - box.Left ||
        std::max(b.Height, kMinBox) != box.Bottom - box.Top)
      return true;
  }
  return false;
}

BlockList BlockIndex::Near(const std::array<ui::Sprite*, 127>& blocks, int count, int scrollX,
                           int scrollY, int left, int top, int right, int bottom) {
  // A changed count rebuilds even without Invalidate; a block that moved needs Invalidate.
  if (!valid_ || std::clamp(count, 0, 126) != count_) Rebuild(blocks, count, scrollX, scrollY);
  // A block moved without Invalidate() would make every probe wrong in silence.
  assert(!Stale(blocks, count, scrollX, scrollY));

  BlockList list;
  left += scrollX;
  right += scrollX;
  top += scrollY;
  bottom += scrollY;
  if (count_ == 0 || right < minX_ || left > maxX_ || bottom < minY_ || top > maxY_) return list;

  Mask across{}, down{};
  // Clamping to the extent keeps the cell indices inside columns_ and rows_.
  const int c0 = (std::max(left, minX_) - minX_) / kCell, c1 = (std::min(right, maxX_) - minX_) / kCell;
  for (int c = c0; c <= c1; ++c)
    for (std::size_t w = 0; w < 2; ++w) across[w] |= columns_[static_cast<std::size_t>(c)][w];
  const int r0 = (std::max(top, minY_) - minY_) / kCell, r1 = (std::min(bottom, maxY_) - minY_) / kCell;
  for (int r = r0; r <= r1; ++r)
    for (std::size_t w = 0; w < 2; ++w) down[w] |= rows_[static_cast<std::size_t>(r)][w];

  for (std::size_t w = 0; w < 2; ++w) {
    // A candidate lies in a column and in a row that the query spans. bits &= bits - 1 clears the
    // lowest set bit, so indices come out ascending, word 0 before word 1.
    for (std::uint64_t bits = across[w] & down[w]; bits != 0; bits &= bits - 1) {
      const int k = static_cast<int>(w * 64) + std::countr_zero(bits);
      const Box& b = boxes_[static_cast<std::size_t>(k)];
      // The exact closed test drops blocks that share a column and a row with the query but miss
      // the rectangle itself.
      if (b.Left <= right && left <= b.Right && b.Top <= bottom && top <= b.Bottom)
        list.Index[static_cast<std::size_t>(list.Count++)] = static_cast<std::uint8_t>(k);
    }
  }
  return list;
}

}  // namespace game
