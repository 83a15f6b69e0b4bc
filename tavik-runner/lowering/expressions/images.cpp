#include "lowering/expressions/images.h"

#include <algorithm>

#include "lowering/composites/values.h"
#include "lowering/environment/identifier_text.h"
#include "lowering/expressions/scalar_attributes.h"
#include "lowering/expressions/scalar_expressions.h"
#include "lowering/layouts/type_environment.h"
#include "lowering/values/subtype_checks.h"
#include "mir/layouts/records.h"
#include "runtime/scalar_format.h"
#include "util/utf8.h"
#include "vhdl/analyzer/evaluate_static.h"
#include "vhdl/analyzer/static_types.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace lowering::expressions {

namespace {

using layouts::ScalarClass;
using vhdl_analyzer::TextDesignator;

constexpr std::uint64_t INTEGER_IMAGE = 20;    // "-9223372036854775808"
constexpr std::uint64_t FLOATING_IMAGE = 33;   // the shortest form of any REAL
constexpr std::uint64_t PHYSICAL_DIGITS = 21;  // the value and one blank before the unit name

std::string image_of(const TextDesignator& literal) {
  switch (literal.tag) {
    case TextDesignator::Tag::Basic:
      return environment::identifier_text(names::Identifier::basic(literal.text));
    case TextDesignator::Tag::Extended:
      return environment::identifier_text(names::Identifier::extended(literal.text));
    case TextDesignator::Tag::Character: {
      std::string text = "'";
      text.push_back(static_cast<char>(literal.character));
      return text + "'";
    }
    case TextDesignator::Tag::Operator:
      break;
  }
  return {};
}

runtime::scalar_format::ScalarFormat enumeration_format(environment::NodeStore& store, EntityRef base) {
  runtime::scalar_format::ScalarFormat format;
  format.offsets.push_back(0);
  for (const TextDesignator& literal : vhdl_analyzer::enumeration_literals(store.context(), base)) {
    format.images += image_of(literal);
    format.offsets.push_back(static_cast<std::uint32_t>(format.images.size()));
    format.kinds.push_back(literal.tag == TextDesignator::Tag::Character  ? 2
                           : literal.tag == TextDesignator::Tag::Extended ? 1
                                                                          : 0);
  }
  return format;
}

runtime::scalar_format::ScalarFormat physical_format(environment::NodeStore& store, EntityRef base) {
  runtime::scalar_format::ScalarFormat format;
  vhdl_analyzer::Evaluator evaluator(store.context());
  for (const vhdl_analyzer::UnitEntry& unit : vhdl_analyzer::physical_units(evaluator, base, 0)) {
    std::string name = environment::identifier_text(names::Identifier::basic(unit.name.text));
    if (format.primary_unit.empty()) format.primary_unit = name;
    format.units.emplace_back(std::move(name), unit.value.value_or(0));
  }
  return format;
}

// The longest image of a format's values.
std::uint64_t longest_image(const runtime::scalar_format::ScalarFormat& format, ScalarClass scalar_class) {
  if (scalar_class == ScalarClass::Physical) return PHYSICAL_DIGITS + format.primary_unit.size();
  std::uint64_t longest = 0;
  for (std::size_t i = 0; i + 1 < format.offsets.size(); ++i)
    longest = std::max<std::uint64_t>(longest, format.offsets[i + 1] - format.offsets[i]);
  return longest;
}

}  // namespace

std::optional<mir::FrameBuffer> reserve_frame_buffer(FunctionLowering& lowering, std::uint64_t bytes) {
  if (lowering.elaboration_mode || bytes == 0 || bytes > FRAME_BUFFER_BYTES) return std::nullopt;
  std::uint64_t reserved = (bytes + 7) / 8 * 8 + mir::layouts::LAYOUT_RECORD_BYTES;
  if (lowering.frame_buffer_bytes + reserved > FRAME_BUFFER_TOTAL) return std::nullopt;
  lowering.frame_buffer_bytes += static_cast<std::uint32_t>(reserved);
  mir::FrameBuffer buffer{mir::LocalIndex{lowering.builder.locals}, static_cast<std::uint32_t>(bytes)};
  lowering.builder.locals += buffer.words();
  return buffer;
}

std::optional<mir::FrameBuffer> reserve_array_result(FunctionLowering& lowering,
                                                     std::optional<std::uint64_t> count,
                                                     std::uint64_t element_size) {
  if (!count) return std::nullopt;
  if (element_size != 0 && *count > FRAME_BUFFER_BYTES / element_size) return std::nullopt;
  return reserve_frame_buffer(lowering, *count * element_size);
}

LoweringResult<mir::FormatId> scalar_format(FunctionLowering& lowering, EntityRef type, EntityRef at) {
  environment::NodeStore& store = lowering.context.store;
  auto scalar = layouts::subtype_of_name(store, type);
  if (!scalar) return util::Err{lowering.error_at(at, std::move(scalar).error().message)};
  if (!*scalar) return util::Err{lowering.error_at(at, "TO_STRING of a composite")};
  EntityRef base = (*scalar)->base;
  auto& formats = lowering.context.scalar_formats;
  if (auto found = formats.find(base); found != formats.end()) return mir::FormatId{found->second};
  runtime::scalar_format::ScalarFormat format = (*scalar)->scalar_class == ScalarClass::Physical
                                                    ? physical_format(store, base)
                                                    : enumeration_format(store, base);
  if ((*scalar)->scalar_class == ScalarClass::Physical && format.primary_unit.empty())
    return util::Err{lowering.error_at(at, "a physical type has no primary unit")};
  std::uint32_t id = lowering.context.module.add_format(std::move(format));
  formats.emplace(base, id);
  return mir::FormatId{id};
}

LoweringResult<mir::CompositeSource> push_scalar_image(FunctionLowering& lowering, ScalarValue value,
                                                       EntityRef type, EntityRef at) {
  auto scalar = layouts::subtype_of_name(lowering.context.store, type);
  if (!scalar) return util::Err{lowering.error_at(at, std::move(scalar).error().message)};
  if (!*scalar) return util::Err{lowering.error_at(at, "TO_STRING of a composite")};
  mir::Predefined1sTo1c operation;
  std::uint64_t longest = INTEGER_IMAGE;
  switch ((*scalar)->scalar_class) {
    case ScalarClass::Integer:
      operation.tag = mir::Predefined1sTo1cTag::IntegerToString;
      break;
    case ScalarClass::Floating:
      operation.tag = mir::Predefined1sTo1cTag::FloatingToString;
      longest = FLOATING_IMAGE;
      break;
    case ScalarClass::Enumeration:
    case ScalarClass::Physical: {
      auto format = scalar_format(lowering, type, at);
      if (!format) return util::Err{std::move(format).error()};
      operation.tag = (*scalar)->scalar_class == ScalarClass::Physical
                          ? mir::Predefined1sTo1cTag::PhysicalToString
                          : mir::Predefined1sTo1cTag::EnumToString;
      operation.format = *format;
      longest = longest_image(lowering.context.module.format(format->value), (*scalar)->scalar_class);
      break;
    }
  }
  mir::CompositeTarget target{lowering.new_local(), lowering.new_local()};
  std::optional<mir::FrameBuffer> buffer = reserve_frame_buffer(lowering, longest);
  lowering.push(mir::ins::CallPredefined1sTo1c{operation, value, mir::ArrayResult{target, buffer}});
  return mir::CompositeSource{ScalarValue::local(target.base), ScalarValue::local(target.layout)};
}

namespace {

const vhdl_ast::AttributeName* image_attribute(FunctionLowering& lowering, EntityRef attribute) {
  const vhdl_ast::Node* node = lowering.context.store.vhdl_node(attribute);
  const auto* name = node != nullptr ? node->get_if<vhdl_ast::AttributeName>() : nullptr;
  if (name == nullptr || name->attribute.predefined != static_cast<std::uint8_t>(PredefinedAttribute::Image))
    return nullptr;
  return name;
}

// Whether an expression is of type universal_integer, such as `now / 1 fs`: its implicit conversion to
// the prefix's type fails for a value outside that type.
bool is_universal_integer(FunctionLowering& lowering, EntityRef expression) {
  EntityRef type = composites::expression_type(lowering, expression);
  if (!type.is_set()) return false;
  auto scalar = layouts::subtype_of_name(lowering.context.store, type);
  return scalar.ok() && *scalar &&
         (*scalar)->marker == static_cast<std::uint8_t>(vhdl_tokenizer::Intrinsic::UniversalInteger);
}

}  // namespace

LoweringResult<mir::CompositeSource> lower_image_attribute(FunctionLowering& lowering, EntityRef attribute) {
  const vhdl_ast::AttributeName* name = image_attribute(lowering, attribute);
  if (name == nullptr)
    return util::Err{
        lowering.error_at(attribute, environment::node_reference_text(attribute) + " is no 'IMAGE")};
  if (!name->expression.is_some())
    return util::Err{lowering.error_at(attribute, "'IMAGE without a parameter")};
  return lower_image_attribute_of(lowering, attribute, EntityRef{attribute.unit, name->expression});
}

LoweringResult<mir::CompositeSource> lower_image_attribute_of(FunctionLowering& lowering, EntityRef attribute,
                                                              EntityRef parameter) {
  const vhdl_ast::AttributeName* name = image_attribute(lowering, attribute);
  if (name == nullptr)
    return util::Err{
        lowering.error_at(attribute, environment::node_reference_text(attribute) + " is no 'IMAGE")};
  EntityRef type = layouts::denoted_entity(lowering.context.store, EntityRef{attribute.unit, name->prefix});
  if (!type.is_set())
    return util::Err{lowering.not_supported(attribute, "'IMAGE of a prefix that is no type")};
  auto value = lower_scalar_expression(lowering, parameter);
  if (!value) return util::Err{std::move(value).error()};
  FunctionLowering::LocationScope location(lowering, attribute);
  if (is_universal_integer(lowering, parameter)) {
    auto layout = scalar_subtype_layout(
        lowering, vhdl_analyzer::base_type(lowering.context.store.context(), type), attribute);
    if (!layout) return util::Err{std::move(layout).error()};
    values::check_scalar(lowering, *value, values::value_subtype(lowering, parameter), *layout);
  }
  return push_scalar_image(lowering, *value, type, attribute);
}

}  // namespace lowering::expressions
