#include "v1/record.h"

#include <algorithm>

#include "util/fatal.h"

namespace v1 {

RecordSpec::RecordSpec(std::string_view name, std::span<const FieldSpec> fields)
    : name_(name), fields_(fields) {
  TAVIK_ASSERT(fields.size() <= 64, "a record has at most 64 fields");
  for (const FieldSpec& field : fields)
    TAVIK_ASSERT(field.read && field.reset && field.write && field.read_text && field.write_text,
                 "a field can be read and written");
  by_key_.resize(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) by_key_[i] = static_cast<std::uint8_t>(i);
  std::sort(by_key_.begin(), by_key_.end(),
            [&](std::uint8_t a, std::uint8_t b) { return fields[a].key < fields[b].key; });
  key_texts_.reserve(fields.size());
  for (const FieldSpec& field : fields) {
    std::string text;
    write_json_string(field.key, text);
    text += ':';
    key_texts_.push_back(std::move(text));
  }
}

int RecordSpec::find(std::string_view key, std::size_t& hint) const {
  std::size_t count = by_key_.size();
  std::size_t slot = hint;
  for (std::size_t step = 0; step < count; ++step) {
    if (++slot >= count) slot = 0;
    if (fields_[by_key_[slot]].key == key) {
      hint = slot;
      return by_key_[slot];
    }
  }
  return -1;
}

std::optional<ReadError> read_record_object(const RecordSpec& spec, void* record,
                                            const Json::object_t& object, ReadContext context) {
  auto fields = spec.fields();
  // Present members in key order first, so that of two bad members the one that sorts first is reported.
  std::uint64_t present = 0;
  for (std::uint8_t index : spec.by_key()) {
    auto found = object.find(fields[index].key);
    if (found == object.end()) continue;
    present |= std::uint64_t{1} << index;
    if (auto error = fields[index].read(record, found->second, context)) return error;
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (present & (std::uint64_t{1} << i)) continue;
    if (fields[i].presence == Presence::Required) return read_error::missing_field(fields[i].key);
    fields[i].reset(record);
  }
  return std::nullopt;
}

std::optional<ReadError> read_record_array(const RecordSpec& spec, void* record, const Json::array_t& array,
                                           std::size_t first, ReadContext context) {
  auto fields = spec.fields();
  std::size_t given = array.size() - first;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i < given) {
      if (auto error = fields[i].read(record, array[first + i], context)) return error;
      continue;
    }
    if (fields[i].presence == Presence::Required)
      return read_error::invalid_length(i, read_error::struct_with(spec.name(), fields.size()));
    fields[i].reset(record);
  }
  if (given > fields.size()) {
    if (context.buffered)
      return read_error::invalid_length(given, read_error::elements_in_sequence(fields.size()));
    return read_error::invalid_length(given, read_error::FEWER_ELEMENTS);
  }
  return std::nullopt;
}

std::optional<ReadError> read_record(const RecordSpec& spec, void* record, const Json& value,
                                     ReadContext context) {
  if (value.is_object())
    return read_record_object(spec, record, value.get_ref<const Json::object_t&>(), context);
  if (value.is_array())
    return read_record_array(spec, record, value.get_ref<const Json::array_t&>(), 0, context);
  return read_error::invalid_type(value, "struct " + std::string(spec.name()));
}

bool read_record_text(const RecordSpec& spec, void* record, JsonReader& reader, ReadContext context) {
  auto fields = spec.fields();
  std::uint64_t present = 0;
  char open = reader.peek();
  if (open == '{') {
    reader.advance();
    if (reader.peek() == '}') {
      reader.advance();
    } else {
      std::string scratch;
      std::size_t hint = fields.size() - 1;
      while (true) {
        if (reader.peek() != '"') return false;
        int index = spec.find(reader.read_checked_string(scratch), hint);
        if (reader.peek() != ':') return false;
        reader.advance();
        if (index < 0) {
          if (!reader.skip_value(1)) return false;
        } else {
          // A repeated key reads again: its later value is the one kept.
          if (!fields[static_cast<std::size_t>(index)].read_text(record, reader, context)) return false;
          present |= std::uint64_t{1} << index;
        }
        char next = reader.peek();
        reader.advance();
        if (next == '}') break;
        if (next != ',') return false;
      }
    }
  } else if (open == '[') {
    reader.advance();
    std::size_t given = 0;
    if (reader.peek() == ']') {
      reader.advance();
    } else {
      while (true) {
        if (given == fields.size()) return false;
        if (!fields[given].read_text(record, reader, context)) return false;
        present |= std::uint64_t{1} << given;
        ++given;
        char next = reader.peek();
        reader.advance();
        if (next == ']') break;
        if (next != ',') return false;
      }
    }
  } else {
    return false;
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (present & (std::uint64_t{1} << i)) continue;
    if (fields[i].presence == Presence::Required) return false;
    fields[i].reset(record);
  }
  return true;
}

void write_record_members(const RecordSpec& spec, const void* record, Json::object_t& out) {
  for (const FieldSpec& field : spec.fields()) field.write(record, field.key, out);
}

void write_record_text(const RecordSpec& spec, const void* record, std::string& out) {
  out += '{';
  bool first = true;
  for (std::uint8_t index : spec.by_key()) {
    const FieldSpec& field = spec.fields()[index];
    if (field.has_value && !field.has_value(record)) continue;
    if (!first) out += ',';
    first = false;
    out += spec.key_text(index);
    field.write_text(record, out);
  }
  out += '}';
}

Json write_record(const RecordSpec& spec, const void* record) {
  Json out = Json::object();
  write_record_members(spec, record, out.get_ref<Json::object_t&>());
  return out;
}

std::optional<ReadError> read_enum_index(std::span<const std::string_view> names, const Json& value,
                                         ReadContext context, std::size_t& index) {
  auto find = [&](const std::string& name) -> std::optional<ReadError> {
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return read_error::unknown_variant(name, names);
    index = static_cast<std::size_t>(found - names.begin());
    return std::nullopt;
  };
  if (value.is_string()) return find(value.get_ref<const std::string&>());
  if (value.is_object()) {
    const auto& object = value.get_ref<const Json::object_t&>();
    if (object.size() != 1) return read_error::invalid_value_text("map", "map with a single key");
    const auto& [name, content] = *object.begin();
    if (auto error = find(name)) return error;
    bool unit = content.is_null() || (context.buffered && content.is_object() && content.empty());
    if (!unit) return read_error::invalid_type(content, "unit");
    return std::nullopt;
  }
  return read_error::invalid_type(value, "string or map");
}

bool read_enum_index_text(std::span<const std::string_view> names, JsonReader& reader, std::size_t& index) {
  if (reader.peek() != '"') return false;
  std::string scratch;
  std::string_view name = reader.read_checked_string(scratch);
  auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return false;
  index = static_cast<std::size_t>(found - names.begin());
  return true;
}

}  // namespace v1
