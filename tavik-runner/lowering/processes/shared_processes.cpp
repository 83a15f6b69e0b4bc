// Process functions shared by instances.
#include "lowering/processes/shared_processes.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include <boost/container/small_vector.hpp>

#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_attributes.h"
#include "mir/layouts/records.h"
#include "vhdl/ast/node.h"
#include "vhdl/ast/traversal.h"

namespace lowering::processes {

namespace {

using A = expressions::PredefinedAttribute;

std::uint64_t word_of(EntityRef ref) { return std::uint64_t{ref.unit.value} << 32 | ref.node.value; }

// Appends the words to the shape.
void push_words(ProcessShape& shape, std::initializer_list<std::uint64_t> words) {
  for (std::uint64_t word : words) shape.push_back(word);
}

// Whether the node's code depends on the instance beyond the bindings of names: the path of the hierarchy,
// an external name.
bool names_the_hierarchy(const vhdl_ast::Node& node) {
  if (node.kind() == vhdl_ast::NodeKind::ExternalName) return true;
  const auto* attribute = node.get_if<vhdl_ast::AttributeName>();
  return attribute != nullptr &&
         (attribute->attribute.predefined == static_cast<std::uint8_t>(A::PathName) ||
          attribute->attribute.predefined == static_cast<std::uint8_t>(A::InstanceName));
}

// The nodes of the statement and the declarations they name, each once; none when some node names the
// hierarchy.
std::optional<std::vector<EntityRef>> statement_names(environment::NodeStore& store, EntityRef statement) {
  std::vector<EntityRef> names;
  std::unordered_set<EntityRef, EntityRefHash> listed;
  auto add = [&](EntityRef ref) {
    if (ref.is_set() && listed.insert(ref).second) names.push_back(ref);
  };
  std::vector<ast_core::NodeId> stack{statement.node};
  while (!stack.empty()) {
    EntityRef at{statement.unit, stack.back()};
    stack.pop_back();
    const vhdl_ast::Node* node = store.vhdl_node(at);
    if (node == nullptr) continue;
    if (names_the_hierarchy(*node)) return std::nullopt;
    add(at);
    vhdl_ast::visit_references(*node, [&](EntityRef target) {
      add(target);
      add(environment::follow_aliases(store, target));
    });
    vhdl_ast::visit_children(*node, [&](ast_core::NodeId child) { stack.push_back(child); });
  }
  return names;
}

// A layout by its content, so that equal layouts at other places of the read-only heap compare equal: its
// record words, each element and field layout in its turn.
void push_layout(const runtime::module::Module& module, std::uint64_t layout, ProcessShape& shape) {
  const memory::heap::Heap& heap = module.read_only_heap;
  std::uint64_t offset = mir::layouts::offset_of(layout);
  if (mir::layouts::region_of(layout) != mir::layouts::REGION_READ_ONLY ||
      offset + mir::layouts::LAYOUT_RECORD_BYTES > heap.length()) {
    shape.push_back(layout);
    return;
  }
  const std::byte* bytes = heap.base() + offset;
  std::uint64_t words[mir::layouts::LAYOUT_RECORD_BYTES / 8];
  std::memcpy(words, bytes, sizeof words);
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(bytes);
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header)) {
    shape.insert(shape.end(), words, words + 4);
    push_layout(module, array->inner_layout, shape);
  } else if (const auto* record = std::get_if<mir::layouts::RecordLayoutHeader>(&header)) {
    shape.insert(shape.end(), std::begin(words), std::end(words));
    for (std::uint32_t i = 0; i < record->num_fields; ++i) {
      mir::layouts::RecordField field = mir::layouts::read_field(bytes, i);
      shape.push_back(field.offset);
      push_layout(module, field.layout, shape);
    }
  } else {
    shape.insert(shape.end(), std::begin(words), std::end(words));
  }
}

// The bindings of the names in the scope, each found one as its position and its words.
void push_bindings(LoweringContext& context, std::uint32_t scope, const std::vector<EntityRef>& names,
                   ProcessShape& shape) {
  runtime::module::Module& module = context.module;
  for (std::size_t i = 0; i < names.size(); ++i) {
    EntityRef name = names[i];
    if (auto signal = context.signals.find(name); signal != context.signals.end()) {
      const SignalSlot& slot = signal->second;
      push_words(shape, {i << 3 | 1, slot.scoped_id, slot.local ? slot.local->value + 1ull : 0});
      push_layout(module, slot.subtype, shape);
      push_layout(module, slot.value_layout, shape);
    }
    if (auto constant = context.constants.find(name); constant != context.constants.end()) {
      std::uint32_t id = constant->second;
      const auto& table = module.scope(scope, id).constants;
      std::uint32_t index = runtime::module::scoped_index(id);
      push_words(shape, {i << 3 | 2, id});
      if (index < table.size() && table[index].set != 0)
        push_layout(module, mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, table[index].layout),
                    shape);
      else
        shape.push_back(0);
    }
    if (auto file = context.files.find(name); file != context.files.end())
      push_words(shape, {i << 3 | 3, file->second});
    if (auto variable = context.shared_variables.find(name); variable != context.shared_variables.end()) {
      push_words(shape, {i << 3 | 4, variable->second.scoped_id, word_of(variable->second.type)});
      push_layout(module, variable->second.subtype, shape);
    }
  }
}

// What the lowering of the statement in the scope reads of the instance: the statement, the drivers and the
// bindings of every node it holds and of every declaration these name. None when its code depends on the
// instance in other ways (paths of the hierarchy, external names, generic substitutions).
std::optional<ProcessShape> process_shape(
    LoweringContext& context, EntityRef statement, std::uint32_t scope,
    const std::unordered_map<EntityRef, std::uint32_t, EntityRefHash>& drivers) {
  if (environment::substitutes_any()) return std::nullopt;
  auto [cached, missed] = context.process_names.try_emplace(statement);
  if (missed) cached->second = statement_names(context.store, statement);
  if (!cached->second) return std::nullopt;
  const std::vector<EntityRef>& names = *cached->second;
  ProcessShape shape;
  // Room for the words of most shapes at once: a few per driver and per name; larger shapes grow.
  shape.reserve(3 + 2 * drivers.size() + 2 * names.size() + 16);
  push_words(shape, {word_of(statement), drivers.size(), context.entity_architecture.value});
  boost::container::small_vector<std::pair<std::uint64_t, std::uint32_t>, 8> ordered;
  for (const auto& [signal, driver] : drivers) ordered.emplace_back(word_of(signal), driver);
  std::sort(ordered.begin(), ordered.end());
  for (const auto& [signal, driver] : ordered) push_words(shape, {signal, driver});
  push_bindings(context, scope, names, shape);
  return shape;
}

}  // namespace

LoweringResult<std::uint32_t> shared_process(
    LoweringContext& context, EntityRef statement, std::uint32_t scope,
    const std::unordered_map<EntityRef, std::uint32_t, EntityRefHash>& drivers,
    const std::function<LoweringResult<std::uint32_t>()>& lower) {
  LoweringSpan span(context.statistics, context.statistics.process_nanoseconds);
  ++context.statistics.process_statements;
  std::optional<ProcessShape> shape = process_shape(context, statement, scope, drivers);
  if (shape)
    if (auto found = context.process_functions.find(*shape); found != context.process_functions.end())
      return found->second;
  ++context.statistics.process_functions;
  auto function = lower();
  if (function && shape) context.process_functions.emplace(std::move(*shape), *function);
  return function;
}

}  // namespace lowering::processes
