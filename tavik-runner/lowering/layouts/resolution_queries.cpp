#include "lowering/layouts/resolution_queries.h"

#include "lowering/layouts/shape.h"
#include "mir/layouts/queries.h"

namespace lowering::layouts {

namespace {

using namespace mir::layouts;

bool equal_records(const Memory& memory, std::uint64_t a, std::uint64_t b, int depth) {
  if (a == b) return true;
  if (depth > 64 || region_of(a) != REGION_READ_ONLY || region_of(b) != REGION_READ_ONLY) return false;
  LayoutHeader left = read_layout(memory, a);
  LayoutHeader right = read_layout(memory, b);
  if (left.index() != right.index()) return false;
  if (const auto* array = std::get_if<ArrayLayout>(&left)) {
    const auto& other = std::get<ArrayLayout>(right);
    return array->left == other.left && array->right == other.right && array->stride == other.stride &&
           array->size_direction == other.size_direction &&
           equal_records(memory, array->inner_layout, other.inner_layout, depth + 1);
  }
  if (const auto* record = std::get_if<RecordLayoutHeader>(&left)) {
    if (!(*record == std::get<RecordLayoutHeader>(right))) return false;
    RecordFields first = record_fields(memory, a);
    RecordFields second = record_fields(memory, b);
    for (std::uint32_t i = 0; i < first.size(); ++i)
      if (first[i].offset != second[i].offset ||
          !equal_records(memory, first[i].layout, second[i].layout, depth + 1))
        return false;
    return true;
  }
  return left == right;
}

}  // namespace

Internal<ast_core::EntityRef> resolution_parameter_element(environment::NodeStore& store,
                                                           ast_core::EntityRef parameter_subtype) {
  auto shape = resolve_shape(store, parameter_subtype);
  if (!shape.ok()) return util::Err{std::move(shape).error()};
  const auto* array = std::get_if<shape::Array>(&*shape);
  if (array == nullptr)
    return util::Err{InternalError{"the parameter of a resolution function is not an array"}};
  return array->element;
}

bool same_layout_reference(const Memory& memory, mir::ScalarSource a, mir::ScalarSource b) {
  if (a.is_local() || b.is_local()) return a == b;
  std::uint64_t first = a.immediate_word();
  std::uint64_t second = b.immediate_word();
  if (first == second) return true;
  if (first == 0 || second == 0) return false;
  return equal_records(memory, first, second, 0);
}

util::Status<InternalError> check_resolution_sources(std::uint64_t sources,
                                                     std::optional<std::uint64_t> values) {
  if (values && *values < sources)
    return util::Err{InternalError{"a resolved signal has " + std::to_string(sources) +
                                   " sources, more than the " + std::to_string(*values) +
                                   " values of the index subtype of its resolution function's parameter"}};
  return util::Unit{};
}

}  // namespace lowering::layouts
