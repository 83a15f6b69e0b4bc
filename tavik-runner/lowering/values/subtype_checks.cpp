// Subtype checks of scalar values.
#include "lowering/values/subtype_checks.h"

#include <bit>

#include "lowering/composites/values.h"
#include "lowering/environment/names.h"
#include "mir/layouts/records.h"

namespace lowering::values {

namespace {

struct Range {
  bool is_float = false;
  std::uint64_t low = 0;
  std::uint64_t high = 0;
};

// The range of one of the module's own discrete layouts (CHARACTER, STD_ULOGIC, BIT, POSITIVE and the
// full range), placed when the module was made.
std::optional<Range> builtin_range(const LoweringContext& context, std::uint64_t address) {
  using runtime::module::BuiltinLayout;
  const runtime::module::Module& module = context.module;
  for (BuiltinLayout builtin : {BuiltinLayout::Character, BuiltinLayout::StdUlogic, BuiltinLayout::Bit,
                                BuiltinLayout::Positive, BuiltinLayout::FullRange}) {
    if (mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, module.builtin_layout(builtin)) != address)
      continue;
    mir::layouts::LayoutHeader header =
        mir::layouts::read_layout(module.read_only_heap.base() + module.builtin_layout(builtin));
    const auto* discrete = std::get_if<mir::layouts::DiscreteLayout>(&header);
    if (discrete == nullptr) return std::nullopt;
    auto low = static_cast<std::uint64_t>(discrete->ascending ? discrete->left : discrete->right);
    auto high = static_cast<std::uint64_t>(discrete->ascending ? discrete->right : discrete->left);
    return Range{false, low, high};
  }
  return std::nullopt;
}

// The static range of the layout, when lowering placed it with bounds that analysis knows.
std::optional<Range> static_range(const LoweringContext& context, ScalarValue layout) {
  if (!layout.is_immediate()) return std::nullopt;
  auto found = context.static_scalar_ranges.find(layout.immediate_word());
  if (found == context.static_scalar_ranges.end()) return builtin_range(context, layout.immediate_word());
  const StaticScalarSubtype& known = found->second;
  return Range{known.is_float, known.ascending ? known.left : known.right,
               known.ascending ? known.right : known.left};
}

bool ordered(const Range& range, std::uint64_t a, std::uint64_t b) {
  if (range.is_float) return std::bit_cast<double>(a) <= std::bit_cast<double>(b);
  return static_cast<std::int64_t>(a) <= static_cast<std::int64_t>(b);
}

bool contains(const Range& range, std::uint64_t word) {
  return ordered(range, range.low, word) && ordered(range, word, range.high);
}

}  // namespace

bool belongs_statically(const LoweringContext& context, ScalarValue value,
                        std::optional<ScalarValue> value_subtype, ScalarValue layout) {
  if (value_subtype && *value_subtype == layout) return true;
  std::optional<Range> target = static_range(context, layout);
  if (!target || !ordered(*target, target->low, target->high)) return false;
  if (value.is_immediate()) return contains(*target, value.immediate_word());
  if (!value_subtype) return false;
  std::optional<Range> source = static_range(context, *value_subtype);
  // An object of a null range holds no value of its own: its value was never checked against it.
  return source && source->is_float == target->is_float && ordered(*source, source->low, source->high) &&
         contains(*target, source->low) && contains(*target, source->high);
}

void check_scalar(FunctionLowering& lowering, ScalarValue value, std::optional<ScalarValue> value_subtype,
                  ScalarValue layout) {
  if (belongs_statically(lowering.context, value, value_subtype, layout)) return;
  lowering.push(mir::ins::CheckSubtype{value, layout, lowering.site()});
}

std::optional<ScalarValue> named_object_subtype(FunctionLowering& lowering, EntityRef expression) {
  environment::NodeStore& store = lowering.context.store;
  if (composites::is_element_name(lowering, expression)) return std::nullopt;
  EntityRef target = environment::follow_aliases(store, environment::try_name_target(store, expression));
  auto found = lowering.bindings.find(target);
  const auto* scalar =
      found != lowering.bindings.end() ? std::get_if<lowered::Scalar>(&found->second) : nullptr;
  if (scalar == nullptr) return std::nullopt;
  return scalar->subtype;
}

}  // namespace lowering::values
