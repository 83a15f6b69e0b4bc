// Readers of the lists of the syntax tree: conditional and selected alternatives, physical units and
// enumeration literals. Each reader checks the kind of every node it reads; the first error ends it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lowering/layouts/internal_error.h"

namespace lowering::expressions {

using ast_core::EntityRef;
using ast_core::UnitId;
using environment::NodeStore;

// A waveform: its elements, or none for `unaffected`.
using Waveform = std::optional<std::vector<EntityRef>>;

struct ConditionalWaveformItem {
  Waveform waveform;
  std::optional<EntityRef> condition;  // none for the final else
};
struct ConditionalExpressionItem {
  EntityRef value;
  std::optional<EntityRef> condition;
};
struct SelectedWaveformItem {
  std::vector<EntityRef> choices;
  Waveform waveform;
};
struct SelectedExpressionItem {
  std::vector<EntityRef> choices;
  EntityRef value;
};
struct PhysicalUnitItem {
  std::string name;
  std::int64_t value = 0;  // in primary units
};

Internal<std::vector<ConditionalWaveformItem>> conditional_waveforms(NodeStore& store, UnitId unit,
                                                                     const vhdl_ast::NodeList& list);
Internal<std::vector<ConditionalExpressionItem>> conditional_expressions(NodeStore& store, UnitId unit,
                                                                         const vhdl_ast::NodeList& list);
Internal<std::vector<SelectedWaveformItem>> selected_waveforms(NodeStore& store, UnitId unit,
                                                               const vhdl_ast::NodeList& list);
Internal<std::vector<SelectedExpressionItem>> selected_expressions(NodeStore& store, UnitId unit,
                                                                   const vhdl_ast::NodeList& list);
// The units of a physical type definition with the values analysis resolved for them.
Internal<std::vector<PhysicalUnitItem>> physical_units(NodeStore& store, UnitId unit,
                                                       const vhdl_ast::NodeList& list);
// The images of the literals of an enumeration type definition: identifiers as printed, characters
// between apostrophes ('a').
Internal<std::vector<std::string>> enumeration_literal_images(NodeStore& store, UnitId unit,
                                                              const vhdl_ast::NodeList& list);

// Whether a signal assignment statement has a waveform element whose after clause is not a static zero.
Internal<bool> has_nonzero_delay(NodeStore& store, EntityRef statement);

}  // namespace lowering::expressions
