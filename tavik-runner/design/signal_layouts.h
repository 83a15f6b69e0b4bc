// Layouts that signals need, derived from value layouts: the signal-id structure of a composite signal and
// its slot-value form, interned leaf layouts, and the leaves that an element or a slice of an array names.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/module/constants.h"
#include "util/result.h"

namespace design::layouts {

// Interned leaf layouts keyed by (left, right, access type or -1 for a real, ascending).
class LeafLayouts {
 public:
  // The leaf layout (a read-only address) of that description, allocated when new.
  util::Result<runtime::module::SizedLayout, std::string> leaf(runtime::module::Module& module,
                                                               const mir::layouts::LayoutHeader& scalar);

 private:
  std::map<std::tuple<std::uint64_t, std::uint64_t, std::int32_t, bool>, runtime::module::SizedLayout>
      leaves_;
};

// The layout of the signal-id structure of a value layout: every leaf a 32-bit id.
util::Result<runtime::module::SizedLayout, std::string> signal_id_layout(runtime::module::Module& module,
                                                                         std::uint64_t layout);
// The layout with every leaf widened to 64 bits: discrete leaves full-range U64, reals -inf to +inf.
util::Result<runtime::module::SizedLayout, std::string> slot_value_layout(runtime::module::Module& module,
                                                                          LeafLayouts& leaves,
                                                                          std::uint64_t layout);

struct LeafRange {
  std::uint32_t first = 0;  // offset of the first leaf among the layout's leaves
  std::uint32_t count = 0;
  std::uint64_t layout = 0;  // the named part's layout (0 for a slice)
  friend bool operator==(const LeafRange&, const LeafRange&) = default;
};
// The leaves of an array element (by index value) or a record field (by number); none when out of range.
std::optional<LeafRange> element_leaves(const runtime::module::Module& module, std::uint64_t layout,
                                        std::int64_t index_or_field);
// The leaves of a slice of an array layout; none when its direction differs or a bound is out of range.
// A null slice names no leaves.
std::optional<LeafRange> slice_leaves(const runtime::module::Module& module, std::uint64_t array,
                                      std::int64_t left, std::int64_t right, bool ascending);
// The leftmost value of every leaf, in leaf order (reals as their bits).
void left_leaf_values(const runtime::module::Module& module, std::uint64_t layout,
                      std::vector<std::uint64_t>& out);

bool same_layout(const runtime::module::Module& module, std::uint64_t a, std::uint64_t b);
bool same_subtype(const runtime::module::Module& module, std::uint64_t a, std::uint64_t b);
bool same_shape(const runtime::module::Module& module, std::uint64_t a, std::uint64_t b);

}  // namespace design::layouts
