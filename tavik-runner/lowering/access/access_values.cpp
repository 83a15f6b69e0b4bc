// Access values.
#include "lowering/access/access_values.h"

#include <cstring>
#include <limits>

#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/environment/names.h"
#include "lowering/layouts/run_time_scalar_layouts.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "mir/layouts/records.h"
#include "vhdl/analyzer/calls/callees.h"
#include "vhdl/analyzer/name_classification.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"

namespace lowering::access {

namespace {

using vhdl_ast::NodeKind;
namespace layouts = mir::layouts;

strings::TypeClass class_of(environment::NodeStore& store, EntityRef type) {
  return vhdl_analyzer::type_class_of(store.context(), type);
}

// A layout written on the read-only heap; none when the heap is full.
std::optional<std::uint64_t> place_layout(LoweringContext& context, std::size_t bytes,
                                          const layouts::LayoutHeader& header) {
  auto place = context.module.read_only_heap.allocate(bytes, 3);
  if (!place) return std::nullopt;
  std::memset(place->pointer, 0, bytes);
  layouts::write_layout(place->pointer, header);
  return layouts::make_address(layouts::REGION_READ_ONLY, place->offset);
}

// The layout of the values of an access type: a word whose default is null.
std::optional<std::uint64_t> access_layout(LoweringContext& context, EntityRef type) {
  EntityRef base = vhdl_analyzer::base_type(context.store.context(), type);
  if (auto found = context.designated_layouts.find(base); found != context.designated_layouts.end())
    return found->second;
  auto layout = place_layout(
      context, layouts::LAYOUT_RECORD_BYTES,
      layouts::DiscreteLayout{0, std::numeric_limits<std::int64_t>::max(), true, mir::AccessType::U64});
  if (layout) context.designated_layouts.emplace(base, *layout);
  return layout;
}

// A record whose elements are each one word: its elements in order and its layout.
struct WordRecord {
  std::vector<EntityRef> elements;
  std::vector<std::uint64_t> element_layouts;
  std::uint64_t layout = 0;
};

std::optional<WordRecord> word_record(LoweringContext& context, EntityRef subtype) {
  const vhdl_analyzer::Context& analysis = context.store.context();
  if (class_of(context.store, subtype) != strings::TypeClass::Record) return std::nullopt;
  WordRecord record;
  for (EntityRef element : vhdl_analyzer::elements_of_record(analysis, subtype)) {
    const vhdl_ast::Node* node = context.store.vhdl_node(element);
    const auto* declaration = node != nullptr ? node->get_if<vhdl_ast::ElementDeclaration>() : nullptr;
    if (declaration == nullptr) return std::nullopt;
    std::optional<std::uint64_t> layout = word_layout(context, EntityRef{element.unit, declaration->subtype});
    if (!layout) return std::nullopt;
    record.elements.push_back(element);
    record.element_layouts.push_back(*layout);
  }
  EntityRef base = vhdl_analyzer::base_type(analysis, subtype);
  if (auto found = context.designated_layouts.find(base); found != context.designated_layouts.end()) {
    record.layout = found->second;
    return record;
  }
  auto count = static_cast<std::uint32_t>(record.elements.size());
  std::size_t bytes = layouts::LAYOUT_RECORD_BYTES + count * layouts::RECORD_FIELD_BYTES;
  auto place = context.module.read_only_heap.allocate(bytes, 3);
  if (!place) return std::nullopt;
  std::memset(place->pointer, 0, bytes);
  layouts::write_layout(place->pointer, layouts::RecordLayoutHeader{count, std::uint64_t{8} * count});
  for (std::uint32_t i = 0; i < count; ++i)
    layouts::write_field(place->pointer, i,
                         layouts::RecordField{std::uint64_t{8} * i, record.element_layouts[i]});
  record.layout = layouts::make_address(layouts::REGION_READ_ONLY, place->offset);
  context.designated_layouts.emplace(base, record.layout);
  return record;
}

// Whether the subtype is scalar, with static bounds or not.
bool is_scalar_subtype(environment::NodeStore& store, EntityRef subtype) {
  auto scalar = lowering::layouts::subtype_of_name(store, subtype);
  return scalar.ok() && scalar->has_value();
}

// The designated subtype of an access type, an incomplete type replaced by its full declaration.
EntityRef designated_subtype(environment::NodeStore& store, EntityRef access_type) {
  EntityRef designated =
      environment::substitute(vhdl_analyzer::designated_subtype(store.context(), access_type));
  if (class_of(store, designated) != strings::TypeClass::Incomplete) return designated;
  const vhdl_ast::Node* node = store.vhdl_node(vhdl_analyzer::base_type(store.context(), designated));
  const auto* type = node != nullptr ? node->get_if<vhdl_ast::TypeDeclaration>() : nullptr;
  return type != nullptr ? environment::substitute(type->reference) : designated;
}

// The type recorded for an expression; for a call without one (the prefix of a selected name, `f.e` or
// `f(x).e`), the function's result; for a name without one (a target), the subtype of its object.
EntityRef type_of(environment::NodeStore& store, EntityRef expression) {
  EntityRef recorded = environment::substitute(
      vhdl_analyzer::recorded_type(store.context(), environment::substitute(expression)));
  if (recorded.is_set()) return recorded;
  const vhdl_ast::Node* node = store.vhdl_node(expression);
  if (node == nullptr) return recorded;
  const auto* selected = node->get_if<vhdl_ast::SelectedName>();
  bool whole_name = node->kind() == NodeKind::SimpleName || (selected != nullptr && !selected->suffix_all);
  // An alias of an object has its own subtype, else the one of the name it aliases (which may name a part
  // of an object, `a(2)`, whose root object has another type).
  if (EntityRef alias = whole_name ? environment::object_alias(store, expression) : EntityRef{};
      alias.is_set()) {
    const auto& declaration = store.vhdl_node(alias)->get<vhdl_ast::AliasDeclaration>();
    if (declaration.subtype.is_some())
      return environment::substitute(EntityRef{alias.unit, declaration.subtype});
    return type_of(store, environment::aliased_name(store, alias));
  }
  EntityRef named = whole_name
                        ? environment::follow_aliases(store, environment::try_name_target(store, expression))
                        : EntityRef{};
  EntityRef callee = vhdl_analyzer::callee_of(store.context(), environment::substitute(expression));
  if (EntityRef result = composites::function_result_type(store, callee.is_set() ? callee : named);
      result.is_set())
    return environment::substitute(result);
  if (node->kind() != NodeKind::SimpleName || !environment::is_object(store, named)) return recorded;
  return environment::substitute(values::object_subtype(store, named));
}

// The designated object of an access value: its address and layout; a null value, or one whose object was
// deallocated, fails at run time.
std::pair<ScalarValue, ScalarValue> dereference(FunctionLowering& lowering, ScalarValue access) {
  mir::InstructionId skip = lowering.push(mir::ins::Invalid{});
  lowering.push(mir::ins::ExecutionError{lowering.site(), mir::ExecutionErrorKind::NullAccess});
  lowering.builder.replace(skip, mir::ins::Branch{lowering.next_id(), access, false});
  mir::CompositeTarget object{lowering.new_local(), lowering.new_local()};
  lowering.push(mir::ins::AllocationLookup{access, object, lowering.site()});
  return {ScalarValue::local(object.base), ScalarValue::local(object.layout)};
}

// The word at the offset of an address.
ScalarValue word_address(FunctionLowering& lowering, ScalarValue base, std::uint64_t offset) {
  if (offset == 0) return base;
  mir::LocalIndex address = lowering.new_local();
  lowering.push(mir::ins::OffsetPointer{base, ScalarValue::immediate(offset), address});
  return ScalarValue::local(address);
}

// The access expression that a prefix dereferences: `p` of `p.all` and of an implicit dereference, or a
// prefix of an access type; none for other prefixes.
EntityRef dereferenced(environment::NodeStore& store, EntityRef prefix) {
  const vhdl_ast::Node* node = store.vhdl_node(prefix);
  if (node == nullptr) return {};
  if (const auto* explicit_all = node->get_if<vhdl_ast::Dereference>())
    return EntityRef{prefix.unit, explicit_all->prefix};
  if (const auto* implicit = node->get_if<vhdl_ast::ImplicitDereference>())
    return EntityRef{prefix.unit, implicit->prefix};
  if (const auto* selected = node->get_if<vhdl_ast::SelectedName>();
      selected != nullptr && selected->suffix_all)
    return EntityRef{prefix.unit, selected->prefix};
  return is_access_type(store, type_of(store, prefix)) ? prefix : EntityRef{};
}

// The access expression whose designated record a selected name selects from: the prefix when it is an
// access value itself (`r.all` of `r.all.v` when `r` designates an access value), else what the prefix
// dereferences.
EntityRef selected_access(environment::NodeStore& store, EntityRef prefix) {
  return is_access_type(store, type_of(store, prefix)) ? prefix : dereferenced(store, prefix);
}

// The position of the element of a word record that a record aggregate's named choice names.
LoweringResult<std::size_t> word_record_position(FunctionLowering& lowering, EntityRef aggregate,
                                                 const WordRecord& record, EntityRef choice) {
  environment::NodeStore& store = lowering.context.store;
  if (const vhdl_ast::Node* choice_node = store.vhdl_node(choice))
    if (const auto* expression = choice_node->get_if<vhdl_ast::ExpressionChoice>())
      choice.node = expression->expression;
  auto found =
      std::find(record.elements.begin(), record.elements.end(), environment::try_name_target(store, choice));
  if (found == record.elements.end())
    return util::Err{lowering.error_at(aggregate, "a record aggregate names no element of its type")};
  return static_cast<std::size_t>(found - record.elements.begin());
}

// Stores each element of a record value of the same type into the words of the object at the address.
LoweringResult<util::Unit> store_record_value(FunctionLowering& lowering, EntityRef value,
                                              const WordRecord& record, ScalarValue address) {
  auto source = composites::lower_composite(lowering, value);
  if (!source) return util::Err{std::move(source).error()};
  for (std::size_t i = 0; i < record.elements.size(); ++i) {
    const auto& declaration =
        lowering.context.store.vhdl_node(record.elements[i])->get<vhdl_ast::ElementDeclaration>();
    auto access = mir::AccessType::U64;
    EntityRef subtype = environment::substitute(EntityRef{record.elements[i].unit, declaration.subtype});
    if (!is_access_type(lowering.context.store, subtype)) {
      auto storage = lowering::layouts::scalar_access_type(lowering.context.store, subtype);
      if (!storage.ok()) return util::Err{lowering.error_at(value, std::move(storage).error().message)};
      access = *storage;
    }
    mir::CompositeTarget field{lowering.new_local(), lowering.new_local()};
    lowering.push(mir::ins::IndexLookup{*source, ScalarValue::immediate(i), lowering.site(), field});
    mir::LocalIndex loaded = lowering.new_local();
    lowering.push(mir::ins::Load{ScalarValue::local(field.base), access, loaded});
    values::store_scalar(lowering,
                         values::ScalarPlace{std::nullopt, word_address(lowering, address, 8 * i),
                                             ScalarValue::immediate(record.element_layouts[i])},
                         ScalarValue::local(loaded));
  }
  return util::Unit{};
}

// Stores the scalar values of a record value into the object of a word record at the address: an
// aggregate element by element, any other value copied word by word.
LoweringResult<util::Unit> store_record_aggregate(FunctionLowering& lowering, EntityRef aggregate,
                                                  const WordRecord& record, ScalarValue address) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(aggregate);
  const auto* value = node != nullptr ? node->get_if<vhdl_ast::Aggregate>() : nullptr;
  if (value == nullptr) return store_record_value(lowering, aggregate, record, address);
  std::vector<bool> given(record.elements.size(), false);
  auto store_element = [&](std::size_t index, EntityRef expression) -> LoweringResult<util::Unit> {
    if (index >= record.elements.size())
      return util::Err{lowering.error_at(aggregate, "a record aggregate has more elements than its type")};
    given[index] = true;
    auto element = values::lower_scalar(lowering, expression);
    if (!element) return util::Err{std::move(element).error()};
    values::store_scalar(lowering,
                         values::ScalarPlace{std::nullopt, word_address(lowering, address, 8 * index),
                                             ScalarValue::immediate(record.element_layouts[index])},
                         *element);
    return util::Unit{};
  };
  std::size_t position = 0;
  for (ast_core::NodeId id : value->associations) {
    const auto& association =
        store.vhdl_node(EntityRef{aggregate.unit, id})->get<vhdl_ast::ElementAssociation>();
    EntityRef expression{aggregate.unit, association.expression};
    if (association.choices.empty()) {
      if (auto stored = store_element(position++, expression); !stored) return stored;
      continue;
    }
    for (ast_core::NodeId choice_id : association.choices) {
      EntityRef choice{aggregate.unit, choice_id};
      const vhdl_ast::Node* choice_node = store.vhdl_node(choice);
      if (choice_node != nullptr && choice_node->kind() == NodeKind::OthersChoice) {
        for (std::size_t i = 0; i < record.elements.size(); ++i)
          if (!given[i])
            if (auto stored = store_element(i, expression); !stored) return stored;
        continue;
      }
      auto index = word_record_position(lowering, aggregate, record, choice);
      if (!index) return util::Err{std::move(index).error()};
      if (auto stored = store_element(*index, expression); !stored) return stored;
    }
  }
  return util::Unit{};
}

}  // namespace

bool is_access_type(environment::NodeStore& store, EntityRef type) {
  return type.is_set() && class_of(store, type) == strings::TypeClass::Access;
}

std::optional<std::uint64_t> word_layout(LoweringContext& context, EntityRef subtype) {
  if (auto scalar = values::static_scalar_subtype(context, subtype)) return scalar->layout;
  if (is_access_type(context.store, subtype)) return access_layout(context, subtype);
  return std::nullopt;
}

LoweringResult<ScalarValue> lower_allocator(FunctionLowering& lowering, EntityRef allocator) {
  environment::NodeStore& store = lowering.context.store;
  auto node = lowering.node(allocator);
  if (!node) return util::Err{std::move(node).error()};
  const auto* allocation = (*node)->get_if<vhdl_ast::Allocator>();
  if (allocation == nullptr) return util::Err{lowering.error_at(allocator, "an allocator is no allocator")};
  EntityRef type = type_of(store, allocator);
  if (!type.is_set()) return util::Err{lowering.error_at(allocator, "an allocator has no type")};
  EntityRef designated = designated_subtype(store, type);
  EntityRef subject{allocator.unit, allocation->subject};
  const vhdl_ast::Node* subject_node = store.vhdl_node(subject);
  const auto* qualified =
      subject_node != nullptr ? subject_node->get_if<vhdl_ast::QualifiedExpression>() : nullptr;
  mir::LocalIndex result = lowering.new_local();
  if (std::optional<std::uint64_t> layout = word_layout(lowering.context, designated)) {
    std::optional<ScalarValue> value;
    if (qualified != nullptr) {
      auto lowered = values::lower_scalar(lowering, subject);
      if (!lowered) return util::Err{std::move(lowered).error()};
      value = *lowered;
    }
    lowering.push(mir::ins::Allocate{ScalarValue::immediate(*layout), result});
    if (value) {
      auto [address, object_layout] = dereference(lowering, ScalarValue::local(result));
      values::store_scalar(
          lowering, values::ScalarPlace{std::nullopt, address, ScalarValue::immediate(*layout)}, *value);
    }
    return ScalarValue::local(result);
  }
  if (std::optional<WordRecord> record = word_record(lowering.context, designated)) {
    lowering.push(mir::ins::Allocate{ScalarValue::immediate(record->layout), result});
    if (qualified != nullptr) {
      auto [address, object_layout] = dereference(lowering, ScalarValue::local(result));
      auto stored =
          store_record_aggregate(lowering, EntityRef{allocator.unit, qualified->operand}, *record, address);
      if (!stored) return util::Err{std::move(stored).error()};
    }
    return ScalarValue::local(result);
  }
  if (composites::is_composite_type(lowering, designated)) {
    if (qualified != nullptr) {
      auto value = composites::lower_composite(lowering, subject);
      if (!value) return util::Err{std::move(value).error()};
      lowering.push(mir::ins::AllocateFrom{*value, result});
      return ScalarValue::local(result);
    }
    auto layout = composites::subtype_layout(lowering, subject, allocator, false);
    if (!layout) return util::Err{std::move(layout).error()};
    if (layout->open)
      return util::Err{lowering.error_at(allocator, "an allocator of an unconstrained array subtype")};
    lowering.push(mir::ins::Allocate{layout->layout, result});
    return ScalarValue::local(result);
  }
  // A scalar subtype whose bounds depend on generics: its layout is built as the allocator runs, and the
  // object keeps a copy of it that checks the values stored into it.
  auto run_time = lowering::layouts::run_time_scalar_layout(lowering, designated, allocator);
  if (!run_time) return util::Err{std::move(run_time).error()};
  if (!*run_time) return util::Err{lowering.not_supported(allocator, "allocators of objects of this type")};
  std::optional<ScalarValue> value;
  if (qualified != nullptr) {
    auto lowered = values::lower_scalar(lowering, subject);
    if (!lowered) return util::Err{std::move(lowered).error()};
    value = *lowered;
  }
  lowering.push(mir::ins::Allocate{**run_time, result});
  if (value) {
    auto [address, object_layout] = dereference(lowering, ScalarValue::local(result));
    values::store_scalar(lowering, values::ScalarPlace{std::nullopt, address, object_layout}, *value);
  }
  return ScalarValue::local(result);
}

std::optional<LoweringResult<values::ScalarPlace>> designated_place(FunctionLowering& lowering,
                                                                    EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  if (node == nullptr) return std::nullopt;
  using Place = LoweringResult<values::ScalarPlace>;
  const auto* selected = node->get_if<vhdl_ast::SelectedName>();
  if (node->kind() == NodeKind::Dereference || node->kind() == NodeKind::ImplicitDereference ||
      (selected != nullptr && selected->suffix_all)) {
    EntityRef access_name = dereferenced(store, name);
    EntityRef designated = designated_subtype(store, type_of(store, access_name));
    std::optional<std::uint64_t> layout = word_layout(lowering.context, designated);
    // A scalar subtype whose bounds depend on generics: the object's own copy of its layout checks it.
    if (!layout && !is_scalar_subtype(store, designated)) return std::nullopt;
    auto access = values::lower_scalar(lowering, access_name);
    if (!access) return Place{util::Err{std::move(access).error()}};
    FunctionLowering::LocationScope location(lowering, name);
    auto [address, object_layout] = dereference(lowering, *access);
    return Place{
        values::ScalarPlace{std::nullopt, address, layout ? ScalarValue::immediate(*layout) : object_layout}};
  }
  if (selected == nullptr) return std::nullopt;
  EntityRef access_name = selected_access(store, EntityRef{name.unit, selected->prefix});
  if (!access_name.is_set()) return std::nullopt;
  EntityRef designated = designated_subtype(store, type_of(store, access_name));
  if (class_of(store, designated) != strings::TypeClass::Record) return std::nullopt;
  // Other records are composite objects: their elements are reached as parts of the designated object.
  std::optional<WordRecord> record = word_record(lowering.context, designated);
  if (!record) return std::nullopt;
  EntityRef element = vhdl_analyzer::record_element_by_name(store.context(), designated, selected->suffix);
  auto found = std::find(record->elements.begin(), record->elements.end(), element);
  if (found == record->elements.end())
    return Place{util::Err{lowering.error_at(name, "an element of no record")}};
  auto index = static_cast<std::size_t>(found - record->elements.begin());
  auto access = values::lower_scalar(lowering, access_name);
  if (!access) return Place{util::Err{std::move(access).error()}};
  FunctionLowering::LocationScope location(lowering, name);
  auto [address, object_layout] = dereference(lowering, *access);
  return Place{values::ScalarPlace{std::nullopt, word_address(lowering, address, 8 * index),
                                   ScalarValue::immediate(record->element_layouts[index])}};
}

std::optional<LoweringResult<mir::CompositeSource>> designated_composite(FunctionLowering& lowering,
                                                                         EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  // A name of an access value (`l`, and `lp.all` when `lp` designates one) names its designated object.
  EntityRef access_name = is_access_type(store, type_of(store, name)) ? name : dereferenced(store, name);
  if (!access_name.is_set()) return std::nullopt;
  EntityRef designated = designated_subtype(store, type_of(store, access_name));
  if (!composites::is_composite_type(lowering, designated)) return std::nullopt;
  using Object = LoweringResult<mir::CompositeSource>;
  auto access = values::lower_scalar(lowering, access_name);
  if (!access) return Object{util::Err{std::move(access).error()}};
  FunctionLowering::LocationScope location(lowering, name);
  auto [address, object_layout] = dereference(lowering, *access);
  // Every object of a record subtype with static bounds has that subtype's layout: its fields then lie at
  // offsets known now rather than read from the object's layout. A record of words has a layout of its own
  // (a word a field), which its objects carry.
  if (class_of(store, designated) == strings::TypeClass::Record &&
      !word_record(lowering.context, designated)) {
    auto fixed = composites::static_subtype_address(lowering, designated, name);
    if (fixed && *fixed) return Object{mir::CompositeSource{address, ScalarValue::immediate(**fixed)}};
  }
  return Object{mir::CompositeSource{address, object_layout}};
}

std::optional<DesignatedField> designated_field(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  const vhdl_ast::Node* node = store.vhdl_node(name);
  const auto* selected = node != nullptr ? node->get_if<vhdl_ast::SelectedName>() : nullptr;
  if (selected == nullptr || selected->suffix_all) return std::nullopt;
  EntityRef access_name = selected_access(store, EntityRef{name.unit, selected->prefix});
  if (!access_name.is_set()) return std::nullopt;
  EntityRef designated = designated_subtype(store, type_of(store, access_name));
  if (class_of(store, designated) != strings::TypeClass::Record) return std::nullopt;
  EntityRef element = vhdl_analyzer::record_element_by_name(store.context(), designated, selected->suffix);
  auto elements = vhdl_analyzer::elements_of_record(store.context(), designated);
  auto found = std::find(elements.begin(), elements.end(), element);
  if (found == elements.end()) return std::nullopt;
  const vhdl_ast::Node* declaration = store.vhdl_node(element);
  const auto* field = declaration != nullptr ? declaration->get_if<vhdl_ast::ElementDeclaration>() : nullptr;
  if (field == nullptr) return std::nullopt;
  return DesignatedField{static_cast<std::uint32_t>(found - elements.begin()),
                         environment::substitute(EntityRef{element.unit, field->subtype})};
}

LoweringResult<util::Unit> lower_deallocate(FunctionLowering& lowering, EntityRef name) {
  environment::NodeStore& store = lowering.context.store;
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, name));
  std::optional<values::ScalarPlace> place;
  bool element = composites::is_element_name(lowering, name);
  if (std::optional<LoweredValue> found = element ? std::nullopt : bound_value(lowering, target))
    place = values::scalar_place(lowering, *found);
  if (!place) {
    if (std::optional<LoweringResult<values::ScalarPlace>> designated = designated_place(lowering, name)) {
      if (!*designated) return util::Err{std::move(*designated).error()};
      place = **designated;
    }
  }
  // An element of a composite variable or of a designated record holds its access value in one word.
  if (!place && element) {
    auto part = composites::lower_name_part(lowering, name);
    if (!part) return util::Err{std::move(part).error()};
    if (part->scalar && part->access == mir::AccessType::U64)
      place = values::ScalarPlace{std::nullopt, part->place.base, ScalarValue::immediate(0)};
  }
  if (!place) return util::Err{lowering.not_supported(name, "DEALLOCATE of objects of this kind")};
  ScalarValue access = values::read_place(lowering, *place);
  lowering.push(mir::ins::Deallocate{access});
  place->subtype = ScalarValue::immediate(0);
  values::store_scalar(lowering, *place, ScalarValue::immediate(0));
  return util::Unit{};
}

}  // namespace lowering::access
