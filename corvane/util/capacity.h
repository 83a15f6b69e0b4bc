// Output arrays sized from their input: generous up-front reservations, growth by observed density.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace util {

// Called when `items` is full after consuming `done` of `total` input units: reserves for the whole input
// at the density seen so far (plus a little), at least half again the current capacity, at most `limit`.
template <class T>
void reserve_by_density(std::vector<T>& items, std::size_t done, std::size_t total, std::size_t limit) {
  std::size_t count = items.size();
  std::size_t estimate =
      done == 0 ? count
                : static_cast<std::size_t>(static_cast<double>(count) * static_cast<double>(total) /
                                           static_cast<double>(done));
  std::size_t wanted = std::max(count + count / 2 + 64, estimate + estimate / 16 + 64);
  items.reserve(std::max(count + 1, std::min(wanted, limit)));
}

// An up-front reservation of `wanted` elements, bounded so that huge inputs do not reserve gigabytes that
// they may never use; past the bound, arrays grow by reserve_by_density.
inline std::size_t initial_capacity(std::size_t wanted) { return std::min<std::size_t>(wanted, 1u << 24); }

// Unused capacity of a large array is address space whose pages were never written, so only a large waste
// is worth the copy that gives it back.
template <class T>
void trim_capacity(std::vector<T>& items) {
  constexpr std::size_t WASTE_BYTES = std::size_t{64} << 20;
  if ((items.capacity() - items.size()) * sizeof(T) > WASTE_BYTES) items.shrink_to_fit();
}

// Gives a vector's storage back: `items = {}` assigns an empty list, which keeps the capacity.
template <class T>
void release(std::vector<T>& items) {
  std::vector<T>().swap(items);
}

}  // namespace util
