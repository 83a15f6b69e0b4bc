// Resolution wrappers of scalar signal elements.
#include "lowering/signals/resolution_wrappers.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "lowering/calls/subprograms.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/environment/names.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/resolution_queries.h"
#include "lowering/layouts/scalar_storage.h"
#include "lowering/operations/array_operations.h"
#include "lowering/signals/leaf_words.h"
#include "lowering/values/scalar_subtypes.h"
#include "mir/layouts/queries.h"
#include "mir/layouts/records.h"
#include "runtime/module/constants.h"
#include "session/library_session.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace lowering::signals {

namespace {

using mir::LocalIndex;
using mir::ins::ArrayAttribute;

// The reduction that an implicit function is when it can resolve (a predefined MAXIMUM, MINIMUM or logical
// reduction of a one-dimensional array of scalars, as in `subtype t is maximum integer`); none otherwise.
LoweringResult<std::optional<mir::Predefined1cTo1s>> implicit_reduction(LoweringContext& context,
                                                                        EntityRef function, EntityRef at,
                                                                        std::uint32_t scope) {
  auto operation = operations::implicit_array_subprogram(context.store, function);
  if (!operation.ok()) return util::Err{context.error_at(at, scope, std::move(operation).error().message)};
  if (!*operation || (*operation)->kind() != mir::PredefinedOperation::Kind::ToScalar)
    return std::optional<mir::Predefined1cTo1s>();
  return std::optional<mir::Predefined1cTo1s>(std::get<1>((*operation)->value));
}

// The subtype of the one parameter of a resolution function.
LoweringResult<EntityRef> parameter_subtype(LoweringContext& context, EntityRef function, EntityRef at,
                                            std::uint32_t scope) {
  environment::NodeStore& store = context.store;
  auto reduction = implicit_reduction(context, function, at, scope);
  if (!reduction) return util::Err{std::move(reduction).error()};
  if (*reduction) {
    EntityRef type = operations::implicit_parameter_type(store, function, 0);
    if (!type.is_set())
      return util::Err{context.error_at(at, scope, "a predefined resolution function has no parameter type")};
    return type;
  }
  const vhdl_ast::Node* node = store.vhdl_node(function);
  const vhdl_ast::NodeList* parameters = nullptr;
  if (node != nullptr) {
    if (const auto* declaration = node->get_if<vhdl_ast::SubprogramDeclaration>())
      parameters = &declaration->parameters;
    else if (const auto* body = node->get_if<vhdl_ast::SubprogramBody>())
      parameters = &body->parameters;
  }
  if (parameters == nullptr || parameters->size != 1)
    return util::Err{
        context.error_at(at, scope, "a resolution function does not have exactly one parameter")};
  return values::object_subtype(store, EntityRef{function.unit, (*parameters)[0]});
}

// The width in bytes of one value of a static scalar layout.
std::uint64_t scalar_width(const runtime::module::Module& module, std::uint64_t layout) {
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(memory::resolve(module.bases(), layout));
  if (const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&header))
    return mir::access_width(discrete->access_type);
  return 8;
}

// The bytes of one value of a static layout.
std::uint64_t value_bytes(const runtime::module::Module& module, std::uint64_t layout) {
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(memory::resolve(module.bases(), layout));
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header)) return array->size_direction >> 1;
  if (const auto* record = std::get_if<mir::layouts::RecordLayoutHeader>(&header)) return record->size;
  return scalar_width(module, layout);
}

// The std_ulogic positions of a static subtype of std_ulogic, bit k for position k.
std::uint16_t ulogic_positions(const values::StaticScalarSubtype& subtype) {
  auto left = static_cast<std::int64_t>(subtype.left);
  auto right = static_cast<std::int64_t>(subtype.right);
  std::int64_t low = subtype.ascending ? left : right;
  std::int64_t high = subtype.ascending ? right : left;
  std::uint16_t positions = 0;
  for (std::int64_t k = std::max<std::int64_t>(low, 0); k <= std::min<std::int64_t>(high, 8); ++k)
    positions = static_cast<std::uint16_t>(positions | (1u << k));
  return positions;
}

// The native `resolved` on the source words themselves, checked against the signal's subtype.
void push_native_resolved(FunctionLowering& lowering, ScalarValue signal_layout) {
  LocalIndex result = lowering.new_local();
  lowering.push(
      mir::ins::CallIeee{mir::IeeeBuiltin::of(mir::LogicBuiltin::plain(mir::LogicBuiltinTag::Resolved)),
                         {ScalarValue::local(LocalIndex{0}), ScalarValue::local(LocalIndex{1})},
                         lowering.site(),
                         mir::IeeeResult::of_scalar(result)});
  lowering.push(mir::ins::CheckSubtype{ScalarValue::local(result), signal_layout, lowering.site()});
  lowering.push(mir::ins::CopyScalar{ScalarValue::local(result), LocalIndex{2}});
}

// The source rows as an array of the parameter's type, indexed from the left of its index subtype: its
// layout on the temp stack, checked against the index subtype, and the space for its value.
LoweringResult<mir::CompositeSource> parameter_array(FunctionLowering& lowering, EntityRef parameter,
                                                     ScalarValue rows, std::uint64_t element_size,
                                                     std::uint64_t element_layout) {
  LoweringContext& context = lowering.context;
  auto index = layouts::array_index_subtype(context.store, parameter, 0);
  std::optional<values::StaticScalarSubtype> index_subtype;
  if (index.ok()) index_subtype = values::static_scalar_subtype(context, *index);
  if (!index_subtype)
    return util::Err{lowering.not_supported(
        lowering.location, "resolution functions whose parameter has no static scalar element and index")};
  LocalIndex last = lowering.new_local();
  lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerMinus, rows,
                                               ScalarValue::immediate(1), last});
  LocalIndex right = lowering.new_local();
  lowering.push(mir::ins::CallPredefined2sTo1s{
      index_subtype->ascending ? mir::Predefined2sTo1s::IntegerPlus : mir::Predefined2sTo1s::IntegerMinus,
      ScalarValue::immediate(index_subtype->left), ScalarValue::local(last), right});
  LocalIndex layout = lowering.new_local();
  lowering.push(mir::ins::CreateArrayLayout{
      ScalarValue::immediate(element_size), ScalarValue::immediate(index_subtype->left),
      ScalarValue::local(right), ScalarValue::immediate(index_subtype->ascending ? 1 : 0),
      ScalarValue::immediate(element_layout), mir::Storage::temp_stack(false), lowering.site(), layout});
  lowering.push(mir::ins::CheckBounds{ScalarValue::local(layout),
                                      ScalarValue::immediate(index_subtype->layout), true, lowering.site()});
  LocalIndex size = lowering.new_local();
  lowering.push(mir::ins::LayoutSize{ScalarValue::local(layout), size});
  LocalIndex array = lowering.new_local();
  lowering.push(mir::ins::ReserveTsp{ScalarValue::local(size), false, lowering.site(), array});
  return mir::CompositeSource{ScalarValue::local(array), ScalarValue::local(layout)};
}

// The call of the resolution function on the argument; answers the locals of its result: the value, and the
// layout of a composite result.
LoweringResult<std::pair<LocalIndex, LocalIndex>> push_call(FunctionLowering& lowering, EntityRef function,
                                                            mir::CompositeSource argument,
                                                            bool composite_result) {
  auto callee = calls::request_subprogram(lowering, lowering.location, function);
  if (!callee) return util::Err{std::move(callee).error()};
  if ((*callee)->modes.size() != 1 || !(*callee)->is_function ||
      (*callee)->composite_result != composite_result)
    return util::Err{lowering.not_supported(lowering.location, "resolution functions of this kind")};
  LocalIndex result = lowering.new_local();
  mir::ins::Call call;
  call.function = ScalarValue::immediate(runtime::module::index_of((*callee)->function));
  call.arguments.push_back(argument.base);
  call.arguments.push_back(argument.layout);
  call.results.push_back(result);
  LocalIndex layout;
  if (composite_result) {
    layout = lowering.new_local();
    call.results.push_back(layout);
  }
  call.site = lowering.site();
  lowering.push(std::move(call));
  return std::pair{result, layout};
}

// The sources as an array of the parameter's type, then the call of the resolution function on it and the
// check of its value against the signal's subtype.
LoweringResult<util::Unit> push_resolution_call(FunctionLowering& lowering, EntityRef function,
                                                EntityRef parameter, ScalarValue signal_layout) {
  LoweringContext& context = lowering.context;
  environment::NodeStore& store = context.store;
  auto element = layouts::resolution_parameter_element(store, parameter);
  if (!element.ok())
    return util::Err{LoweringError{runtime::module::OtherError{std::move(element).error().message}}};
  auto element_subtype = values::static_scalar_subtype(context, *element);
  // An element subtype whose range depends on generics: the sources, which belong to the signal's subtype,
  // are handed over as values of its type.
  if (!element_subtype)
    element_subtype =
        values::static_scalar_subtype(context, vhdl_analyzer::base_type(store.context(), *element));
  if (!element_subtype)
    return util::Err{lowering.not_supported(
        lowering.location, "resolution functions whose parameter has no static scalar element and index")};
  ScalarValue count = ScalarValue::local(lowering.new_local());
  lowering.push(ArrayAttribute{ScalarValue::local(LocalIndex{1}), mir::ArrayAttributeKind::Length,
                               count.local_index()});
  auto argument =
      parameter_array(lowering, parameter, count, scalar_width(context.module, element_subtype->layout),
                      element_subtype->layout);
  if (!argument) return util::Err{std::move(argument).error()};
  // The kernel hands the source words over as an array of integers; floating-point words are seen as such.
  mir::CompositeSource sources{ScalarValue::local(LocalIndex{0}), ScalarValue::local(LocalIndex{1})};
  if (element_subtype->is_float) {
    auto words = word_layout(context, element_subtype->layout);
    if (!words) return util::Err{std::move(words).error()};
    LocalIndex last = lowering.new_local();
    lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerMinus, count,
                                                 ScalarValue::immediate(1), last});
    LocalIndex view = lowering.new_local();
    lowering.push(mir::ins::CreateArrayLayout{ScalarValue::immediate(8), ScalarValue::immediate(0),
                                              ScalarValue::local(last), ScalarValue::immediate(1),
                                              ScalarValue::immediate(words->sized.layout),
                                              mir::Storage::temp_stack(false), lowering.site(), view});
    sources.layout = ScalarValue::local(view);
  }
  lowering.push(mir::ins::Copy{sources, *argument});
  if (ScalarValue::immediate(element_subtype->layout) != signal_layout)
    lowering.push(mir::ins::CheckCompositeSubtype{*argument, argument->layout, false, lowering.site()});
  auto reduction = implicit_reduction(context, function, lowering.location, lowering.scope);
  if (!reduction) return util::Err{std::move(reduction).error()};
  LocalIndex value;
  if (*reduction) {
    value = lowering.new_local();
    lowering.push(mir::ins::CallPredefined1cTo1s{**reduction, *argument, value});
  } else {
    auto result = push_call(lowering, function, *argument, false);
    if (!result) return util::Err{std::move(result).error()};
    value = result->first;
  }
  lowering.push(mir::ins::CheckSubtype{ScalarValue::local(value), signal_layout, lowering.site()});
  lowering.push(mir::ins::CopyScalar{ScalarValue::local(value), LocalIndex{2}});
  return util::Unit{};
}

}  // namespace

bool is_ieee_resolved(environment::NodeStore& store, EntityRef function) {
  const session::LibrarySession& session = store.session();
  if (!function.is_set() || !session.unit_exists(function.unit)) return false;
  const session::UnitRecord& record = session.unit(function.unit);
  if (!record.name.first.view().eq_ignore_case(names::Identifier::basic("std_logic_1164")) ||
      !session.library(record.library).name.view().eq_ignore_case(names::Identifier::basic("ieee")))
    return false;
  const vhdl_ast::Node* node = store.vhdl_node(function);
  std::optional<vhdl_ast::Designator> name = node != nullptr ? node->declared_name() : std::nullopt;
  return name && name->kind == vhdl_ast::Designator::Kind::Identifier &&
         environment::identifier_text(name->identifier) == "resolved";
}

LoweringResult<std::optional<std::uint64_t>> resolution_index_values(LoweringContext& context,
                                                                     EntityRef function, EntityRef at,
                                                                     std::uint32_t scope) {
  auto parameter = parameter_subtype(context, function, at, scope);
  if (!parameter) return util::Err{std::move(parameter).error()};
  auto index = layouts::array_index_subtype(context.store, *parameter, 0);
  if (!index.ok()) return std::optional<std::uint64_t>();
  std::optional<values::StaticScalarSubtype> range = values::static_scalar_subtype(context, *index);
  if (!range || range->is_float) return std::optional<std::uint64_t>();
  auto low = static_cast<std::int64_t>(range->ascending ? range->left : range->right);
  auto high = static_cast<std::int64_t>(range->ascending ? range->right : range->left);
  if (high < low) return std::optional<std::uint64_t>(0);
  // The difference in unsigned arithmetic cannot wrap; all 2^64 values do not fit a count.
  std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  if (span == UINT64_MAX) return std::optional<std::uint64_t>();
  return std::optional<std::uint64_t>(span + 1);
}

LoweringResult<std::uint32_t> build_scalar_wrapper(LoweringContext& context, EntityRef function,
                                                   EntityRef subtype, std::uint32_t scope, EntityRef at) {
  auto parameter = parameter_subtype(context, function, at, scope);
  if (!parameter) return util::Err{std::move(parameter).error()};
  std::uint32_t wrapper = context.module.functions.declare();
  FunctionLowering lowering(context, mir::FunctionId{wrapper}, scope, 2, 1);
  FunctionLowering::LocationScope location(lowering, at);
  lowering.kind = FunctionLowering::Kind::Function;
  // A subtype whose bounds depend on generics has its layout in the instance's scope.
  ScalarValue resolved;
  std::optional<values::StaticScalarSubtype> known = values::static_scalar_subtype(context, subtype);
  if (known) {
    resolved = ScalarValue::immediate(known->layout);
  } else {
    auto layout = expressions::scalar_subtype_layout(lowering, subtype, at);
    if (!layout) return util::Err{std::move(layout).error()};
    resolved = *layout;
  }
  bool native = context.ieee_builtins && is_ieee_resolved(context.store, function);
  if (native) {
    push_native_resolved(lowering, resolved);
  } else if (auto called = push_resolution_call(lowering, function, *parameter, resolved); !called) {
    return util::Err{std::move(called).error()};
  }
  lowering.push(mir::ins::Return{});
  context.module.functions.define(wrapper, lowering.builder.finish());
  if (native && known && !known->is_float)
    context.module.functions.entry(wrapper).ulogic_resolution = ulogic_positions(*known);
  return wrapper;
}

LoweringResult<std::uint32_t> build_composite_wrapper(LoweringContext& context, EntityRef function,
                                                      std::uint64_t layout, std::uint32_t leaves,
                                                      std::uint32_t scope, EntityRef at) {
  auto parameter = parameter_subtype(context, function, at, scope);
  if (!parameter) return util::Err{std::move(parameter).error()};
  auto words = word_layout(context, layout);
  if (!words) return util::Err{std::move(words).error()};
  TAVIK_ASSERT(words->leaves == leaves && leaves > 0, "a resolved composite's word layout has its leaves");
  auto flat = runtime::evaluation::array_index_range(
      context.module, 0, std::int64_t{leaves} - 1, true,
      {memory::make_address(memory::Segment::ReadOnlyHeap,
                            context.module.builtin_layout(runtime::module::BuiltinLayout::FullRange)),
       8, 3});
  if (!flat) return util::Err{LoweringError{runtime::module::OtherError{std::move(flat).error().message}}};
  std::uint32_t wrapper = context.module.functions.declare();
  FunctionLowering lowering(context, mir::FunctionId{wrapper}, scope, 2, 2);
  FunctionLowering::LocationScope location(lowering, at);
  lowering.kind = FunctionLowering::Kind::Function;
  // The source words, row after row, seen as an array of word records of the resolved part.
  LocalIndex count = lowering.new_local();
  lowering.push(ArrayAttribute{ScalarValue::local(LocalIndex{1}), mir::ArrayAttributeKind::Length, count});
  LocalIndex rows = lowering.new_local();
  lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerDiv, ScalarValue::local(count),
                                               ScalarValue::immediate(leaves), rows});
  LocalIndex last = lowering.new_local();
  lowering.push(mir::ins::CallPredefined2sTo1s{mir::Predefined2sTo1s::IntegerMinus, ScalarValue::local(rows),
                                               ScalarValue::immediate(1), last});
  LocalIndex sources = lowering.new_local();
  lowering.push(mir::ins::CreateArrayLayout{
      ScalarValue::immediate(words->sized.size), ScalarValue::immediate(0), ScalarValue::local(last),
      ScalarValue::immediate(1), ScalarValue::immediate(words->sized.layout), mir::Storage::temp_stack(false),
      lowering.site(), sources});
  std::uint64_t element_size = value_bytes(context.module, layout);
  auto argument = parameter_array(lowering, *parameter, ScalarValue::local(rows), element_size, layout);
  if (!argument) return util::Err{std::move(argument).error()};
  lowering.push(mir::ins::Copy{{ScalarValue::local(LocalIndex{0}), ScalarValue::local(sources)}, *argument});
  auto result = push_call(lowering, function, *argument, true);
  if (!result) return util::Err{std::move(result).error()};
  mir::CompositeSource value{ScalarValue::local(result->first), ScalarValue::local(result->second)};
  lowering.push(
      mir::ins::CheckCompositeSubtype{value, ScalarValue::immediate(layout), false, lowering.site()});
  LocalIndex out = lowering.new_local();
  lowering.push(
      mir::ins::ReserveTsp{ScalarValue::immediate(std::uint64_t{leaves} * 8), false, lowering.site(), out});
  lowering.push(
      mir::ins::Copy{value, {ScalarValue::local(out), ScalarValue::immediate(words->sized.layout)}});
  lowering.push(mir::ins::CopyScalar{ScalarValue::local(out), LocalIndex{2}});
  lowering.push(mir::ins::CopyScalar{ScalarValue::immediate(flat->layout), LocalIndex{3}});
  lowering.push(mir::ins::Return{});
  context.module.functions.define(wrapper, lowering.builder.finish());
  return wrapper;
}

}  // namespace lowering::signals
