// SPDX-License-Identifier: MIT
// The list of items the user builds, with the current position the commands act on.
#pragma once

#include <array>
#include <span>
#include <string>

namespace statistika::core {

class ItemList {
 public:
  static constexpr int kCapacity = 10000;

  // Adds an item of value 0 at the end and makes it current.
  // Returns false, changing nothing, when the list already holds kCapacity items.
  bool Append();
  // Stores x at the current position; only while the list is not empty.
  void StoreCurrent(double x);
  // Removes the current item; the items after it move down one place.
  void RemoveCurrent();
  void StepUp();
  void StepDown();

  // For taking changes back and making them again.
  // Inserts x before position (1..Count+1) and makes it current; false, changing nothing, when
  // the list is full or the position is outside the list.
  bool InsertAt(int position, double x);
  // Appends the items at the end and makes the last one current; false, changing nothing, when
  // they do not fit.
  bool AppendAll(std::span<const double> items);
  // Removes the last n items; the current position stays where it can.
  void RemoveLast(int n);
  // The list becomes the items, with current at the given position (clamped to the list).
  void Assign(std::span<const double> items, int current);
  // Makes position current, clamped to 1..Count (0 for an empty list).
  void SetCurrent(int position);

  // "current z count", e.g. «3 z 7».
  std::string PositionText() const;
  // The current item's text (ItemText); «0» for an empty list.
  std::string CurrentValueText() const;

  int Count() const { return count_; }
  int Current() const { return current_; }
  // Positions are 1-based; position 0 always holds 0.
  double Value(int position) const { return values_.at(static_cast<std::size_t>(position)); }
  // The items at positions 1..Count, in entry order.
  std::span<const double> Items() const {
    return {values_.data() + 1, static_cast<std::size_t>(count_)};
  }

 private:
  std::array<double, kCapacity + 1> values_{};
  int count_ = 0;
  int current_ = 0;
};

// Whether two lists hold the same items bit for bit: 0 and -0 differ, since a saved file writes
// them differently.
bool SameItems(std::span<const double> a, std::span<const double> b);

}  // namespace statistika::core
