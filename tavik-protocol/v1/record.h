// The record framework: one declarative field table per record drives its object reader, its array-form
// reader (from a parsed value or from a buffered event payload) and its writer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "util/result.h"
#include "v1/json.h"
#include "v1/json_text.h"
#include "v1/read_error.h"

namespace v1 {

template <class T>
using ReadResult = util::Result<T, ReadError>;

// Event payloads and the records nested in them are read as buffered values, which differ from parsed values
// in the text for a surplus array element and in accepting {} as the content of a variant without content.
struct ReadContext {
  bool buffered = false;
};

enum class Presence : std::uint8_t {
  Required,  // must be present and not null
  Optional,  // absent or null read as none; left out when written without a value
  Default,   // absent takes the default; null is refused; always written
  Nullable,  // absent or null read as none; written as null without a value
};

// One member of a record: its key, presence and the functions that read, reset and write it.
struct FieldSpec {
  std::string_view key;
  Presence presence;
  std::optional<ReadError> (*read)(void* record, const Json& value, ReadContext context);
  void (*reset)(void* record);
  void (*write)(const void* record, std::string_view key, Json::object_t& out);
  // Reads the member's value straight from checked text; false where the value reader would fail (or
  // where the text form is left to it).
  bool (*read_text)(void* record, JsonReader& reader, ReadContext context);
  // Whether the member is written (none: always), and its value's compact text.
  bool (*has_value)(const void* record);
  void (*write_text)(const void* record, std::string& out);
};

// A record: its name as errors show it ("struct <name> ...") and its fields in declaration order.
class RecordSpec {
 public:
  RecordSpec(std::string_view name, std::span<const FieldSpec> fields);

  std::string_view name() const { return name_; }
  std::span<const FieldSpec> fields() const { return fields_; }
  // Field indexes in ascending byte order of their keys: the order in which a parsed object is walked.
  std::span<const std::uint8_t> by_key() const { return by_key_; }
  // The field of a key, searched from the field after `hint` in key order (members usually come sorted);
  // -1 for a key that is no field. `hint` becomes the key-order slot of the field found.
  int find(std::string_view key, std::size_t& hint) const;
  // `"<key>":` of each field in declaration order, as the writer puts it before the value.
  std::string_view key_text(std::size_t index) const { return key_texts_[index]; }

 private:
  std::string_view name_;
  std::span<const FieldSpec> fields_;
  std::vector<std::uint8_t> by_key_;
  std::vector<std::string> key_texts_;
};

// Reads a record from an object or its array form into `record`, whose fields hold their initial values.
std::optional<ReadError> read_record(const RecordSpec& spec, void* record, const Json& value,
                                     ReadContext context);
// Reads the fields of a record from the members of an object (the tag of a tagged enumeration is not a
// field).
std::optional<ReadError> read_record_object(const RecordSpec& spec, void* record,
                                            const Json::object_t& object, ReadContext context);
// Reads the fields from array elements starting at `first` (1 after the tag of an internally tagged
// enumeration).
std::optional<ReadError> read_record_array(const RecordSpec& spec, void* record, const Json::array_t& array,
                                           std::size_t first, ReadContext context);
void write_record_members(const RecordSpec& spec, const void* record, Json::object_t& out);
Json write_record(const RecordSpec& spec, const void* record);
// Appends the compact text of a record, members in ascending byte order of their names: the same text as
// writing the record's JSON value, without building it.
void write_record_text(const RecordSpec& spec, const void* record, std::string& out);

// Reads a record from checked text, as `read_record` reads its value: true with the same record, or false
// where `read_record` might fail (the caller then reads the value for its exact error).
bool read_record_text(const RecordSpec& spec, void* record, JsonReader& reader, ReadContext context);

// Reads a codec's value with its value reader from the value's JSON.
template <class Codec>
bool read_value_json(JsonReader& reader, ReadContext context, std::optional<typename Codec::Value>& out) {
  auto text = reader.skip_value(1);
  if (!text) return false;
  auto json = parse_json(text->text());
  if (!json) return false;
  auto value = Codec::read(json.value(), context);
  if (!value) return false;
  out.emplace(std::move(value).value());
  return true;
}

// Reads a codec's value from checked text into `out`: the codec's own text reader, or its value reader on
// the value's JSON. False where the value reader might fail.
template <class Codec>
bool read_value_text(JsonReader& reader, ReadContext context, typename Codec::Value& out) {
  if constexpr (requires { Codec::read_text(reader, context, out); }) {
    return Codec::read_text(reader, context, out);
  } else {
    std::optional<typename Codec::Value> value;
    if (!read_value_json<Codec>(reader, context, value)) return false;
    out = std::move(*value);
    return true;
  }
}

// Appends the compact text of a codec's value: its own text writer, or the text of its JSON value.
template <class Codec>
void write_value_text(const typename Codec::Value& value, std::string& out) {
  if constexpr (requires { Codec::write_text(value, out); })
    Codec::write_text(value, out);
  else
    write_json(Codec::write(value), out);
}

// Enumerations without content: the names in declaration order.
std::optional<ReadError> read_enum_index(std::span<const std::string_view> names, const Json& value,
                                         ReadContext context, std::size_t& index);
// The name form only; false for anything else.
bool read_enum_index_text(std::span<const std::string_view> names, JsonReader& reader, std::size_t& index);

// Codecs of the record readers: `Value` is the type held; `read` and `write` convert it.
template <class T>
concept HasRecordSpec = requires {
  record_spec(std::type_identity<T>{});
};
template <class T>
concept HasEnumNames = requires {
  enum_names(std::type_identity<T>{});
};

template <class R>
struct RecordCodec {
  using Value = R;
  static ReadResult<R> read(const Json& value, ReadContext context) {
    R record{};
    if (auto error = read_record(record_spec(std::type_identity<R>{}), &record, value, context))
      return util::Err(std::move(*error));
    return record;
  }
  static Json write(const R& record) { return write_record(record_spec(std::type_identity<R>{}), &record); }
  static bool read_text(JsonReader& reader, ReadContext context, R& out) {
    return read_record_text(record_spec(std::type_identity<R>{}), &out, reader, context);
  }
  static void write_text(const R& record, std::string& out) {
    write_record_text(record_spec(std::type_identity<R>{}), &record, out);
  }
};

template <class E>
struct EnumCodec {
  using Value = E;
  static ReadResult<E> read(const Json& value, ReadContext context) {
    std::size_t index = 0;
    if (auto error = read_enum_index(enum_names(std::type_identity<E>{}), value, context, index))
      return util::Err(std::move(*error));
    return static_cast<E>(index);
  }
  static bool read_text(JsonReader& reader, ReadContext, E& out) {
    std::size_t index = 0;
    if (!read_enum_index_text(enum_names(std::type_identity<E>{}), reader, index)) return false;
    out = static_cast<E>(index);
    return true;
  }
  static Json write(E value) {
    return Json(enum_names(std::type_identity<E>{})[static_cast<std::size_t>(value)]);
  }
  static void write_text(E value, std::string& out) {
    write_json_string(enum_names(std::type_identity<E>{})[static_cast<std::size_t>(value)], out);
  }
};

// The codec of a type: a record, an enumeration, or a type that names its own `Codec`.
template <class T>
struct CodecFor {
  using type = typename T::Codec;
};
template <HasRecordSpec T>
struct CodecFor<T> {
  using type = RecordCodec<T>;
};
template <HasEnumNames T>
struct CodecFor<T> {
  using type = EnumCodec<T>;
};
template <class T>
using CodecOf = typename CodecFor<T>::type;

// Reads a record or enumeration from a parsed JSON value (request parameters and results).
template <class T>
ReadResult<T> from_json(const Json& value) {
  return CodecOf<T>::read(value, ReadContext{});
}
// Reads a record or enumeration as a buffered event payload.
template <class T>
ReadResult<T> from_buffered(const Json& value) {
  return CodecOf<T>::read(value, ReadContext{true});
}
template <class T>
Json to_json(const T& value) {
  return CodecOf<T>::write(value);
}
// Reads a record or enumeration from checked text (request parameters and results kept as text): the same
// record or error as `from_json` of the text's value, without making that value where the text reads.
template <class T>
ReadResult<T> from_text(const JsonText& text) {
  JsonReader reader(text.text());
  T value{};
  if (read_value_text<CodecOf<T>>(reader, ReadContext{}, value) && reader.at_end()) return value;
  auto json = parse_json(text.text());
  if (!json) return util::Err(read_error::custom(json.error().render()));
  return from_json<T>(json.value());
}
// The compact text of a record or enumeration, as the text of `to_json` would be.
template <class T>
std::string to_text(const T& value) {
  std::string out;
  write_value_text<CodecOf<T>>(value, out);
  return out;
}

// Field constructors. `Member` is a pointer to the member; `Codec` reads and writes one value of it.
namespace field_detail {

template <class>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Record = C;
  using Type = T;
};

template <class Codec, auto Member>
std::optional<ReadError> read_plain(void* record, const Json& value, ReadContext context) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  auto result = Codec::read(value, context);
  if (!result) return std::move(result).error();
  static_cast<Record*>(record)->*Member = std::move(result).value();
  return std::nullopt;
}

template <class Codec, auto Member>
std::optional<ReadError> read_optional(void* record, const Json& value, ReadContext context) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  if (value.is_null()) {
    (static_cast<Record*>(record)->*Member).reset();
    return std::nullopt;
  }
  auto result = Codec::read(value, context);
  if (!result) return std::move(result).error();
  static_cast<Record*>(record)->*Member = std::move(result).value();
  return std::nullopt;
}

template <class Codec, auto Member>
bool read_text_plain(void* record, JsonReader& reader, ReadContext context) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  return read_value_text<Codec>(reader, context, static_cast<Record*>(record)->*Member);
}

template <class Codec, auto Member>
bool read_text_optional(void* record, JsonReader& reader, ReadContext context) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  auto& member = static_cast<Record*>(record)->*Member;
  if (reader.take("null")) {
    member.reset();
    return true;
  }
  if constexpr (std::is_default_constructible_v<typename Codec::Value>) {
    if (!member) member.emplace();
    return read_value_text<Codec>(reader, context, *member);
  } else {
    return read_value_json<Codec>(reader, context, member);
  }
}

template <auto Member>
void reset(void* record) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  using Type = typename MemberOf<decltype(Member)>::Type;
  static_cast<Record*>(record)->*Member = Type{};
}

template <class Codec, auto Member>
void write_plain(const void* record, std::string_view key, Json::object_t& out) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  out.insert_or_assign(std::string(key), Codec::write(static_cast<const Record*>(record)->*Member));
}

template <class Codec, auto Member>
void write_optional(const void* record, std::string_view key, Json::object_t& out) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  const auto& member = static_cast<const Record*>(record)->*Member;
  if (member) out.insert_or_assign(std::string(key), Codec::write(*member));
}

template <class Codec, auto Member>
void write_nullable(const void* record, std::string_view key, Json::object_t& out) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  const auto& member = static_cast<const Record*>(record)->*Member;
  out.insert_or_assign(std::string(key), member ? Codec::write(*member) : Json());
}

template <class Codec, auto Member>
void write_text_plain(const void* record, std::string& out) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  write_value_text<Codec>(static_cast<const Record*>(record)->*Member, out);
}

template <class Codec, auto Member>
void write_text_optional(const void* record, std::string& out) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  const auto& member = static_cast<const Record*>(record)->*Member;
  if (member)
    write_value_text<Codec>(*member, out);
  else
    out += "null";
}

template <auto Member>
bool has_value(const void* record) {
  using Record = typename MemberOf<decltype(Member)>::Record;
  return static_cast<bool>(static_cast<const Record*>(record)->*Member);
}

// A field read and written as its value, required or defaulted.
template <class Codec, auto Member>
FieldSpec plain(std::string_view key, Presence presence) {
  return {key,
          presence,
          &read_plain<Codec, Member>,
          &reset<Member>,
          &write_plain<Codec, Member>,
          &read_text_plain<Codec, Member>,
          nullptr,
          &write_text_plain<Codec, Member>};
}
}  // namespace field_detail

template <class Codec, auto Member>
FieldSpec required(std::string_view key) {
  return field_detail::plain<Codec, Member>(key, Presence::Required);
}
template <class Codec, auto Member>
FieldSpec defaulted(std::string_view key) {
  return field_detail::plain<Codec, Member>(key, Presence::Default);
}
template <class Codec, auto Member>
FieldSpec optional(std::string_view key) {
  using namespace field_detail;
  return {key,
          Presence::Optional,
          &read_optional<Codec, Member>,
          &reset<Member>,
          &write_optional<Codec, Member>,
          &read_text_optional<Codec, Member>,
          &has_value<Member>,
          &write_text_optional<Codec, Member>};
}
template <class Codec, auto Member>
FieldSpec nullable(std::string_view key) {
  using namespace field_detail;
  return {key,
          Presence::Nullable,
          &read_optional<Codec, Member>,
          &reset<Member>,
          &write_nullable<Codec, Member>,
          &read_text_optional<Codec, Member>,
          nullptr,
          &write_text_optional<Codec, Member>};
}

}  // namespace v1

// Defines the field table of a record: `V1_RECORD(LogicalTime, required<DecimalU64,
// &LogicalTime::physical>(...), ...)`.
#define V1_RECORD(Type, ...)                                      \
  const ::v1::RecordSpec& record_spec(std::type_identity<Type>) { \
    static const ::v1::FieldSpec fields[] = {__VA_ARGS__};        \
    static const ::v1::RecordSpec spec(#Type, fields);            \
    return spec;                                                  \
  }

// Declares an enumeration without content and its names in declaration order.
#define V1_ENUM_NAMES(Type, ...)                                                  \
  inline std::span<const std::string_view> enum_names(std::type_identity<Type>) { \
    static constexpr std::string_view names[] = {__VA_ARGS__};                    \
    return names;                                                                 \
  }
