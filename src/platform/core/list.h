#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace motti {

[[noreturn]] void RaiseOutOfRange(int index, int count);

// The rules' list. An index out of range is a fault, and a range-for walks by index, so the list may change under it
// (take the entries by value then).
template <class T>
class List {
 public:
  struct End {};
  template <class Owner>
  struct Walk {
    Owner* Of;
    int Index;
    decltype(auto) operator*() const { return Of->items_[Index]; }
    void operator++() { ++Index; }
    bool operator!=(End) const { return Index < Of->Count(); }
  };

  List() = default;
  List(std::initializer_list<T> items) : items_(items) {}
  static List Filled(int count, const T& value = T()) {
    List list;
    list.items_.assign(count, value);
    return list;
  }

  int Count() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }
  decltype(auto) operator[](int index) { return items_[Checked(index)]; }
  decltype(auto) operator[](int index) const { return items_[Checked(index)]; }
  decltype(auto) Last() const { return (*this)[Count() - 1]; }

  // -1 when it is not listed. The standard library's search weighs four entries a round, which the ranges' one does
  // not; a cannon's targets are searched so for every target its detector meets.
  int IndexOf(const T& item) const {
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  void Add(T item) { items_.push_back(std::move(item)); }
  // Adds it unless it is listed, and tells whether it did.
  bool AddOnce(const T& item) {
    if (Contains(item)) return false;
    Add(item);
    return true;
  }
  void Insert(int index, T item) {
    if (index != Count()) Checked(index);
    items_.insert(items_.begin() + index, std::move(item));
  }
  void RemoveAt(int index) { items_.erase(items_.begin() + Checked(index)); }
  // Removes the first entry equal to it, and tells whether there was one.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    std::erase_if(items_, predicate);
  }
  // For lists of references: drops those whose target is gone.
  void RemoveMissing() {
    RemoveIf([](const T& item) { return !item; });
  }
  void Clear() { items_.clear(); }

  Walk<List> begin() { return {this, 0}; }
  Walk<const List> begin() const { return {this, 0}; }
  End end() const { return {}; }
  // For the standard algorithms.
  std::vector<T>& Items() { return items_; }
  const std::vector<T>& Items() const { return items_; }

 private:
  int Checked(int index) const {
    if (!HasIndex(index)) RaiseOutOfRange(index, Count());
    return index;
  }

  std::vector<T> items_;
};

}  // namespace motti
