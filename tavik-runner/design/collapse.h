// Element classes: pinned elements (pin-elements) and the joining of plain port associations with their
// actuals (collapse-signals).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "design/pipeline.h"

namespace design::collapse {

// Per element: its scalar layout (a read-only address, 0 for none) and whether it is a composite's leaf.
struct ElementLayout {
  std::uint64_t layout = 0;
  bool composite_leaf = false;
};

std::vector<std::uint8_t> pin_elements(const Design& design, const ElaborationReferences& references,
                                       std::size_t element_count);
ElementClasses identity_classes(std::vector<std::uint8_t> pinned);
ElementClasses build_classes(std::vector<SignalId> representatives, std::vector<std::uint8_t> pinned);
ElementClasses collapse_ports(const Design& design, const ElementClasses& current, Counters* counters);
std::vector<ElementLayout> element_layouts(const Design& design, std::size_t element_count);

}  // namespace design::collapse
