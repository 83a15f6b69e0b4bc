// The initial values of the signals an expression reads.
#include "elaboration/initial_reads.h"

#include <algorithm>
#include <cstring>

#include "design/layouts.h"
#include "lowering/environment/names.h"
#include "lowering/signals/signal_access.h"
#include "mir/layouts/leaves.h"
#include "mir/layouts/memory.h"
#include "runtime/evaluation/values.h"
#include "vhdl/analyzer/staticness/levels.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

// The declaration of the signal object that a signal name, or an element, slice or field name, reaches.
EntityRef signal_declaration(Environment& environment, EntityRef name) {
  environment::NodeStore& store = environment.store;
  for (int step = 0; step < 64; ++step) {
    EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
    if (target.is_set() && environment.signal_objects.contains(target)) return target;
    const vhdl_ast::Node* node = store.vhdl_node(name);
    if (node == nullptr) return {};
    std::optional<ast_core::NodeId> prefix = environment::part_prefix(*node);
    if (!prefix) return {};
    name.node = *prefix;
  }
  return {};
}

// The value an element holds at elaboration: an in port associated with a signal as it is takes the value
// of its actual; an in port whose actual is an expression or passes a conversion keeps its own initial
// value (its default, else the subtype's left bound) until initialisation computes its effective value.
std::uint64_t start_value(const design::Design& design, design::SignalId element) {
  for (int step = 0; step < 1024; ++step) {
    const design::PortLink& link = design.port_link(element);
    if (link.state != design::PORT_ASSOCIATED || link.actual_function != 0 ||
        link.mode != design::PortMode::In)
      break;
    element = link.actual;
  }
  return design.element(element).initial;
}

// Whether an element is an in port, or associated as it is with one, whose actual is an expression or passes
// a conversion.
bool set_at_initialisation(const design::Design& design, design::SignalId element) {
  for (int step = 0; step < 1024; ++step) {
    const design::PortLink& link = design.port_link(element);
    if (link.state == design::NOT_A_PORT || link.state == design::PORT_OPEN ||
        link.mode != design::PortMode::In)
      return false;
    if (link.state != design::PORT_ASSOCIATED || link.actual_function != 0) return true;
    element = link.actual;
  }
  return false;
}

}  // namespace

bool reads_ports_set_at_initialisation(Environment& environment, std::uint32_t scope, EntityRef expression) {
  const design::Design& design = environment.design;
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
  for (EntityRef name : lowering::signals::signal_names_read(scratch, expression)) {
    EntityRef declaration = signal_declaration(environment, name);
    auto object = environment.signal_objects.find(declaration);
    if (!declaration.is_set() || object == environment.signal_objects.end() ||
        environment.external_parts.contains(declaration))
      continue;
    const design::SignalInfo& info = design.signal(object->second.object);
    if (design.port_link(info.first).state == design::NOT_A_PORT) continue;
    for (std::uint32_t j = 0; j < info.count; ++j)
      if (set_at_initialisation(design, design::id_of(design::index_of(info.first) + j))) return true;
  }
  return false;
}

util::Result<std::vector<function0::KnownValue>, ElaborationError> initial_signal_values(
    Environment& environment, std::uint32_t scope, EntityRef expression, PortStarts ports) {
  design::Design& design = environment.design;
  runtime::module::Module& module = environment.module;
  lowering::FunctionLowering scratch(environment.lowering, mir::FunctionId{0}, scope, 0, 0);
  std::vector<function0::KnownValue> known;
  for (EntityRef name : lowering::signals::signal_names_read(scratch, expression)) {
    EntityRef declaration = signal_declaration(environment, name);
    auto slot = environment.lowering.signals.find(declaration);
    if (!declaration.is_set() || slot == environment.lowering.signals.end() ||
        environment.external_parts.contains(declaration) ||
        std::any_of(known.begin(), known.end(),
                    [&](const function0::KnownValue& value) { return value.declaration == declaration; }))
      continue;
    design::SignalObjectId object = environment.signal_objects.at(declaration).object;
    const design::SignalInfo& info = design.signal(object);
    auto initial = [&](std::uint32_t j) {
      design::SignalId element = design::id_of(design::index_of(info.first) + j);
      return ports == PortStarts::Own ? design.element(element).initial : start_value(design, element);
    };
    if (!info.composite) {
      std::uint64_t word = initial(0);
      known.push_back(
          {declaration, lowering::lowered::Scalar{lowering::ScalarValue::immediate(word),
                                                  lowering::ScalarValue::immediate(slot->second.subtype)}});
      continue;
    }
    std::uint64_t layout = design.signal_values.at(object).layout;
    design::layouts::ReadOnlyMemory memory(module);
    std::uint64_t size = runtime::evaluation::value_size(mir::layouts::layout_bytes(memory, layout));
    auto place = module.read_only_heap.allocate(std::max<std::uint64_t>(size, 1), 3);
    if (!place) return util::Err{ElaborationError{runtime::module::OtherError{"out of memory"}}};
    std::uint64_t data = memory::make_address(memory::Segment::ReadOnlyHeap, place->offset);
    std::uint32_t j = 0;
    mir::layouts::for_each_leaf(memory, layout, data, [&](const mir::layouts::Leaf& leaf) {
      std::uint64_t word = j < info.count ? initial(j) : 0;
      std::memcpy(memory.resolve(leaf.address), &word, leaf.is_fp ? 8 : leaf.width);
      ++j;
    });
    known.push_back({declaration, lowering::lowered::Composite{lowering::ScalarValue::immediate(data),
                                                               lowering::ScalarValue::immediate(layout)}});
  }
  return known;
}

util::Result<std::vector<function0::KnownValue>, ElaborationError> elaboration_reads(Environment& environment,
                                                                                     std::uint32_t scope,
                                                                                     EntityRef expression) {
  if (vhdl_analyzer::staticness::expression_level(environment.store.context(),
                                                  environment::substitute(expression)) >=
      vhdl_analyzer::staticness::GLOBALLY_STATIC)
    return std::vector<function0::KnownValue>{};
  return initial_signal_values(environment, scope, expression, PortStarts::Actual);
}

}  // namespace elaboration
