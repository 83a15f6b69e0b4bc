// The envelope of the hub protocol: requests, responses and events as JSON text messages, and the serving
// side's handling of text messages it cannot take as requests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "util/result.h"
#include "v1/json.h"
#include "v1/json_text.h"
#include "v1/protocol_error.h"
#include "v1/record.h"
#include "v1/topic.h"

namespace v1 {

// The parameters, result and event data are JSON values (`Json`) or their checked text (`JsonText`), which
// is read straight into records.
template <class Payload>
struct BasicRequest {
  std::uint32_t id = 0;
  std::string op;
  std::optional<Payload> params;
  std::optional<std::string> supersede;
  friend bool operator==(const BasicRequest&, const BasicRequest&) = default;
};

template <class Payload>
struct BasicResponse {
  std::uint32_t id = 0;
  // The result (index 0) or the error (index 1).
  std::variant<Payload, ProtocolError> outcome;
  friend bool operator==(const BasicResponse&, const BasicResponse&) = default;
};

template <class Payload>
struct BasicEvent {
  Topic topic = Topic::runs();
  std::string event;
  std::optional<Payload> data;
  friend bool operator==(const BasicEvent&, const BasicEvent&) = default;
};

using Request = BasicRequest<Json>;
using Response = BasicResponse<Json>;
using Event = BasicEvent<Json>;
using TextRequest = BasicRequest<JsonText>;
using TextResponse = BasicResponse<JsonText>;
using TextEvent = BasicEvent<JsonText>;

// A message whose payload is kept as text, pointing into the text it was read from.
struct TextMessage {
  std::variant<TextRequest, TextResponse, TextEvent> kind;

  // Reads one message as `Message::decode` does, with the same errors.
  static util::Result<TextMessage, JsonTextError> decode(std::string_view text);
};

struct Message {
  std::variant<Request, Response, Event> kind;
  friend bool operator==(const Message&, const Message&) = default;

  // Compact JSON, the envelope's members in their fixed order (`type` first), absent optional members left
  // out.
  std::string encode() const;
  // Reads one message; the error's text ends with " at line L column C".
  static util::Result<Message, JsonTextError> decode(std::string_view text);
};

// The text of a response whose result is a record, written straight from the record: the same text as
// encoding a `Response` holding the record's JSON value.
template <class T>
std::string encode_result(std::uint32_t id, const T& record) {
  std::string out = "{\"type\":\"response\",\"id\":" + std::to_string(id) + ",\"result\":";
  write_value_text<CodecOf<T>>(record, out);
  out += '}';
  return out;
}

// The text of a request whose parameters are a record, written straight from the record.
template <class T>
std::string encode_request(std::uint32_t id, std::string_view op, const T& params) {
  std::string out = "{\"type\":\"request\",\"id\":" + std::to_string(id) + ",\"op\":";
  write_json_string(op, out);
  out += ",\"params\":";
  write_value_text<CodecOf<T>>(params, out);
  out += '}';
  return out;
}

// The close code and reason with which the serving side ends a connection whose message it cannot answer.
inline constexpr std::uint16_t CLOSE_MALFORMED = 1008;
inline constexpr std::string_view CLOSE_MALFORMED_REASON = "malformed message without an id";
inline constexpr std::uint16_t CLOSE_BINARY = 1003;
inline constexpr std::string_view CLOSE_BINARY_REASON = "binary frames aren't supported";

// The id of a text message that is one JSON value: an object with exactly one `id` member holding a u32
// number, or an array whose first element is a u32 number.
std::optional<std::uint32_t> recover_id(std::string_view text);

// A text message that the serving side refuses: answered with `error` when it has an id, else the connection
// is closed with CLOSE_MALFORMED.
struct Refusal {
  std::optional<std::uint32_t> id;
  ProtocolError error;
};

// Takes a client's text message as a request, or says how to refuse it (budget, malformed text, not a
// request).
util::Result<Request, Refusal> accept_client_message(std::string_view text);
// The same, the parameters kept as text.
util::Result<TextRequest, Refusal> accept_client_text(std::string_view text);

}  // namespace v1
