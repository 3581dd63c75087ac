// Weighted rolls: a whole number from 1 to 100 picks a row of a table.
#pragma once

#include <initializer_list>

#include "platform/core/core.h"

namespace motti {

template <class T>
struct RollRow {
  int UpTo;  // it covers the numbers above the row before it
  T Result;
};

// A number beyond the last row gives an empty T.
template <class T>
T RowOf(int number, std::initializer_list<RollRow<T>> table) {
  for (const RollRow<T>& row : table) {
    if (number <= row.UpTo) return row.Result;
  }
  return T{};
}

template <class T>
T Roll(std::initializer_list<RollRow<T>> table) {
  return RowOf(random::Int(1, 101), table);
}

}  // namespace motti
