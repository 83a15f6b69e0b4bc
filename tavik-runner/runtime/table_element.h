// The element of a table at an index read from code or a list, or null past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace runtime {

// Bounded by the table's bytes, which the element's address needs anyway, rather than by its length: a
// division by the element's size. `Table` is a vector, const or not.
template <class Table>
[[gnu::always_inline]] inline auto table_element(Table& table, std::uint32_t index)
    -> decltype(table.data()) {
  using Element = std::remove_reference_t<decltype(*table.data())>;
  auto bytes = static_cast<std::size_t>(reinterpret_cast<const std::byte*>(std::to_address(table.end())) -
                                        reinterpret_cast<const std::byte*>(table.data()));
  if (std::size_t{index} * sizeof(Element) >= bytes) [[unlikely]]
    return nullptr;
  return table.data() + index;
}

}  // namespace runtime
