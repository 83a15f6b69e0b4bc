// Tagged enumerations of records: internally tagged ones (a tag member beside the variant's members) and the
// adjacently tagged event families ("event" and "data").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "v1/record.h"

namespace v1 {

// An internally tagged enumeration held in one flat record with a kind: each variant names the fields it
// uses.
struct TaggedVariant {
  std::string_view name;
  const RecordSpec& (*spec)();
};

struct TaggedSpec {
  std::string_view name;  // "TileId": errors expect "internally tagged enum TileId"
  std::string_view tag;   // the tag member, "kind" or "type"
  std::span<const TaggedVariant> variants;
  std::size_t (*get_kind)(const void* value);
  void (*set_kind)(void* value, std::size_t kind);
};

std::optional<ReadError> read_tagged(const TaggedSpec& spec, void* value, const Json& json,
                                     ReadContext context);
Json write_tagged(const TaggedSpec& spec, const void* value);

template <class T>
struct TaggedCodec {
  using Value = T;
  static ReadResult<T> read(const Json& json, ReadContext context) {
    T value{};
    if (auto error = read_tagged(tagged_spec(std::type_identity<T>{}), &value, json, context))
      return util::Err(std::move(*error));
    return value;
  }
  static Json write(const T& value) { return write_tagged(tagged_spec(std::type_identity<T>{}), &value); }
};

// An event family: variants with a record as their data, or without data.
struct EventVariant {
  std::string_view name;       // the event name
  std::string_view unit_name;  // "Started": errors expect "unit variant SimulationEvent::Started"
  std::optional<ReadError> (*read)(void* family, const Json& data, ReadContext context);  // none: no data
  Json (*write)(const void* family);
};

struct EventFamilySpec {
  std::string_view name;
  std::span<const EventVariant> variants;
  std::size_t (*get_kind)(const void* family);
  void (*set_kind)(void* family, std::size_t kind);
};

// Reads a family from the object {"event", "data"} (data buffered) or from the array [name, data].
std::optional<ReadError> read_event(const EventFamilySpec& spec, void* family, const Json& json);
// The event's name and its data, absent for a variant without data.
std::pair<std::string, std::optional<Json>> event_parts(const EventFamilySpec& spec, const void* family);

template <class Family, class Data>
std::optional<ReadError> read_event_data(void* family, const Json& data, ReadContext context) {
  auto record = CodecOf<Data>::read(data, context);
  if (!record) return std::move(record).error();
  static_cast<Family*>(family)->data = std::move(record).value();
  return std::nullopt;
}

template <class Family, class Data>
Json write_event_data(const void* family) {
  return CodecOf<Data>::write(std::get<Data>(static_cast<const Family*>(family)->data));
}

template <class Family>
std::size_t family_kind(const void* family) {
  return static_cast<std::size_t>(static_cast<const Family*>(family)->kind);
}

template <class Family>
void set_family_kind(void* family, std::size_t kind) {
  static_cast<Family*>(family)->kind = static_cast<typename Family::Kind>(kind);
}

// A variant of `Family` whose data is a `Data` record, and one without data.
template <class Family, class Data>
constexpr EventVariant with_data(std::string_view name) {
  return {name, {}, &read_event_data<Family, Data>, &write_event_data<Family, Data>};
}
constexpr EventVariant without_data(std::string_view name, std::string_view unit_name) {
  return {name, unit_name, nullptr, nullptr};
}

template <class Family>
struct EventCodec {
  using Value = Family;
  static ReadResult<Family> read(const Json& json, ReadContext) {
    Family family{};
    if (auto error = read_event(event_spec(std::type_identity<Family>{}), &family, json))
      return util::Err(std::move(*error));
    return family;
  }
  static Json write(const Family& family) {
    auto [name, data] = event_parts(event_spec(std::type_identity<Family>{}), &family);
    Json object = Json::object();
    object["event"] = std::move(name);
    if (data) object["data"] = std::move(*data);
    return object;
  }
};

// The name and data of an event message for a family value.
template <class Family>
std::pair<std::string, std::optional<Json>> to_parts(const Family& family) {
  return event_parts(event_spec(std::type_identity<Family>{}), &family);
}

// Reads a family from an event message's name and data, as {"event": name, "data": data}.
template <class Family>
ReadResult<Family> from_parts(std::string_view name, const std::optional<Json>& data) {
  Json object = Json::object();
  object["event"] = name;
  if (data) object["data"] = *data;
  return EventCodec<Family>::read(object, ReadContext{});
}

}  // namespace v1

// The fields of one variant of an internally tagged enumeration, named "variant <Enum>::<Variant>" in errors.
#define V1_VARIANT(Label, ...)                                    \
  []() -> const ::v1::RecordSpec& {                               \
    static const ::v1::FieldSpec fields[] = {__VA_ARGS__};        \
    static const ::v1::RecordSpec spec("variant " Label, fields); \
    return spec;                                                  \
  }

namespace v1 {
// A variant without members.
const RecordSpec& no_fields();
}  // namespace v1
