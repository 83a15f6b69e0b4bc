// Values in files: one value of a file's element type as bytes of a binary file or as a text line.
#include "runtime/interpreter/file_values.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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

// A binary file holds 8 bytes per scalar leaf of a value.
constexpr std::uint64_t LEAF_BYTES = 8;
// The most bytes of one value read or written at a time.
constexpr std::size_t CHUNK_BYTES = 65536;

constexpr auto DISCRETE = static_cast<std::uint32_t>(layouts::LayoutKind::Discrete);
constexpr auto FP = static_cast<std::uint32_t>(layouts::LayoutKind::Fp);
constexpr auto ARRAY = static_cast<std::uint32_t>(layouts::LayoutKind::Array);
constexpr auto RECORD = static_cast<std::uint32_t>(layouts::LayoutKind::Record);

bool scalar_kind(std::uint32_t kind) { return kind == DISCRETE || kind == FP; }

[[noreturn]] void unknown_kind() { util::fatal("a layout record holds a known kind"); }

std::uint64_t binary_bytes(const InterpreterContext& context, std::uint64_t layout) {
  const std::byte* record = native_pointer(context, layout, "layout pointer should be non-null");
  switch (layouts::layout_kind_word(record)) {
    case DISCRETE:
    case FP:
      return LEAF_BYTES;
    case RECORD: {
      std::uint64_t total = 0;
      for (std::uint32_t i = 0; i < layouts::read_record_layout(record).num_fields; ++i)
        total += binary_bytes(context, layouts::read_field(record, i).layout);
      return total;
    }
    case ARRAY: {
      const layouts::ArrayLayout array = layouts::read_array_layout(record);
      return length_of(array) * binary_bytes(context, array.inner_layout);
    }
    default:
      unknown_kind();
  }
}

// The bytes of one value of a binary file, taken from the file in chunks that never reach past the value,
// so that a value costs one file access however many leaves it has.
class ValueBytes {
 public:
  ValueBytes(files::Files& files, std::uint64_t file, std::uint64_t total)
      : files_(files), file_(file), remaining_(total) {
    buffer().clear();
  }
  // The next leaf's bytes; null when the file ends first.
  const std::uint8_t* next() {
    std::vector<std::uint8_t>& bytes = buffer();
    if (at_ == bytes.size()) {
      TAVIK_ASSERT(remaining_ >= LEAF_BYTES, "a value should not take more leaves than its size");
      bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(remaining_, CHUNK_BYTES)));
      remaining_ -= bytes.size();
      at_ = 0;
      if (!files_.read(file_, bytes)) return nullptr;
    }
    const std::uint8_t* leaf = bytes.data() + at_;
    at_ += LEAF_BYTES;
    return leaf;
  }

 private:
  static std::vector<std::uint8_t>& buffer() {
    thread_local std::vector<std::uint8_t> bytes;
    return bytes;
  }
  files::Files& files_;
  std::uint64_t file_;
  std::uint64_t remaining_;
  std::size_t at_ = 0;
};

// Stores the leaves of one value of the layout at `target`, or only consumes them when not `store`; false
// when the file ends first. The elements of an array of scalars are done in one loop, with the access of
// their layout read once.
bool decode(InterpreterContext& context, ValueBytes& bytes, std::uint64_t target, std::uint64_t layout,
            bool store) {
  const std::byte* record = native_pointer(context, layout, "layout pointer should be non-null");
  const std::uint32_t kind = layouts::layout_kind_word(record);
  if (scalar_kind(kind)) {
    const std::uint8_t* leaf = bytes.next();
    if (leaf == nullptr) return false;
    if (!store) return true;
    std::uint64_t word;
    std::memcpy(&word, leaf, LEAF_BYTES);
    write_discrete(native_pointer(context, target, "target pointer should be non-null"),
                   scalar_access_of(record), word);
    return true;
  }
  if (kind == RECORD) {
    for (std::uint32_t i = 0; i < layouts::read_record_layout(record).num_fields; ++i) {
      layouts::RecordField field = layouts::read_field(record, i);
      if (!decode(context, bytes, target + field.offset, field.layout, store)) return false;
    }
    return true;
  }
  if (kind != ARRAY) unknown_kind();
  const layouts::ArrayLayout array = layouts::read_array_layout(record);
  const std::uint64_t stride = magnitude(array.stride);
  const std::uint32_t length = length_of(array);
  if (length == 0) return true;
  const std::byte* inner = native_pointer(context, array.inner_layout, "layout pointer should be non-null");
  if (scalar_kind(layouts::layout_kind_word(inner))) {
    const std::uint32_t access = scalar_access_of(inner);
    std::byte* to = store ? native_pointer(context, target, "target pointer should be non-null") : nullptr;
    for (std::uint32_t i = 0; i < length; ++i) {
      const std::uint8_t* leaf = bytes.next();
      if (leaf == nullptr) return false;
      if (!store) continue;
      std::uint64_t word;
      std::memcpy(&word, leaf, LEAF_BYTES);
      write_discrete(to + i * stride, access, word);
    }
    return true;
  }
  for (std::uint32_t i = 0; i < length; ++i)
    if (!decode(context, bytes, target + i * stride, array.inner_layout, store)) return false;
  return true;
}

// Appends the leaf of a scalar of the access at `from`, writing the bytes out whenever a chunk is full.
void encode_leaf(InterpreterContext& context, std::uint64_t file, const std::byte* from, std::uint32_t access,
                 std::string& out) {
  std::uint64_t word = read_discrete(from, access);
  char leaf[LEAF_BYTES];
  std::memcpy(leaf, &word, LEAF_BYTES);
  out.append(leaf, LEAF_BYTES);
  if (out.size() >= CHUNK_BYTES) {
    files_of(context).write(file, out);
    out.clear();
  }
}

// Appends the leaves of one value of the layout at `source`, the elements of an array of scalars in one loop.
void encode(InterpreterContext& context, std::uint64_t file, std::uint64_t source, std::uint64_t layout,
            std::string& out) {
  const std::byte* record = native_pointer(context, layout, "layout pointer should be non-null");
  const std::uint32_t kind = layouts::layout_kind_word(record);
  if (scalar_kind(kind)) {
    encode_leaf(context, file, native_pointer(context, source, "source pointer should be non-null"),
                scalar_access_of(record), out);
    return;
  }
  if (kind == RECORD) {
    for (std::uint32_t i = 0; i < layouts::read_record_layout(record).num_fields; ++i) {
      layouts::RecordField field = layouts::read_field(record, i);
      encode(context, file, source + field.offset, field.layout, out);
    }
    return;
  }
  if (kind != ARRAY) unknown_kind();
  const layouts::ArrayLayout array = layouts::read_array_layout(record);
  const std::uint64_t stride = magnitude(array.stride);
  const std::uint32_t length = length_of(array);
  if (length == 0) return;
  const std::byte* inner = native_pointer(context, array.inner_layout, "layout pointer should be non-null");
  if (scalar_kind(layouts::layout_kind_word(inner))) {
    const std::uint32_t access = scalar_access_of(inner);
    const std::byte* from = native_pointer(context, source, "source pointer should be non-null");
    for (std::uint32_t i = 0; i < length; ++i) encode_leaf(context, file, from + i * stride, access, out);
    return;
  }
  for (std::uint32_t i = 0; i < length; ++i)
    encode(context, file, source + i * stride, array.inner_layout, out);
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
                                        std::uint64_t target_layout, bool is_binary, bool unconstrained) {
  Shape shape = shape_of(context, target_layout);
  const auto* array = std::get_if<layouts::ArrayLayout>(&shape.header);
  if (!is_binary) {
    if (array == nullptr) {
      util::fatal(std::holds_alternative<layouts::RecordLayoutHeader>(shape.header)
                      ? "record READ on a text file"
                      : "scalar READ on a text file");
    }
    std::uint32_t length = length_of(*array);
    check_text_elements(context, magnitude(array->stride), array->inner_layout);
    auto* bytes = length != 0 ? reinterpret_cast<std::uint8_t*>(
                                    native_pointer(context, target, "target pointer should be non-null"))
                              : nullptr;
    return files_of(context).read_line(file, std::span<std::uint8_t>(bytes, length));
  }
  if (array == nullptr) {
    ValueBytes bytes(files_of(context), file, binary_bytes(context, target_layout));
    if (!decode(context, bytes, target, target_layout, true)) return std::nullopt;
    return 0;
  }
  std::uint32_t length = length_of(*array);
  std::uint64_t n = length;
  if (unconstrained) {
    std::uint8_t count_bytes[4];
    if (!files_of(context).read(file, count_bytes)) return std::nullopt;
    std::uint32_t count;
    std::memcpy(&count, count_bytes, 4);
    n = count;
  }
  // Elements beyond the target's length are read and dropped.
  std::uint64_t stride = magnitude(array->stride);
  ValueBytes bytes(files_of(context), file, n * binary_bytes(context, array->inner_layout));
  for (std::uint64_t i = 0; i < n; ++i)
    if (!decode(context, bytes, target + i * stride, array->inner_layout, i < length)) return std::nullopt;
  return n;
}

void write_value(InterpreterContext& context, std::uint64_t file, std::uint64_t source,
                 std::uint64_t source_layout, bool is_binary, bool unconstrained) {
  Shape shape = shape_of(context, source_layout);
  const auto* array = std::get_if<layouts::ArrayLayout>(&shape.header);
  if (!is_binary) {
    if (array == nullptr) {
      util::fatal(std::holds_alternative<layouts::RecordLayoutHeader>(shape.header)
                      ? "record WRITE on a text file"
                      : "scalar WRITE on a text file");
    }
    std::uint32_t length = length_of(*array);
    check_text_elements(context, magnitude(array->stride), array->inner_layout);
    if (length == 0) return;
    const auto* bytes =
        reinterpret_cast<const char*>(native_pointer(context, source, "source pointer should be non-null"));
    files_of(context).write(file, std::string_view(bytes, length));
    return;
  }
  thread_local std::string out;
  out.clear();
  if (array != nullptr && unconstrained) {
    std::uint32_t length = length_of(*array);
    char count_bytes[4];
    std::memcpy(count_bytes, &length, 4);
    out.append(count_bytes, 4);
  }
  encode(context, file, source, source_layout, out);
  if (!out.empty()) files_of(context).write(file, out);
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
