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

}  // namespace

util::Result<std::vector<function0::KnownValue>, ElaborationError> initial_signal_values(
    Environment& environment, std::uint32_t scope, EntityRef expression) {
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
      return design.element(design::id_of(design::index_of(info.first) + j)).initial;
    };
    if (!info.composite) {
      known.push_back(
          {declaration, lowering::lowered::Scalar{lowering::ScalarValue::immediate(initial(0)),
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

}  // namespace elaboration
