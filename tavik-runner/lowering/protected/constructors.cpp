// Constructors of protected types.
#include "lowering/protected/constructors.h"

#include "lowering/composites/layouts.h"
#include "lowering/composites/values.h"
#include "lowering/context/outer_slots.h"
#include "lowering/processes/declarations.h"
#include "lowering/protected/object_names.h"
#include "lowering/protected/protected_types.h"
#include "util/fatal.h"
#include "vhdl/ast/node.h"

namespace lowering::protected_types {

namespace {

using Done = LoweringResult<util::Unit>;

ScalarValue slot_address(FunctionLowering& lowering, ScalarValue object, std::uint32_t slot) {
  mir::LocalIndex address = lowering.new_local();
  lowering.push(mir::ins::OffsetPointer{object, ScalarValue::immediate(8 * slot), address});
  return ScalarValue::local(address);
}

void store_word(FunctionLowering& lowering, ScalarValue object, std::uint32_t slot, ScalarValue word) {
  lowering.push(
      mir::ins::Store{lowering.into_local(word), slot_address(lowering, object, slot), mir::AccessType::U64});
}

// A range known only at run time, kept as it is now: the direction, then the bounds, in the words from
// `first`.
void store_range(FunctionLowering& lowering, ScalarValue object, std::uint32_t first, ScalarValue layout) {
  const mir::ArrayAttributeKind parts[] = {mir::ArrayAttributeKind::Ascending, mir::ArrayAttributeKind::Left,
                                           mir::ArrayAttributeKind::Right};
  for (std::uint32_t i = 0; i < 3; ++i) {
    mir::LocalIndex part = lowering.new_local();
    lowering.push(mir::ins::ArrayAttribute{layout, parts[i], part});
    store_word(lowering, object, first + i, ScalarValue::local(part));
  }
}

// A variable, constant, file, type or subtype field: its declared value, file or layout, made as a frame
// object of the constructor, goes to the field's slots. A composite one is built in an allocator object when
// its declaration makes storage, else copied to one.
Done initialise_field(FunctionLowering& lowering, ScalarValue object, EntityRef item,
                      const ProtectedField& field) {
  std::optional<FunctionLowering::ObjectAllocation> built;
  if (field.kind == ProtectedField::Kind::Composite) lowering.object_allocation = &built;
  auto declared = processes::lower_frame_declarations(lowering, item.unit, std::span{&item.node, 1});
  lowering.object_allocation = nullptr;
  if (!declared) return declared;
  auto bound = lowering.bindings.find(item);
  if (field.kind == ProtectedField::Kind::Layout) {
    // The object keeps a value of the subtype in an allocator object for the layout that comes with it.
    auto run_time = composites::has_run_time_constraints(lowering, item, item);
    if (!run_time || !*run_time) return util::Unit{};
    const auto* layout =
        bound != lowering.bindings.end() ? std::get_if<lowered::Layout>(&bound->second) : nullptr;
    if (layout == nullptr)
      return util::Err{lowering.error_at(item, "a subtype with run-time bounds has no layout")};
    mir::LocalIndex allocation = lowering.new_local();
    lowering.push(mir::ins::Allocate{layout->layout, allocation});
    store_word(lowering, object, field.slot, ScalarValue::local(allocation));
    return util::Unit{};
  }
  if (bound == lowering.bindings.end()) return util::Err{lowering.error_at(item, "a field has no binding")};
  const LoweredValue& value = bound->second;
  if (field.kind == ProtectedField::Kind::Scalar) {
    const auto* scalar = std::get_if<lowered::Scalar>(&value);
    if (scalar == nullptr)
      return util::Err{lowering.not_supported(item, "fields of protected types of this kind")};
    store_word(lowering, object, field.slot, scalar->value);
    if (field.subtype != 0) {
      store_word(lowering, object, field.slot + 1, ScalarValue::immediate(field.subtype));
      return util::Unit{};
    }
    TAVIK_ASSERT(scalar->subtype != ScalarValue::immediate(0),
                 "a scalar field without a static layout has its subtype's layout built");
    store_range(lowering, object, field.slot + 1, scalar->subtype);
    return util::Unit{};
  }
  if (field.kind == ProtectedField::Kind::Subtype) {
    const auto* subtype = std::get_if<lowered::Subtype>(&value);
    if (subtype == nullptr) return util::Err{lowering.error_at(item, "a subtype field has no layout")};
    store_range(lowering, object, field.slot + 1, subtype->layout);
    return util::Unit{};
  }
  if (field.kind == ProtectedField::Kind::File) {
    const auto* file = std::get_if<lowered::File>(&value);
    if (file == nullptr) return util::Err{lowering.error_at(item, "a file field is no file")};
    store_word(lowering, object, field.slot, ScalarValue::local(file->local));
    return util::Unit{};
  }
  const auto* composite = std::get_if<lowered::Composite>(&value);
  if (composite == nullptr)
    return util::Err{lowering.not_supported(item, "fields of protected types of this kind")};
  if (built && composite->base == ScalarValue::local(built->base)) {
    store_word(lowering, object, field.slot, ScalarValue::local(built->allocation));
    return util::Unit{};
  }
  mir::LocalIndex allocation = lowering.new_local();
  lowering.push(mir::ins::AllocateFrom{mir::CompositeSource{composite->base, composite->layout}, allocation});
  store_word(lowering, object, field.slot, ScalarValue::local(allocation));
  return util::Unit{};
}

// The protected type body of the type declaration that holds one.
EntityRef body_node(environment::NodeStore& store, EntityRef body) {
  return EntityRef{body.unit, store.vhdl_node(body)->get<vhdl_ast::TypeDeclaration>().definition};
}

// The frame that a protected type declared in a process or subprogram lies in, which its constructor, like
// its methods, reaches through the link after the object; none for other types.
EntityRef constructor_frame(LoweringContext& context, EntityRef body) {
  return enclosing_frame(context.store, body_node(context.store, body), context.package_instance_homes).owner;
}

// `enclosing` holds the bindings of the frame around the type, when it lies in one.
Done lower_constructor(LoweringContext& context, const ProtectedLayout& layout, std::uint32_t function,
                       std::uint32_t scope, const Bindings* enclosing) {
  environment::NodeStore& store = context.store;
  EntityRef definition = body_node(store, layout.body);
  FunctionLowering lowering(context, mir::FunctionId{function}, scope, enclosing != nullptr ? 2 : 1, 0);
  FunctionLowering::LocationScope location(lowering, layout.body);
  lowering.kind = FunctionLowering::Kind::Procedure;
  if (enclosing != nullptr) {
    lowering.frame = definition;
    enter_enclosing_bindings(lowering, *enclosing);
  }
  ScalarValue object = ScalarValue::local(mir::LocalIndex{0});
  lowering.bindings.insert_or_assign(layout.body, lowered::Object{mir::LocalIndex{0}});
  for (EntityRef item : body_items(store, layout.body)) {
    auto found = layout.fields.find(item);
    if (found == layout.fields.end()) continue;
    FunctionLowering::LocationScope at(lowering, item);
    const ProtectedField& field = found->second;
    if (field.kind == ProtectedField::Kind::Object) {
      auto nested = lower_protected_type(context, field.type, scope);
      if (!nested) return util::Err{std::move(nested).error()};
      if (auto named = name_nested_object(lowering, layout, **nested, item, field.slot); !named) return named;
      if (auto built = construct_object(lowering, field.type, slot_address(lowering, object, field.slot));
          !built)
        return built;
    } else if (auto initialised = initialise_field(lowering, object, item, field); !initialised) {
      return initialised;
    }
    // Later initial values see the field itself.
    if (auto bound = bind_field(lowering, object, item, field); !bound) return bound;
  }
  lowering.push(mir::ins::Return{});
  context.module.functions.define(function, lowering.builder.finish());
  return util::Unit{};
}

}  // namespace

LoweringResult<std::uint32_t> constructor(LoweringContext& context, EntityRef body, std::uint32_t scope,
                                          const Bindings* caller) {
  auto layout = lower_protected_type(context, body, scope);
  if (!layout) return util::Err{std::move(layout).error()};
  if ((*layout)->constructor) return *(*layout)->constructor;
  // The frame's bindings: the caller's when it is that frame, which may still be declaring its items and
  // not have recorded them (they hold every object the type's body can name, and stand for the frame's own
  // until it records them); else the ones it recorded.
  const Bindings* enclosing = nullptr;
  if (EntityRef frame = constructor_frame(context, body); frame.is_set()) {
    auto recorded = caller != nullptr ? context.frame_bindings.insert_or_assign(frame, *caller).first
                                      : context.frame_bindings.find(frame);
    if (recorded == context.frame_bindings.end())
      return util::Err{context.error_at(body, scope, "the frame around a protected type has no bindings")};
    enclosing = &recorded->second;
  }
  std::uint32_t function = context.module.functions.declare();
  if (auto lowered = lower_constructor(context, **layout, function, scope, enclosing); !lowered)
    return util::Err{std::move(lowered).error()};
  context.protected_types.at(body).constructor = function;
  return function;
}

LoweringResult<util::Unit> construct_object(FunctionLowering& lowering, EntityRef body, ScalarValue object) {
  EntityRef frame = constructor_frame(lowering.context, body);
  auto function = constructor(lowering.context, body, lowering.scope,
                              frame.is_set() && lowering.frame == frame ? &lowering.bindings : nullptr);
  if (!function) return util::Err{std::move(function).error()};
  mir::ins::Call call;
  call.function = ScalarValue::immediate(runtime::module::index_of(*function));
  call.arguments.push_back(object);
  if (frame.is_set()) {
    std::optional<ScalarValue> link = static_link(lowering, frame);
    if (!link)
      return util::Err{lowering.not_supported(
          body, "objects of a protected type declared in a process or subprogram made outside its frame")};
    call.arguments.push_back(*link);
  }
  call.site = lowering.site();
  lowering.push(std::move(call));
  return util::Unit{};
}

LoweringResult<util::Unit> declare_protected_object(FunctionLowering& lowering, EntityRef declaration,
                                                    EntityRef body) {
  auto layout = lower_protected_type(lowering.context, body, lowering.scope);
  if (!layout) return util::Err{std::move(layout).error()};
  mir::LocalIndex object = composites::reserve_storage(
      lowering, ScalarValue::immediate(std::uint64_t{8} * (*layout)->slot_count), true);
  if (auto named = name_object(lowering, ScalarValue::local(object), **layout, declaration); !named)
    return named;
  if (auto built = construct_object(lowering, body, ScalarValue::local(object)); !built) return built;
  lowering.bindings.insert_or_assign(declaration, lowered::Object{object});
  return util::Unit{};
}

}  // namespace lowering::protected_types
