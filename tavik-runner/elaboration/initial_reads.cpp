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

// The value an element holds when simulation starts, as far as elaboration knows it: an in port associated
// with a signal as it is takes the value of its actual; none for an in port whose actual is an expression
// or passes a conversion, which only initialisation computes.
std::optional<std::uint64_t> start_value(const design::Design& design, design::SignalId element) {
  for (int step = 0; step < 1024; ++step) {
    const design::PortLink& link = design.port_link(element);
    if (link.state == design::NOT_A_PORT || link.state == design::PORT_OPEN ||
        link.mode != design::PortMode::In)
      break;
    if (link.state != design::PORT_ASSOCIATED || link.actual_function != 0) return std::nullopt;
    element = link.actual;
  }
  return design.element(element).initial;
}

}  // namespace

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
    bool unknown = false;
    auto initial = [&](std::uint32_t j) {
      design::SignalId element = design::id_of(design::index_of(info.first) + j);
      if (ports == PortStarts::Own) return design.element(element).initial;
      std::optional<std::uint64_t> value = start_value(design, element);
      unknown = unknown || !value;
      return value.value_or(0);
    };
    auto refuse = [&] {
      return util::Err{environment.lowering.not_supported(
          name, scope, "reads at elaboration of in ports whose actuals are expressions or conversions")};
    };
    if (!info.composite) {
      std::uint64_t word = initial(0);
      if (unknown) return refuse();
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
    if (unknown) return refuse();
    known.push_back({declaration, lowering::lowered::Composite{lowering::ScalarValue::immediate(data),
                                                               lowering::ScalarValue::immediate(layout)}});
  }
  return known;
}

}  // namespace elaboration
