// Leaf-word layouts of composite values.
#include "lowering/signals/leaf_words.h"

#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include "mir/layouts/queries.h"
#include "mir/layouts/records.h"

namespace lowering::signals {

LoweringResult<WordLayout> word_layout(LoweringContext& context, std::uint64_t layout) {
  runtime::module::Module& module = context.module;
  auto exhausted = [](memory::Exhausted error) {
    return util::Err{LoweringError{runtime::module::OtherError{std::move(error).message}}};
  };
  const std::byte* bytes = memory::resolve(module.bases(), layout);
  mir::layouts::LayoutHeader header = mir::layouts::read_layout(bytes);
  if (std::holds_alternative<mir::layouts::DiscreteLayout>(header))
    return WordLayout{{memory::make_address(memory::Segment::ReadOnlyHeap,
                                            module.builtin_layout(runtime::module::BuiltinLayout::FullRange)),
                       8, 3},
                      1};
  if (std::holds_alternative<mir::layouts::FpLayout>(header)) {
    auto node = runtime::module::push_layout_node(
        module.read_only_heap, mir::layouts::FpLayout{-std::numeric_limits<double>::max(),
                                                      std::numeric_limits<double>::max(), true});
    if (!node) return exhausted(std::move(node).error());
    return WordLayout{{memory::make_address(memory::Segment::ReadOnlyHeap, *node), 8, 3}, 1};
  }
  if (const auto* array = std::get_if<mir::layouts::ArrayLayout>(&header)) {
    std::uint32_t length = mir::layouts::array_length(*array);
    auto inner = word_layout(context, array->inner_layout);
    if (!inner) return util::Err{std::move(inner).error()};
    auto placed =
        runtime::evaluation::array_index_range(module, 0, std::int64_t{length} - 1, true, inner->sized);
    if (!placed)
      return util::Err{LoweringError{runtime::module::OtherError{std::move(placed).error().message}}};
    std::uint64_t leaves = std::uint64_t{inner->leaves} * length;
    if (leaves > 0xFFFFFFFFu)
      return util::Err{LoweringError{runtime::module::OtherError{"a composite value has too many leaves"}}};
    return WordLayout{*placed, static_cast<std::uint32_t>(leaves)};
  }
  const auto& record = std::get<mir::layouts::RecordLayoutHeader>(header);
  std::vector<runtime::module::SizedLayout> fields;
  std::uint64_t leaves = 0;
  for (std::uint32_t i = 0; i < record.num_fields; ++i) {
    auto field = word_layout(context, mir::layouts::read_field(bytes, i).layout);
    if (!field) return util::Err{std::move(field).error()};
    fields.push_back(field->sized);
    leaves += field->leaves;
  }
  if (leaves > 0xFFFFFFFFu)
    return util::Err{LoweringError{runtime::module::OtherError{"a composite value has too many leaves"}}};
  auto placed = runtime::module::record_layout(module, fields);
  if (!placed) return exhausted(std::move(placed).error());
  return WordLayout{*placed, static_cast<std::uint32_t>(leaves)};
}

}  // namespace lowering::signals
