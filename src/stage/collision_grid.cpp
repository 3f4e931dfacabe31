#include "stage/collision_grid.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

int CollisionGrid::cellOf(double coordinate) {
  return toIntSaturating(toIntSaturating(coordinate / cellSize) + static_cast<double>(centreCell));
}

void CollisionGrid::setup(int minColumn, int maxColumn, int minRow, int maxRow) {
  clear();
  minColumn_ = std::clamp(minColumn, 0, gridSize - 1);
  maxColumn_ = std::clamp(maxColumn, 0, gridSize - 1);
  minRow_ = std::clamp(minRow, 0, gridSize - 1);
  maxRow_ = std::clamp(maxRow, 0, gridSize - 1);
  exists_ = minColumn_ <= maxColumn_ && minRow_ <= maxRow_;
}

void CollisionGrid::clear() {
  for (std::size_t word = 0; word < occupiedWords; ++word) {
    for (std::uint64_t bits = occupied_[word]; bits; bits &= bits - 1) {
      const std::size_t i = word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
      cells_[i].clear();
      shipCells_[i].clear();
      kinds_[i].clear();
    }
    occupied_[word] = 0;
  }
}

void CollisionGrid::append(int column, int row, Entity& entity) {
  std::size_t i = index(column, row);
  cells_[i].emplace_back(&entity);
  kinds_[i].push_back(entity.kind());
  if (entity.kind() == EntityKind::ship) shipCells_[i].push_back(&entity);
  occupied_[i / 64] |= std::uint64_t{1} << (i % 64);
}

// The cells an entity covers: with half = max(wid, het) / 2, the lattice of
// sample points x + sx * half, y + sy * half for sx, sy in -n..n, where
// n = ceil(ceil(half * 2 / 256) / 2). For an unscaled entity up to 512 pixels
// (half <= 256, so n = 1) neighbouring samples are at most one cell apart, and
// the lattice's cells are exactly every cell from cellOf(x - half) to
// cellOf(x + half) (likewise for rows): that range is what is entered. Larger
// entities, whose samples would step over cells, are entered into every cell
// of that range too, and scaled ones into every cell their collision square
// (scale x hitScale x half) covers, so no contact is ever missed.
void CollisionGrid::enter(Entity& entity) {
  if (entity.ignoreCollisions == 1 || !exists_) return;
  double half = std::max({entity.wid, entity.het, 0}) / 2;
  double reach =
      std::max(half, std::ceil(std::fabs(double{entity.scale} * entity.hitScale) * half));
  if (!std::isfinite(reach)) reach = half;
  int firstColumn = std::max(cellOf(entity.x - reach), minColumn_);
  int lastColumn = std::min(cellOf(entity.x + reach), maxColumn_);
  int firstRow = std::max(cellOf(entity.y - reach), minRow_);
  int lastRow = std::min(cellOf(entity.y + reach), maxRow_);
  for (int row = firstRow; row <= lastRow; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column) append(column, row, entity);
}
