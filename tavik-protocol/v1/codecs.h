// The value codecs of the record fields: numbers, texts, decimal strings, lists and maps.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "v1/record.h"

namespace v1 {

// Reads an unsigned integer within [min, max]; `expected` names the type in the error.
std::optional<ReadError> read_unsigned(const Json& value, std::uint64_t min, std::uint64_t max,
                                       std::string_view expected, std::uint64_t& out);
std::optional<ReadError> read_signed(const Json& value, std::int64_t min, std::int64_t max,
                                     std::string_view expected, std::int64_t& out);

// A number token of checked text as the value reader keeps it: an unsigned or signed 64-bit integer, or a
// real for any other number.
struct NumberToken {
  enum class Kind : std::uint8_t { Unsigned, Signed, Real };
  Kind kind = Kind::Real;
  std::uint64_t unsigned_value = 0;
  std::int64_t signed_value = 0;
  double real = 0;
};
// Reads a number token; false where the value is no number.
bool read_number_token(JsonReader& reader, NumberToken& out);
// What `read_unsigned` and `read_signed` accept, from checked text.
bool read_unsigned_text(JsonReader& reader, std::uint64_t min, std::uint64_t max, std::uint64_t& out);
bool read_signed_text(JsonReader& reader, std::int64_t min, std::int64_t max, std::int64_t& out);
// Reads a string value into `out`; false where the value is no string.
bool read_string_text(JsonReader& reader, std::string& out);

template <class T, std::uint64_t Min, std::uint64_t Max, const char* Expected>
struct UnsignedCodec {
  using Value = T;
  static ReadResult<T> read(const Json& value, ReadContext) {
    std::uint64_t out = 0;
    if (auto error = read_unsigned(value, Min, Max, Expected, out)) return util::Err(std::move(*error));
    return static_cast<T>(out);
  }
  static bool read_text(JsonReader& reader, ReadContext, T& out) {
    std::uint64_t number = 0;
    if (!read_unsigned_text(reader, Min, Max, number)) return false;
    out = static_cast<T>(number);
    return true;
  }
  static Json write(T value) { return Json(static_cast<std::uint64_t>(value)); }
  static void write_text(T value, std::string& out) { append_decimal(value, out); }
};

namespace expected_text {
inline constexpr char U64[] = "u64";
inline constexpr char USIZE[] = "usize";
inline constexpr char U32[] = "u32";
inline constexpr char NONZERO_U32[] = "a nonzero u32";
inline constexpr char NONZERO_U64[] = "a nonzero u64";
inline constexpr char NONZERO_USIZE[] = "a nonzero usize";
inline constexpr char I32[] = "i32";
}  // namespace expected_text

using U64 = UnsignedCodec<std::uint64_t, 0, UINT64_MAX, expected_text::U64>;
using Usize = UnsignedCodec<std::uint64_t, 0, UINT64_MAX, expected_text::USIZE>;
using U32 = UnsignedCodec<std::uint32_t, 0, UINT32_MAX, expected_text::U32>;
using NonzeroU32 = UnsignedCodec<std::uint32_t, 1, UINT32_MAX, expected_text::NONZERO_U32>;
using NonzeroU64 = UnsignedCodec<std::uint64_t, 1, UINT64_MAX, expected_text::NONZERO_U64>;
using NonzeroUsize = UnsignedCodec<std::uint64_t, 1, UINT64_MAX, expected_text::NONZERO_USIZE>;

struct I32 {
  using Value = std::int32_t;
  static ReadResult<std::int32_t> read(const Json& value, ReadContext);
  static bool read_text(JsonReader& reader, ReadContext, std::int32_t& out) {
    std::int64_t number = 0;
    if (!read_signed_text(reader, INT32_MIN, INT32_MAX, number)) return false;
    out = static_cast<std::int32_t>(number);
    return true;
  }
  static Json write(std::int32_t value) { return Json(static_cast<std::int64_t>(value)); }
};

// Any JSON number as a double; a value that is not finite is written as null.
struct F64 {
  using Value = double;
  static ReadResult<double> read(const Json& value, ReadContext);
  static bool read_text(JsonReader& reader, ReadContext, double& out);
  static Json write(double value);
  static void write_text(double value, std::string& out) { write_json_real(value, out); }
};

struct Bool {
  using Value = bool;
  static ReadResult<bool> read(const Json& value, ReadContext);
  static bool read_text(JsonReader& reader, ReadContext, bool& out) {
    bool is_true = reader.take("true");
    if (!is_true && !reader.take("false")) return false;
    out = is_true;
    return true;
  }
  static Json write(bool value) { return Json(value); }
  static void write_text(bool value, std::string& out) { out += value ? "true" : "false"; }
};

template <const char* Expected>
struct StringCodec {
  using Value = std::string;
  static ReadResult<std::string> read(const Json& value, ReadContext) {
    if (!value.is_string()) return util::Err(read_error::invalid_type(value, Expected));
    return value.get<std::string>();
  }
  static bool read_text(JsonReader& reader, ReadContext, std::string& out) {
    return read_string_text(reader, out);
  }
  static Json write(const std::string& value) { return Json(value); }
  static void write_text(const std::string& value, std::string& out) { write_json_string(value, out); }
};

namespace expected_text {
inline constexpr char STRING[] = "a string";
inline constexpr char PATH[] = "a UTF-8 path string";
inline constexpr char STRING_U64[] = "a string-encoded u64";
}  // namespace expected_text

using String = StringCodec<expected_text::STRING>;
using Path = StringCodec<expected_text::PATH>;

// An unsigned 64-bit number as a JSON string of decimal digits.
template <const char* Expected>
struct DecimalCodec {
  using Value = std::uint64_t;
  static ReadResult<std::uint64_t> read(const Json& value, ReadContext) {
    if (!value.is_string()) return util::Err(read_error::invalid_type(value, Expected));
    std::uint64_t out = 0;
    std::string_view failure;
    if (!parse_decimal_u64(value.get_ref<const std::string&>(), out, failure))
      return util::Err(read_error::custom(std::string(failure)));
    return out;
  }
  static bool read_text(JsonReader& reader, ReadContext, std::uint64_t& out) {
    if (reader.peek() != '"') return false;
    std::string scratch;
    std::string_view failure;
    return parse_decimal_u64(reader.read_checked_string(scratch), out, failure);
  }
  static Json write(std::uint64_t value) { return Json(decimal_text(value)); }
  static void write_text(std::uint64_t value, std::string& out) {
    out += '"';
    append_decimal(value, out);
    out += '"';
  }
};

using DecimalU64 = DecimalCodec<expected_text::STRING_U64>;
// `recordedEvents`, whose reader names its expectation "a string".
using DecimalU64String = DecimalCodec<expected_text::STRING>;

// Any JSON value, kept as it is.
struct AnyJson {
  using Value = Json;
  static ReadResult<Json> read(const Json& value, ReadContext) { return value; }
  static Json write(const Json& value) { return value; }
  static void write_text(const Json& value, std::string& out) { write_json(value, out); }
};

// A JSON object whose members are kept as JSON values, in ascending byte order of their names.
struct JsonObject {
  using Value = Json::object_t;
  static ReadResult<Json::object_t> read(const Json& value, ReadContext);
  static Json write(const Json::object_t& value) { return Json(value); }
};

template <class Element>
struct List {
  using Value = std::vector<typename Element::Value>;
  static ReadResult<Value> read(const Json& value, ReadContext context) {
    if (!value.is_array()) return util::Err(read_error::invalid_type(value, "a sequence"));
    const auto& array = value.get_ref<const Json::array_t&>();
    Value out;
    out.reserve(array.size());
    for (const Json& element : array) {
      auto item = Element::read(element, context);
      if (!item) return util::Err(std::move(item).error());
      out.push_back(std::move(item).value());
    }
    return out;
  }
  static bool read_text(JsonReader& reader, ReadContext context,
                        Value& out) requires std::is_default_constructible_v<typename Element::Value> {
    if (reader.peek() != '[') return false;
    reader.advance();
    out.clear();
    if (reader.peek() == ']') {
      reader.advance();
      return true;
    }
    while (true) {
      if (!read_value_text<Element>(reader, context, out.emplace_back())) return false;
      char next = reader.peek();
      reader.advance();
      if (next == ']') return true;
      if (next != ',') return false;
    }
  }
  static Json write(const Value& values) {
    Json out = Json::array();
    auto& array = out.get_ref<Json::array_t&>();
    array.reserve(values.size());
    for (const auto& value : values) array.push_back(Element::write(value));
    return out;
  }
  static void write_text(const Value& values, std::string& out) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) out += ',';
      write_value_text<Element>(values[i], out);
    }
    out += ']';
  }
};

// A JSON object from names to values of one codec, held and written in ascending byte order of the names.
template <class Element>
struct Map {
  using Value = std::map<std::string, typename Element::Value>;
  static ReadResult<Value> read(const Json& value, ReadContext context) {
    if (!value.is_object()) return util::Err(read_error::invalid_type(value, "a map"));
    Value out;
    for (const auto& [name, member] : value.get_ref<const Json::object_t&>()) {
      auto item = Element::read(member, context);
      if (!item) return util::Err(std::move(item).error());
      out.emplace(name, std::move(item).value());
    }
    return out;
  }
  static bool read_text(JsonReader& reader, ReadContext context,
                        Value& out) requires std::is_default_constructible_v<typename Element::Value> {
    if (reader.peek() != '{') return false;
    reader.advance();
    out.clear();
    if (reader.peek() == '}') {
      reader.advance();
      return true;
    }
    std::string name;
    while (true) {
      if (!read_string_text(reader, name) || reader.peek() != ':') return false;
      reader.advance();
      typename Element::Value item{};
      if (!read_value_text<Element>(reader, context, item)) return false;
      out.insert_or_assign(name, std::move(item));
      char next = reader.peek();
      reader.advance();
      if (next == '}') return true;
      if (next != ',') return false;
    }
  }
  static Json write(const Value& values) {
    Json out = Json::object();
    auto& object = out.get_ref<Json::object_t&>();
    for (const auto& [name, value] : values) object.emplace(name, Element::write(value));
    return out;
  }
  static void write_text(const Value& values, std::string& out) {
    out += '{';
    bool first = true;
    for (const auto& [name, value] : values) {
      if (!first) out += ',';
      first = false;
      write_json_string(name, out);
      out += ':';
      write_value_text<Element>(value, out);
    }
    out += '}';
  }
};

template <class T>
struct Of {
  using Value = T;
  static ReadResult<T> read(const Json& value, ReadContext context) {
    return CodecOf<T>::read(value, context);
  }
  static bool read_text(JsonReader& reader, ReadContext context, T& out) {
    return read_value_text<CodecOf<T>>(reader, context, out);
  }
  static Json write(const T& value) { return CodecOf<T>::write(value); }
  static void write_text(const T& value, std::string& out) { write_value_text<CodecOf<T>>(value, out); }
};

}  // namespace v1
