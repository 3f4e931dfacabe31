#pragma once
// The stage's collision grid: 256-pixel cells over the arena, 100 x 100 at
// most, indexed [column, row]. A position maps to column truncate(x / 256) + 50
// and row truncate(y / 256) + 50 (so column 50 spans -255..255). Only the cells
// of the stage's tile range exist. Every frame the world empties the cells,
// enters ships, shots, items and wells into the cells they cover (from the positions
// at the start of the frame), and the stage tests the pairs within each cell.

#include <array>
#include <cstdint>
#include <vector>

#include "base/object.h"
#include "sim/entity.h"

class CollisionGrid {
 public:
  static constexpr int gridSize = 100;
  static constexpr int cellSize = 256;
  static constexpr int centreCell = 50;

  using Cell = std::vector<Ref<Entity>>;

  // The column (or row) of a coordinate: truncate(v / 256) + 50, saturating.
  static int cellOf(double coordinate);

  // Creates an empty cell for every column and row of the inclusive range
  // (clamped to the grid); cells outside it cease to exist.
  void setup(int minColumn, int maxColumn, int minRow, int maxRow);
  // Empties every cell (keeping their storage, so a frame allocates nothing).
  void clear();
  // Enters the entity into every existing cell it covers (see the .cpp).
  void enter(Entity& entity);

  bool exists() const { return exists_; }
  bool cellExists(int column, int row) const {
    return exists_ && column >= minColumn_ && column <= maxColumn_ && row >= minRow_ &&
           row <= maxRow_;
  }
  // The cell [column, row]; only for cells that exist.
  Cell& cell(int column, int row) { return cells_[index(column, row)]; }
  const Cell& cell(int column, int row) const { return cells_[index(column, row)]; }
  // The entities of that cell that were ships when entered, in cell order (the
  // cell itself holds them): what neighbour searches walk, never touching the
  // shots that share the cell.
  const std::vector<Entity*>& shipsIn(int column, int row) const {
    return shipCells_[index(column, row)];
  }

  // The kinds of a cell's entries, in cell order (read without touching the
  // entities). `cell` must be one of this grid's cells.
  const std::vector<EntityKind>& kindsOf(const Cell& cell) const {
    return kinds_[static_cast<std::size_t>(&cell - cells_.data())];
  }

  // Calls visit(column, row, cell) for every non-empty cell, columns outer and
  // rows inner. Cells filled during the walk may or may not be visited.
  template <class Visit>
  void forEachOccupiedCell(Visit&& visit) {
    for (std::size_t word = 0; word < occupiedWords; ++word) {
      for (std::uint64_t bits = occupied_[word]; bits; bits &= bits - 1) {
        int i = static_cast<int>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
        visit(i / gridSize, i % gridSize, cells_[static_cast<std::size_t>(i)]);
      }
    }
  }

 private:
  static constexpr std::size_t cellCount = gridSize * gridSize;
  static constexpr std::size_t occupiedWords = (cellCount + 63) / 64;

  static std::size_t index(int column, int row) {
    return static_cast<std::size_t>(column) * gridSize + static_cast<std::size_t>(row);
  }
  void append(int column, int row, Entity& entity);

  std::array<Cell, cellCount> cells_;
  std::array<std::vector<Entity*>, cellCount> shipCells_;  // ships of each cell
  std::array<std::vector<EntityKind>, cellCount> kinds_;   // kinds of each cell's entries
  std::array<std::uint64_t, occupiedWords> occupied_{};    // cells holding entities, by index
  bool exists_ = false;
  int minColumn_ = 0, maxColumn_ = -1, minRow_ = 0, maxRow_ = -1;
};
