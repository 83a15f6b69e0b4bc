// Large aggregates of static elements written straight into one array on the read-only heap.
#include "lowering/composites/static_elements.h"

#include <cstring>
#include <vector>

#include "lowering/composites/layouts.h"
#include "lowering/composites/static_data.h"
#include "lowering/composites/values.h"
#include "lowering/environment/generic_substitution.h"
#include "lowering/layouts/shape.h"
#include "lowering/values/static_values.h"
#include "mir/layouts/queries.h"
#include "vhdl/analyzer/type_queries.h"
#include "vhdl/ast/node.h"

namespace lowering::composites {

namespace {

namespace ml = mir::layouts;
using vhdl_ast::NodeKind;

// Writes the levels of a multi-dimensional aggregate (one level for a one-dimensional one) into `bytes`; each
// write answers whether the part was static and fit its layout.
class ElementWriter {
 public:
  ElementWriter(FunctionLowering& lowering, EntityRef type, std::uint64_t dimensions, std::size_t size)
      : lowering_(lowering),
        store_(lowering.context.store),
        type_(type),
        element_(vhdl_analyzer::element_subtype_of(store_.context(), type)),
        dimensions_(dimensions),
        bytes_(size) {}

  std::vector<std::byte>& bytes() { return bytes_; }
  // The scalar found outside its subtype, where writing stopped.
  const std::optional<OutOfBounds>& outside() const { return outside_; }

  // The aggregate of dimension `level` at `offset`, over the array layout of that dimension.
  bool write_level(EntityRef aggregate, std::uint64_t layout, std::size_t offset, std::uint64_t level) {
    const vhdl_ast::Node* node = store_.vhdl_node(aggregate);
    const auto* written = node != nullptr ? node->get_if<vhdl_ast::Aggregate>() : nullptr;
    std::optional<ml::LayoutHeader> header = static_layout(lowering_.context, ScalarValue::immediate(layout));
    const auto* array = header ? std::get_if<ml::ArrayLayout>(&*header) : nullptr;
    if (written == nullptr || array == nullptr) return false;
    const std::uint64_t length = ml::array_length(*array);
    const auto stride = static_cast<std::size_t>(array->stride < 0 ? -array->stride : array->stride);
    const std::uint64_t inner = array->inner_layout;
    std::uint64_t filled = 0;
    const std::uint32_t count = written->associations.size;
    for (std::uint32_t i = 0; i < count; ++i) {
      EntityRef ref{aggregate.unit, written->associations[i]};
      const vhdl_ast::Node* read = store_.vhdl_node(ref);
      const auto* association = read != nullptr ? read->get_if<vhdl_ast::ElementAssociation>() : nullptr;
      if (association == nullptr) return false;
      EntityRef expression{aggregate.unit, association->expression};
      if (association->choices.empty()) {
        if (filled >= length || !write_part(expression, inner, offset + filled * stride, level)) return false;
        ++filled;
        continue;
      }
      // `others`, last, fills what is left with copies of its first element.
      const vhdl_ast::Node* choice = store_.vhdl_node(EntityRef{aggregate.unit, association->choices[0]});
      if (i + 1 != count || association->choices.size != 1 || choice == nullptr ||
          choice->kind() != NodeKind::OthersChoice)
        return false;
      if (filled == length) continue;
      const std::size_t first = offset + filled * stride;
      if (!write_part(expression, inner, first, level)) return false;
      for (std::uint64_t k = filled + 1; k < length; ++k)
        std::memcpy(bytes_.data() + offset + k * stride, bytes_.data() + first, stride);
      filled = length;
    }
    return filled == length;
  }

 private:
  // An element of dimension `level`: a row of the next dimension, or at the last one an element of the array.
  bool write_part(EntityRef expression, std::uint64_t layout, std::size_t offset, std::uint64_t level) {
    if (level + 1 < dimensions_) return write_row(expression, layout, offset, level + 1);
    std::optional<vhdl_analyzer::StaticValue> value =
        values::static_element_value(store_, expression, element_);
    return value && write_checked(*value, layout, offset);
  }

  bool write_checked(const vhdl_analyzer::StaticValue& value, std::uint64_t layout, std::size_t offset) {
    OutOfBounds outside;
    if (write_static_value(lowering_.context, value, layout, bytes_.data() + offset, &outside)) return true;
    if (outside.layout != 0) outside_ = outside;
    return false;
  }

  // A subaggregate of dimension `level`, or a string literal for the last dimension.
  bool write_row(EntityRef row, std::uint64_t layout, std::size_t offset, std::uint64_t level) {
    for (int step = 0; step < 64; ++step) {
      const vhdl_ast::Node* node = store_.vhdl_node(row);
      if (node == nullptr) return false;
      switch (node->kind()) {
        case NodeKind::ParenthesizedExpression:
          row = EntityRef{row.unit, node->get<vhdl_ast::ParenthesizedExpression>().expression};
          continue;
        case NodeKind::Aggregate:
          return write_level(row, layout, offset, level);
        case NodeKind::StringLiteral:
        case NodeKind::BitStringLiteral: {
          if (level + 1 != dimensions_) return false;
          std::optional<vhdl_analyzer::StaticValue> value = values::static_element_value(store_, row, type_);
          return value && write_checked(*value, layout, offset);
        }
        default:
          return false;
      }
    }
    return false;
  }

  FunctionLowering& lowering_;
  environment::NodeStore& store_;
  EntityRef type_;
  EntityRef element_;
  std::uint64_t dimensions_;
  std::vector<std::byte> bytes_;
  std::optional<OutOfBounds> outside_;
};

}  // namespace

LoweringResult<std::optional<mir::CompositeSource>> place_static_elements(
    FunctionLowering& lowering, EntityRef aggregate, std::optional<ScalarValue> context) {
  using Placed = std::optional<mir::CompositeSource>;
  EntityRef type = expression_type(lowering, aggregate);
  if (!type.is_set()) return Placed{};
  auto shape = layouts::resolve_shape(lowering.context.store, type);
  const auto* array = shape.ok() ? std::get_if<layouts::shape::Array>(&*shape) : nullptr;
  if (array == nullptr || array->dimensions == 0) return Placed{};
  ScalarValue layout = ScalarValue::immediate(0);
  if (context) {
    layout = *context;
  } else {
    auto run_time = has_run_time_constraints(lowering, type, aggregate);
    if (!run_time) return util::Err{std::move(run_time).error()};
    if (*run_time) return Placed{};
    auto own = subtype_layout(lowering, type, aggregate, false);
    if (!own) return util::Err{std::move(own).error()};
    if (own->open || own->nested_open) return Placed{};
    layout = own->layout;
  }
  if (!layout.is_immediate() || !static_layout(lowering.context, layout)) return Placed{};
  ScalarValue size = layout_size(lowering, layout);
  if (!size.is_immediate()) return Placed{};
  ElementWriter writer(lowering, type, array->dimensions, static_cast<std::size_t>(size.immediate_word()));
  if (!writer.write_level(aggregate, layout.immediate_word(), 0, 0)) {
    if (!writer.outside()) return Placed{};
    // An element outside its subtype fails its check where the aggregate is evaluated.
    const OutOfBounds& outside = *writer.outside();
    lowering.push(mir::ins::CheckSubtype{ScalarValue::immediate(outside.word),
                                         ScalarValue::immediate(outside.layout), lowering.site()});
  }
  std::vector<std::byte>& bytes = writer.bytes();
  auto place = lowering.context.module.read_only_heap.allocate(bytes.empty() ? 1 : bytes.size(), 3);
  if (!place) return util::Err{LoweringError{runtime::module::OtherError{"out of memory"}}};
  if (!bytes.empty()) std::memcpy(place->pointer, bytes.data(), bytes.size());
  return Placed{mir::CompositeSource{
      ScalarValue::immediate(ml::make_address(ml::REGION_READ_ONLY, place->offset)), layout}};
}

}  // namespace lowering::composites
