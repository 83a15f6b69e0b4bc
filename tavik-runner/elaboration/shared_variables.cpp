// Shared variables.
#include "elaboration/shared_variables.h"

#include <cstring>

#include "elaboration/function0/composite_values.h"
#include "elaboration/function0/evaluation.h"
#include "elaboration/function0/scalar_values.h"
#include "elaboration/package_instances.h"
#include "elaboration/user_errors.h"
#include "lowering/protected/constructors.h"
#include "lowering/protected/object_names.h"
#include "lowering/protected/protected_types.h"
#include "lowering/values/expression_values.h"
#include "lowering/values/scalar_subtypes.h"
#include "lowering/values/static_values.h"
#include "memory/segmented_address.h"
#include "mir/layouts/records.h"
#include "runtime/evaluation/values.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/ast/node.h"

namespace elaboration {

namespace {

using Done = util::Result<util::Unit, ElaborationError>;

// The words on the read-write heap; answers their address.
util::Result<std::uint64_t, ElaborationError> place_words(Environment& environment,
                                                          std::span<const std::uint64_t> words) {
  auto place = environment.module.read_write_heap.allocate(words.size_bytes(), 3);
  if (!place) return util::Err{internal_error("out of memory")};
  std::memcpy(place->pointer, words.data(), words.size_bytes());
  return memory::make_address(memory::Segment::ReadWriteHeap, place->offset);
}

// Appends the entry to the global variable table or an instance's, whose entry 0 stays pending; answers its
// index.
std::uint32_t add_entry(runtime::module::ScopeTables& tables, bool global,
                        const runtime::module::VariableEntry& entry) {
  auto index = global ? static_cast<std::uint32_t>(tables.variables.size())
                      : runtime::module::append_variable(tables.variables, entry);
  if (global) tables.variables.push_back(entry);
  TAVIK_ASSERT(index < 0x7FFFFFFFu, "too many scoped IDs");
  return index;
}

// Enters the address in the instance's variable table or the global one; answers its scoped ID.
std::uint32_t add_variable_entry(Environment& environment, std::uint32_t scope, bool global,
                                 std::uint64_t address) {
  runtime::module::ScopeTables& tables =
      global ? environment.module.global_scope
             : environment.module.instance_scopes[runtime::module::index_of(scope)];
  std::uint32_t index = add_entry(tables, global, {0, address, 0});
  return global ? ~index & 0x7FFFFFFFu : ~index;
}

// The first value of a one-word object: its initial value, static or computed at elaboration (a generic,
// a function call), else its subtype's left bound (null for an access value).
util::Result<std::uint64_t, ElaborationError> initial_word(Environment& environment, EntityRef object,
                                                           ast_core::NodeId initial, std::uint32_t scope) {
  if (initial.is_some()) {
    EntityRef expression{object.unit, initial};
    const vhdl_ast::Node* node = environment.store.vhdl_node(expression);
    if (node != nullptr && node->kind() == vhdl_ast::NodeKind::NullLiteral) return std::uint64_t{0};
    if (std::optional<std::uint64_t> value = lowering::values::static_scalar(environment.store, expression))
      return *value;
    auto computed =
        function0::scalar_of_subtype(environment, {object, scope},
                                     lowering::values::object_subtype(environment.store, object), expression);
    if (!computed) return util::Err{std::move(computed).error()};
    return computed->word;
  }
  auto scalar = lowering::values::static_scalar_subtype(
      environment.lowering, lowering::values::object_subtype(environment.store, object));
  return scalar ? scalar->left : 0;
}

// The first value of an access variable: null, or the value of its initial expression (as an allocator)
// computed by function 0, whose designated object stays on the heap.
util::Result<std::uint64_t, ElaborationError> initial_access(Environment& environment, EntityRef object,
                                                             ast_core::NodeId initial, std::uint32_t scope) {
  if (!initial.is_some()) return std::uint64_t{0};
  EntityRef expression{object.unit, initial};
  const vhdl_ast::Node* node = environment.store.vhdl_node(expression);
  if (node != nullptr && node->kind() == vhdl_ast::NodeKind::NullLiteral) return std::uint64_t{0};
  function0::Function0 function(environment, {object, scope});
  auto value = lowering::values::lower_scalar(function.lowering(), expression);
  if (!value) return util::Err{std::move(value).error()};
  auto word = function.run_scalar(
      *value, lowering::ScalarValue::immediate(mir::layouts::make_address(
                  mir::layouts::REGION_READ_ONLY,
                  environment.module.builtin_layout(runtime::module::BuiltinLayout::FullRange))));
  if (!word) return util::Err{std::move(word).error()};
  return word->word;
}

// A composite object on the read-only heap: its own copy of its first value, and the layout of that value.
Done elaborate_composite_variable(Environment& environment, EntityRef declaration, ast_core::NodeId initial,
                                  std::uint32_t scope, bool global) {
  auto value = function0::composite_of_variable(
      environment, {declaration, scope}, declaration,
      initial.is_some() ? EntityRef{declaration.unit, initial} : EntityRef{});
  if (!value) return util::Err{std::move(value).error()};
  runtime::module::Module& module = environment.module;
  std::uint64_t layout = memory::segment_offset(value->layout);
  std::uint64_t size = runtime::evaluation::value_size(module.read_only_heap.base() + layout);
  auto place = module.read_only_heap.allocate(size, 3);
  if (!place) return util::Err{internal_error("out of memory")};
  if (size != 0) std::memcpy(place->pointer, module.read_only_heap.base() + value->data, size);
  runtime::module::ScopeTables& tables =
      global ? environment.module.global_scope
             : environment.module.instance_scopes[runtime::module::index_of(scope)];
  std::uint32_t index = add_entry(tables, global, {1, place->offset, layout});
  lowering::SharedVariableSlot slot{global ? ~index & 0x7FFFFFFFu : ~index, 0, {}};
  slot.composite = true;
  environment.lowering.shared_variables[declaration] = slot;
  return util::Unit{};
}

// The object's block on the read-write heap, linked to its instance scope, then initialised by its type's
// constructor run as function 0.
Done elaborate_protected_object(Environment& environment, EntityRef declaration, EntityRef body,
                                std::uint32_t scope, bool global) {
  lowering::LoweringContext& context = environment.lowering;
  if (global) prepare_protected_body_instances(environment, body, scope);
  auto layout = lowering::protected_types::lower_protected_type(context, body, scope);
  if (!layout) return util::Err{std::move(layout).error()};
  std::vector<std::uint64_t> words((*layout)->slot_count, 0);
  words[0] = scope;
  auto address = place_words(environment, words);
  if (!address) return util::Err{std::move(address).error()};
  std::uint32_t entry = add_variable_entry(environment, scope, global, *address);
  context.shared_variables[declaration] = {entry, 0, body};
  function0::Function0 function(environment, {declaration, scope});
  lowering::FunctionLowering& lowering = function.lowering();
  mir::LocalIndex object = lowering.new_local();
  lowering.push(mir::ins::VariableLookup{lowering::ScalarValue::immediate(entry),
                                         mir::CompositeTarget{object, lowering.new_local()}});
  if (auto named = lowering::protected_types::name_object(lowering, lowering::ScalarValue::local(object),
                                                          **layout, declaration);
      !named)
    return util::Err{std::move(named).error()};
  if (auto built =
          lowering::protected_types::construct_object(lowering, body, lowering::ScalarValue::local(object));
      !built)
    return util::Err{std::move(built).error()};
  return function.run_effects();
}

}  // namespace

Done elaborate_shared_variable(Environment& environment, EntityRef declaration, std::uint32_t scope,
                               bool global) {
  lowering::LoweringContext& context = environment.lowering;
  const vhdl_ast::Node* node = environment.store.vhdl_node(declaration);
  const auto* variable = node != nullptr ? node->get_if<vhdl_ast::VariableDeclaration>() : nullptr;
  if (variable == nullptr)
    return util::Err{
        internal_error(environment::node_reference_text(declaration) + " is no variable declaration")};
  if (!variable->shared)
    return util::Err{internal_error("a variable outside a process or subprogram is not shared")};
  EntityRef subtype = lowering::values::object_subtype(environment.store, declaration);
  if (EntityRef body = lowering::protected_types::protected_body(context, subtype, declaration.unit);
      body.is_set())
    return elaborate_protected_object(environment, declaration, body, scope, global);
  std::optional<lowering::values::StaticScalarSubtype> scalar =
      lowering::values::static_scalar_subtype(context, subtype);
  // A scalar's word, checked on assignment against its subtype's layout; an access value is never checked.
  std::uint64_t layout = 0;
  std::uint64_t value = 0;
  if (scalar) {
    auto initial = initial_word(environment, declaration, variable->default_value, scope);
    if (!initial) return util::Err{std::move(initial).error()};
    value = *initial;
    layout = scalar->layout;
  } else {
    switch (vhdl_analyzer::type_class_of(environment.store.context(), subtype)) {
      case strings::TypeClass::Access: {
        auto initial = initial_access(environment, declaration, variable->default_value, scope);
        if (!initial) return util::Err{std::move(initial).error()};
        value = *initial;
        break;
      }
      case strings::TypeClass::File:
        return util::Err{context.not_supported(declaration, scope, "shared variables of file types")};
      case strings::TypeClass::Protected:
        // As one declared in an entity whose type the instance's architecture completes, after it.
        return util::Err{
            context.error_at(declaration, scope,
                             "a shared variable of a protected type whose body is not elaborated "
                             "before it")};
      case strings::TypeClass::Array:
      case strings::TypeClass::Record:
        return elaborate_composite_variable(environment, declaration, variable->default_value, scope, global);
      default: {
        // A scalar subtype whose range is known at elaboration, as one over generics.
        EntityRef initial = variable->default_value.is_some()
                                ? EntityRef{declaration.unit, variable->default_value}
                                : EntityRef{};
        auto computed = function0::scalar_of_subtype(environment, {declaration, scope}, subtype, initial);
        if (!computed) return util::Err{std::move(computed).error()};
        value = computed->word;
        layout = computed->layout;
        break;
      }
    }
  }
  std::uint64_t words[] = {value};
  auto address = place_words(environment, words);
  if (!address) return util::Err{std::move(address).error()};
  context.shared_variables[declaration] = {
      add_variable_entry(environment, scope, global, *address), layout, {}};
  return util::Unit{};
}

}  // namespace elaboration
