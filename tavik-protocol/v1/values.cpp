#include "v1/values.h"

namespace v1 {

V1_RECORD(LogicalTime, required<DecimalU64, &LogicalTime::physical>("physical"),
          required<DecimalU64, &LogicalTime::delta>("delta"))
V1_RECORD(SignalRef, required<NonzeroU32, &SignalRef::signal_id>("signalId"),
          optional<U32, &SignalRef::element>("element"))
V1_RECORD(RequestRef, required<NonzeroU64, &RequestRef::client_id>("clientId"),
          required<U32, &RequestRef::id>("id"))

ReadResult<Value> Value::Codec::read(const Json& value, ReadContext) {
  if (value.is_string()) return Value::of_text(value.get<std::string>());
  if (value.is_number_unsigned() || (value.is_number_integer() && value.get<std::int64_t>() >= 0)) {
    std::uint64_t number = value.get<std::uint64_t>();
    if (number <= UINT32_MAX) return Value::of_index(static_cast<std::uint32_t>(number));
  }
  if (value.is_number()) return Value::of_real(value.get<double>());
  return util::Err(read_error::custom("data did not match any variant of untagged enum Value"));
}

Json Value::Codec::write(const Value& value) {
  switch (value.kind) {
    case Kind::Index:
      return Json(static_cast<std::uint64_t>(value.index));
    case Kind::Text:
      return Json(value.text);
    case Kind::Real:
      return F64::write(value.real);
  }
  return Json();
}

void Value::Codec::write_text(const Value& value, std::string& out) {
  switch (value.kind) {
    case Kind::Index:
      out += decimal_text(value.index);
      return;
    case Kind::Text:
      write_json_string(value.text, out);
      return;
    case Kind::Real:
      write_json_real(value.real, out);
      return;
  }
}

ReadResult<ThreadLimit> ThreadLimit::Codec::read(const Json& value, ReadContext) {
  static constexpr std::string_view EXPECTED = "`cores`, `smt` or a positive number";
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == "cores") return ThreadLimit{Kind::Cores, 0};
    if (text == "smt") return ThreadLimit{Kind::Smt, 0};
    return util::Err(read_error::invalid_value(value, EXPECTED));
  }
  std::uint64_t count = 0;
  if (auto error = read_unsigned(value, 1, UINT32_MAX, EXPECTED, count)) return util::Err(std::move(*error));
  return ThreadLimit{Kind::Count, static_cast<std::uint32_t>(count)};
}

Json ThreadLimit::Codec::write(const ThreadLimit& value) {
  switch (value.kind) {
    case Kind::Cores:
      return Json("cores");
    case Kind::Smt:
      return Json("smt");
    case Kind::Count:
      return Json(static_cast<std::uint64_t>(value.count));
  }
  return Json();
}

}  // namespace v1
