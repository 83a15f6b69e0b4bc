// Element classes: pinned elements (pin-elements) and the joining of plain port associations with their
// actuals (collapse-signals).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "design/pipeline.h"

namespace design::collapse {

// Marks a composite's leaf in an entry of `element_layouts`: no address or offset has its top bit set.
inline constexpr std::uint64_t COMPOSITE_LEAF = std::uint64_t{1} << 63;

std::vector<std::uint8_t> pin_elements(const Design& design, const ElaborationReferences& references,
                                       std::size_t element_count);
ElementClasses identity_classes(std::vector<std::uint8_t> pinned);
// The classes of the elements' representatives, `roots` of them representing themselves.
ElementClasses build_classes(std::vector<SignalId> representatives, std::vector<std::uint8_t> pinned,
                             std::size_t roots);
// The classes of the plain port associations joined with their actuals, given the pinned elements.
ElementClasses collapse_ports(const Design& design, std::vector<std::uint8_t> pinned, Counters* counters);
// Per element: its scalar layout (a read-only address, 0 for none), with COMPOSITE_LEAF set for a composite's
// leaf.
std::vector<std::uint64_t> element_layouts(const Design& design, std::size_t element_count);

}  // namespace design::collapse
