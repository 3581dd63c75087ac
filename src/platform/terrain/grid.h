#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/list.h"

namespace motti {

// A rectangle of cells. Columns follow x and rows follow z.
struct GridWindow {
  int Column = 0;
  int Row = 0;
  int Columns = 0;
  int Rows = 0;

  int EndColumn() const { return Column + Columns; }
  int EndRow() const { return Row + Rows; }
  bool IsEmpty() const { return Columns <= 0 || Rows <= 0; }
  friend bool operator==(const GridWindow&, const GridWindow&) = default;
};

// Cells indexed (row, column). A cell out of range is a fault.
template <class T>
class Grid {
 public:
  Grid() = default;
  Grid(int rows, int columns, T value = T()) : rows_(rows), columns_(columns), cells_(rows * columns, value) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Has(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columns_; }
  T& operator()(int row, int column) { return cells_[IndexOf(row, column)]; }
  const T& operator()(int row, int column) const { return cells_[IndexOf(row, column)]; }
  // Row after row.
  std::span<T> Cells() { return cells_; }
  std::span<const T> Cells() const { return cells_; }

 private:
  int IndexOf(int row, int column) const {
    if (row < 0 || row >= rows_) RaiseOutOfRange(row, rows_);
    if (column < 0 || column >= columns_) RaiseOutOfRange(column, columns_);
    return row * columns_ + column;
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> cells_;
};

}  // namespace motti
