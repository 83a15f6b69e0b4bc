#include "v1/tagged.h"

#include <algorithm>

namespace v1 {

namespace {

std::optional<ReadError> find_variant(std::span<const std::string_view> names, const std::string& name,
                                      std::size_t& index) {
  auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return read_error::unknown_variant(name, names);
  index = static_cast<std::size_t>(found - names.begin());
  return std::nullopt;
}

template <class Variants>
std::vector<std::string_view> names_of(const Variants& variants) {
  std::vector<std::string_view> names;
  names.reserve(variants.size());
  for (const auto& variant : variants) names.push_back(variant.name);
  return names;
}

}  // namespace

std::optional<ReadError> read_tagged(const TaggedSpec& spec, void* value, const Json& json,
                                     ReadContext context) {
  // The variant's members are buffered before they are read.
  ReadContext buffered{true};
  (void)context;
  const Json* tag = nullptr;
  if (json.is_object()) {
    auto found = json.find(spec.tag);
    if (found != json.end()) tag = &*found;
  } else if (json.is_array()) {
    if (!json.empty()) tag = &json[0];
  } else {
    return read_error::invalid_type(json, "internally tagged enum " + std::string(spec.name));
  }
  if (!tag) return read_error::missing_field(spec.tag);
  if (!tag->is_string()) return read_error::invalid_type(*tag, "variant identifier");
  std::size_t kind = 0;
  auto names = names_of(spec.variants);
  if (auto error = find_variant(names, tag->get_ref<const std::string&>(), kind)) return error;
  spec.set_kind(value, kind);
  const RecordSpec& fields = spec.variants[kind].spec();
  if (json.is_object())
    return read_record_object(fields, value, json.get_ref<const Json::object_t&>(), buffered);
  return read_record_array(fields, value, json.get_ref<const Json::array_t&>(), 1, buffered);
}

Json write_tagged(const TaggedSpec& spec, const void* value) {
  const TaggedVariant& variant = spec.variants[spec.get_kind(value)];
  Json object = Json::object();
  auto& members = object.get_ref<Json::object_t&>();
  write_record_members(variant.spec(), value, members);
  members.insert_or_assign(std::string(spec.tag), Json(variant.name));
  return object;
}

std::optional<ReadError> read_event(const EventFamilySpec& spec, void* family, const Json& json) {
  auto names = names_of(spec.variants);
  const Json* name = nullptr;
  const Json* data = nullptr;
  bool array_form = false;
  if (json.is_object()) {
    auto event = json.find("event");
    if (event == json.end()) return read_error::missing_field("event");
    name = &*event;
    auto found = json.find("data");
    if (found != json.end()) data = &*found;
  } else if (json.is_array()) {
    std::size_t size = json.size();
    if (size < 2) return read_error::invalid_length(size, "adjacently tagged enum " + std::string(spec.name));
    if (size > 2) return read_error::invalid_length(size, read_error::FEWER_ELEMENTS);
    name = &json[0];
    data = &json[1];
    array_form = true;
  } else {
    return read_error::invalid_type(json, "adjacently tagged enum " + std::string(spec.name));
  }
  std::size_t kind = 0;
  if (name->is_string()) {
    if (auto error = find_variant(names, name->get_ref<const std::string&>(), kind)) return error;
  } else if (!array_form && name->is_object()) {
    if (auto error = read_enum_index(names, *name, ReadContext{}, kind)) return error;
  } else {
    return read_error::invalid_type(*name, array_form ? "variant identifier" : "string or map");
  }
  spec.set_kind(family, kind);
  const EventVariant& variant = spec.variants[kind];
  if (!variant.read) {
    if (data && !data->is_null())
      return read_error::invalid_type(
          *data, "unit variant " + std::string(spec.name) + "::" + std::string(variant.unit_name));
    return std::nullopt;
  }
  if (!data) return read_error::missing_field("data");
  // The object's members come sorted, "data" before "event", so its data is read as a buffered value.
  return variant.read(family, *data, ReadContext{!array_form});
}

std::pair<std::string, std::optional<Json>> event_parts(const EventFamilySpec& spec, const void* family) {
  const EventVariant& variant = spec.variants[spec.get_kind(family)];
  if (!variant.write) return {std::string(variant.name), std::nullopt};
  return {std::string(variant.name), variant.write(family)};
}

}  // namespace v1

namespace v1 {

const RecordSpec& no_fields() {
  static const RecordSpec spec("", {});
  return spec;
}

}  // namespace v1
