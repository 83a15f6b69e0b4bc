// The resolved leaves of a signal: which of its scalar leaves a resolution function resolves, found by
// walking the signal's subtype together with its value layout. Resolution may sit on a scalar subtype, on
// the element of an array subtype, on the elements of a record subtype, or on a whole composite subtype.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "ast-core/ids.h"
#include "design/ids.h"
#include "runtime/module/run_errors.h"

namespace elaboration {

using ast_core::EntityRef;
using runtime::module::ElaborationError;

class Environment;

// Consecutive leaves that one resolution function resolves one by one.
struct ResolvedLeaves {
  EntityRef resolution;  // the resolution function
  EntityRef subtype;     // the scalar subtype at which the leaves were met
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  friend bool operator==(const ResolvedLeaves&, const ResolvedLeaves&) = default;
};

// A composite part of the signal that one resolution function resolves as a whole.
struct WholeResolution {
  EntityRef resolution;
  std::uint64_t layout = 0;  // read-only heap address of the part's value layout
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  friend bool operator==(const WholeResolution&, const WholeResolution&) = default;
};

struct SignalResolutions {
  std::vector<ResolvedLeaves> ranges;   // in leaf order
  std::vector<WholeResolution> wholes;  // in leaf order
  bool empty() const { return ranges.empty() && wholes.empty(); }
  friend bool operator==(const SignalResolutions&, const SignalResolutions&) = default;
};

struct SignalResolutionsHash {
  std::size_t operator()(const SignalResolutions& resolutions) const;
};

// The resolutions of the signal objects, by object index: most signals of a design are resolved, nearly
// all alike (every std_logic port of every instance), so each object keeps the index of its resolutions
// among the distinct ones met.
class ObjectResolutions {
 public:
  // The object's resolutions; none when it has none. The answer stays valid while the table lives.
  const SignalResolutions* find(design::SignalObjectId object) const {
    std::size_t index = design::index_of(object);
    if (index >= by_object_.size() || by_object_[index] == NONE) return nullptr;
    return &distinct_[by_object_[index]];
  }
  void set(design::SignalObjectId object, SignalResolutions resolutions);
  // One past the largest object index that has resolutions.
  std::size_t size() const { return by_object_.size(); }

 private:
  static constexpr std::uint32_t NONE = ~std::uint32_t{0};
  std::vector<std::uint32_t> by_object_;
  // The distinct resolutions, which stay in place, and the index of each.
  std::deque<SignalResolutions> distinct_;
  boost::unordered_flat_map<SignalResolutions, std::uint32_t, SignalResolutionsHash> indexes_;
};

// The resolutions of a signal of `subtype` whose value layout is `layout` (0 for a scalar signal).
util::Result<SignalResolutions, ElaborationError> signal_resolutions(Environment& environment,
                                                                     EntityRef subtype, std::uint64_t layout);

}  // namespace elaboration
