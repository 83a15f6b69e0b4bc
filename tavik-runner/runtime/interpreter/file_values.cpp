// Values in files: one value of a file's element type as bytes of a binary file or as a text line.
#include "runtime/interpreter/file_values.h"

#include <cstring>
#include <string>

#include "mir/layouts/records.h"
#include "runtime/interpreter/addresses.h"
#include "runtime/interpreter/layouts.h"
#include "runtime/module/module.h"
#include "util/fatal.h"

namespace runtime::interpreter {

namespace layouts = mir::layouts;

namespace {

struct Shape {
  layouts::LayoutHeader header;
  const std::byte* record = nullptr;
};

Shape shape_of(const InterpreterContext& context, std::uint64_t layout) {
  const std::byte* record = native_pointer(context, layout, "layout pointer should be non-null");
  return {layouts::read_layout(record), record};
}

std::uint64_t magnitude(std::int64_t stride) {
  return stride < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(stride)
                    : static_cast<std::uint64_t>(stride);
}

std::uint32_t length_of(const layouts::ArrayLayout& array) {
  return range_length(array.left, array.right, array.ascending());
}

files::Files& files_of(InterpreterContext& context) { return context.module->files; }

// Consumes the bytes of one value of the layout without storing them: 8 per scalar leaf; false when the
// file ends first.
bool skip_value(InterpreterContext& context, std::uint64_t file, std::uint64_t layout) {
  Shape shape = shape_of(context, layout);
  std::uint8_t discard[8];
  if (std::holds_alternative<layouts::DiscreteLayout>(shape.header) ||
      std::holds_alternative<layouts::FpLayout>(shape.header)) {
    return files_of(context).read(file, discard);
  }
  if (const auto* record = std::get_if<layouts::RecordLayoutHeader>(&shape.header)) {
    for (std::uint32_t i = 0; i < record->num_fields; ++i)
      if (!skip_value(context, file, layouts::read_field(shape.record, i).layout)) return false;
    return true;
  }
  const auto& array = std::get<layouts::ArrayLayout>(shape.header);
  for (std::uint32_t i = 0; i < length_of(array); ++i)
    if (!skip_value(context, file, array.inner_layout)) return false;
  return true;
}

}  // namespace

std::uint64_t check_text_elements(const InterpreterContext& context, std::uint64_t stride_magnitude,
                                  std::uint64_t element_layout) {
  if (stride_magnitude != 1)
    util::fatal("text I/O requires packed CHARACTER elements: stride " + std::to_string(stride_magnitude));
  Shape element = shape_of(context, element_layout);
  const auto* discrete = std::get_if<layouts::DiscreteLayout>(&element.header);
  if (discrete == nullptr || discrete->access_type != mir::AccessType::U8)
    util::fatal("text I/O requires CHARACTER (u8) elements");
  return element_layout;
}

std::optional<std::uint64_t> read_value(InterpreterContext& context, std::uint64_t file, std::uint64_t target,
                                        std::uint64_t target_layout, bool is_binary, bool unconstrained,
                                        bool outermost) {
  Shape shape = shape_of(context, target_layout);
  if (const auto* discrete = std::get_if<layouts::DiscreteLayout>(&shape.header)) {
    if (!is_binary && outermost) util::fatal("scalar READ on a text file");
    std::uint8_t bytes[8];
    if (!files_of(context).read(file, bytes)) return std::nullopt;
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    write_discrete(native_pointer(context, target, "target pointer should be non-null"),
                   static_cast<std::uint32_t>(discrete->access_type), word);
    return 0;
  }
  if (std::holds_alternative<layouts::FpLayout>(shape.header)) {
    if (!is_binary && outermost) util::fatal("scalar READ on a text file");
    std::uint8_t bytes[8];
    if (!files_of(context).read(file, bytes)) return std::nullopt;
    std::memcpy(native_pointer(context, target, "target pointer should be non-null"), bytes, 8);
    return 0;
  }
  if (const auto* record = std::get_if<layouts::RecordLayoutHeader>(&shape.header)) {
    if (!is_binary && outermost) util::fatal("record READ on a text file");
    for (std::uint32_t i = 0; i < record->num_fields; ++i) {
      layouts::RecordField field = layouts::read_field(shape.record, i);
      if (!read_value(context, file, target + field.offset, field.layout, is_binary, unconstrained, false))
        return std::nullopt;
    }
    return 0;
  }
  const auto& array = std::get<layouts::ArrayLayout>(shape.header);
  std::uint32_t length = length_of(array);
  std::uint64_t stride = magnitude(array.stride);
  if (!is_binary && outermost) {
    check_text_elements(context, stride, array.inner_layout);
    auto* bytes = length != 0 ? reinterpret_cast<std::uint8_t*>(
                                    native_pointer(context, target, "target pointer should be non-null"))
                              : nullptr;
    return files_of(context).read_line(file, std::span<std::uint8_t>(bytes, length));
  }
  std::uint64_t n = length;
  if (outermost && unconstrained) {
    std::uint8_t bytes[4];
    if (!files_of(context).read(file, bytes)) return std::nullopt;
    std::uint32_t count;
    std::memcpy(&count, bytes, 4);
    n = count;
  }
  for (std::uint64_t i = 0; i < n; ++i) {
    bool whole = i < length ? read_value(context, file, target + i * stride, array.inner_layout, is_binary,
                                         unconstrained, false)
                                  .has_value()
                            : skip_value(context, file, array.inner_layout);
    if (!whole) return std::nullopt;
  }
  return n;
}

void write_value(InterpreterContext& context, std::uint64_t file, std::uint64_t source,
                 std::uint64_t source_layout, bool is_binary, bool unconstrained, bool outermost) {
  Shape shape = shape_of(context, source_layout);
  if (std::holds_alternative<layouts::DiscreteLayout>(shape.header) ||
      std::holds_alternative<layouts::FpLayout>(shape.header)) {
    if (!is_binary && outermost) util::fatal("scalar WRITE on a text file");
    const auto* discrete = std::get_if<layouts::DiscreteLayout>(&shape.header);
    std::uint32_t access = discrete != nullptr ? static_cast<std::uint32_t>(discrete->access_type) : 6;
    std::uint64_t word =
        read_discrete(native_pointer(context, source, "source pointer should be non-null"), access);
    char bytes[8];
    std::memcpy(bytes, &word, 8);
    files_of(context).write(file, std::string_view(bytes, 8));
    return;
  }
  if (const auto* record = std::get_if<layouts::RecordLayoutHeader>(&shape.header)) {
    if (!is_binary && outermost) util::fatal("record WRITE on a text file");
    for (std::uint32_t i = 0; i < record->num_fields; ++i) {
      layouts::RecordField field = layouts::read_field(shape.record, i);
      write_value(context, file, source + field.offset, field.layout, is_binary, unconstrained, false);
    }
    return;
  }
  const auto& array = std::get<layouts::ArrayLayout>(shape.header);
  std::uint32_t length = length_of(array);
  std::uint64_t stride = magnitude(array.stride);
  if (!is_binary && outermost) {
    check_text_elements(context, stride, array.inner_layout);
    if (length == 0) return;
    const auto* bytes =
        reinterpret_cast<const char*>(native_pointer(context, source, "source pointer should be non-null"));
    files_of(context).write(file, std::string_view(bytes, length));
    return;
  }
  if (outermost && unconstrained) {
    char bytes[4];
    std::memcpy(bytes, &length, 4);
    files_of(context).write(file, std::string_view(bytes, 4));
  }
  for (std::uint32_t i = 0; i < length; ++i)
    write_value(context, file, source + i * stride, array.inner_layout, is_binary, unconstrained, false);
}

std::uint64_t read_text_untruncated(InterpreterContext& context, std::uint64_t file, std::uint64_t target,
                                    std::uint64_t target_layout) {
  Shape shape = shape_of(context, target_layout);
  const auto* array = std::get_if<layouts::ArrayLayout>(&shape.header);
  if (array == nullptr) util::fatal("untruncated text read into a non-array");
  check_text_elements(context, magnitude(array->stride), array->inner_layout);
  std::uint32_t length = length_of(*array);
  if (length == 0) return 0;
  auto* bytes =
      reinterpret_cast<std::uint8_t*>(native_pointer(context, target, "target pointer should be non-null"));
  return files_of(context).read_line_part(file, std::span<std::uint8_t>(bytes, length));
}

}  // namespace runtime::interpreter
