// Composite values known in full, on the read-only heap.
#include "lowering/composites/constant_values.h"

#include <span>

#include "mir/layouts/records.h"

namespace lowering::composites {

namespace {

LoweringError exhausted() { return runtime::module::OtherError{"out of memory"}; }

}  // namespace

LoweringResult<mir::CompositeSource> constant_string(runtime::module::Module& module,
                                                     std::string_view bytes) {
  if (bytes.size() > 0x7FFFFFFEu)
    return util::Err{LoweringError{runtime::module::OtherError{"literal is too long"}}};
  // An empty string still needs an address that is not null.
  auto data = module.read_only_heap.allocate(bytes.empty() ? 1 : bytes.size(), 0);
  if (!data) return util::Err{exhausted()};
  if (!bytes.empty()) std::memcpy(data->pointer, bytes.data(), bytes.size());
  auto layout = module.read_only_heap.allocate(mir::layouts::LAYOUT_RECORD_BYTES, 3);
  if (!layout) return util::Err{exhausted()};
  mir::layouts::ArrayLayout array;
  array.left = 1;
  array.right = static_cast<std::int32_t>(bytes.size());
  array.stride = 1;
  array.size_direction = std::uint64_t{bytes.size()} * 2 + 1;
  array.inner_layout = mir::layouts::make_address(
      mir::layouts::REGION_READ_ONLY, module.builtin_layout(runtime::module::BuiltinLayout::Character));
  mir::layouts::write_array_layout(layout->pointer, array);
  return mir::CompositeSource{
      mir::ScalarSource::immediate(mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, data->offset)),
      mir::ScalarSource::immediate(
          mir::layouts::make_address(mir::layouts::REGION_READ_ONLY, layout->offset))};
}

}  // namespace lowering::composites
