#include "v1/protocol_error.h"

#include <cstdio>

#include "runner/simulation_id.h"
#include "util/utf8.h"
#include "v1/json_text.h"
#include "v1/record.h"
#include "v1/topic.h"

namespace v1 {

namespace {

constexpr std::string_view CODE_NAMES[] = {
    "helloRequired",   "incompatibleProtocol", "invalidRequest",    "unknownOperation", "invalidParams",
    "messageTooLarge", "superseded",           "unknownSimulation", "workspaceNotOpen", "unknownNode",
    "unknownType",     "unknownSignal",        "invalidCursor",     "notTracked",       "unsupportedSignal",
    "unknownSession",  "simulatorUnavailable", "internal"};

// Combining and invisible formatting characters, which the quoted form writes as escapes.
bool is_escaped_code_point(std::uint32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x483 && c <= 0x489) || (c >= 0x591 && c <= 0x5BD) ||
         (c >= 0x610 && c <= 0x61A) || (c >= 0x64B && c <= 0x65F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xFE20 && c <= 0xFE2F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

std::string positions_text(std::span<const std::uint64_t> positions) {
  std::string text = "[";
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(positions[i]);
  }
  return text + "]";
}

Json positions_json(std::span<const std::uint64_t> positions) {
  Json array = Json::array();
  for (std::uint64_t position : positions) array.push_back(position);
  return array;
}

Json one_member(const char* key, Json value) {
  Json object = Json::object();
  object[key] = std::move(value);
  return object;
}

std::string topics_text(std::span<const Topic> topics) {
  std::string text;
  for (std::size_t i = 0; i < topics.size(); ++i) {
    if (i > 0) text += ", ";
    text += topics[i].text();
  }
  return text;
}

Json topics_json(std::span<const Topic> topics) {
  Json array = Json::array();
  for (const Topic& topic : topics) array.push_back(topic.text());
  return array;
}

ProtocolError with(ErrorCode code, std::string message, Json data) {
  return ProtocolError{code, std::move(message), std::move(data)};
}

}  // namespace

std::span<const std::string_view> error_code_names() { return CODE_NAMES; }

std::string_view error_code_name(ErrorCode code) { return CODE_NAMES[static_cast<std::size_t>(code)]; }

std::string quoted_form(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    std::string_view before = text;
    auto code_point = util::next_code_point(text);
    if (!code_point) {  // not UTF-8: the byte as its code point
      code_point = static_cast<unsigned char>(text[0]);
      text.remove_prefix(1);
    }
    std::uint32_t c = *code_point;
    switch (c) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case 0:
        out += "\\0";
        continue;
      default:
        break;
    }
    if (is_escaped_code_point(c)) {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "\\u{%x}", c);
      out += buffer;
      continue;
    }
    out.append(before.substr(0, before.size() - text.size()));
  }
  return out + "\"";
}

ProtocolError ProtocolError::with_data(Json value) && {
  data = std::move(value);
  return std::move(*this);
}

void ProtocolError::write(std::string& out) const {
  out += "{\"code\":\"";
  out += error_code_name(code);
  out += "\",\"message\":";
  write_json_string(message, out);
  if (data) {
    out += ",\"data\":";
    write_json(*data, out);
  }
  out += '}';
}

util::Result<ProtocolError, ReadError> ProtocolError::from_json(const Json& value) {
  const Json* code = nullptr;
  const Json* message = nullptr;
  const Json* data = nullptr;
  if (value.is_object()) {
    const auto& object = value.get_ref<const Json::object_t&>();
    auto find = [&](const char* key) -> const Json* {
      auto found = object.find(key);
      return found == object.end() ? nullptr : &found->second;
    };
    code = find("code");
    message = find("message");
    data = find("data");
    if (!code) return util::Err(read_error::missing_field("code"));
    if (!message) return util::Err(read_error::missing_field("message"));
  } else if (value.is_array()) {
    const auto& array = value.get_ref<const Json::array_t&>();
    if (array.size() < 2)
      return util::Err(read_error::invalid_length(array.size(), read_error::struct_with("ProtocolError", 3)));
    if (array.size() > 3)
      return util::Err(read_error::invalid_length(array.size(), read_error::FEWER_ELEMENTS));
    code = &array[0];
    message = &array[1];
    if (array.size() == 3) data = &array[2];
  } else {
    return util::Err(read_error::invalid_type(value, "struct ProtocolError"));
  }
  std::size_t index = 0;
  if (auto error = read_enum_index(CODE_NAMES, *code, ReadContext{}, index))
    return util::Err(std::move(*error));
  if (!message->is_string()) return util::Err(read_error::invalid_type(*message, "a string"));
  ProtocolError error{static_cast<ErrorCode>(index), message->get<std::string>(), std::nullopt};
  if (data && !data->is_null()) error.data = *data;
  return error;
}

ProtocolError ProtocolError::hello_required(std::string_view op) {
  return make(ErrorCode::HelloRequired, quoted_form(op) + " came before hello");
}

ProtocolError ProtocolError::incompatible_protocol(std::uint32_t protocol) {
  Json data = Json::object();
  data["protocol"] = 1;
  data["min"] = 1;
  data["max"] = 1;
  return with(ErrorCode::IncompatibleProtocol,
              "the endpoint serves protocols 1 to 1, not " + std::to_string(protocol), std::move(data));
}

ProtocolError ProtocolError::malformed_request(std::string_view reading_error) {
  return make(ErrorCode::InvalidRequest, "malformed request: " + std::string(reading_error));
}

ProtocolError ProtocolError::not_a_request() {
  return make(ErrorCode::InvalidRequest, "a client may only send requests");
}

ProtocolError ProtocolError::request_pending(std::uint32_t id) {
  return make(ErrorCode::InvalidRequest, "request " + std::to_string(id) + " is still pending");
}

ProtocolError ProtocolError::hello_answered() {
  return make(ErrorCode::InvalidRequest, "hello was already answered");
}

ProtocolError ProtocolError::unknown_operation(std::string_view op) {
  return make(ErrorCode::UnknownOperation, "unknown operation " + quoted_form(op));
}

ProtocolError ProtocolError::invalid_params(std::string_view op, std::string_view reading_error) {
  return make(ErrorCode::InvalidParams,
              "invalid parameters for " + quoted_form(op) + ": " + std::string(reading_error));
}

ProtocolError ProtocolError::value_does_not_fit(std::string_view value_debug, std::uint64_t target) {
  Json indices = Json::array({target});
  return with(ErrorCode::InvalidParams,
              "the value " + std::string(value_debug) + " of target " + std::to_string(target) +
                  " doesn't fit its signal",
              one_member("indices", std::move(indices)));
}

ProtocolError ProtocolError::too_many(std::uint64_t n, std::string_view what, std::uint64_t max) {
  return with(
      ErrorCode::InvalidParams,
      "the request has " + std::to_string(n) + " " + std::string(what) + ", more than " + std::to_string(max),
      one_member("limit", max));
}

ProtocolError ProtocolError::too_many_view_sessions() {
  return with(ErrorCode::InvalidParams, "a connection has at most 64 view sessions",
              one_member("maxSessions", MAX_VIEW_SESSIONS));
}

ProtocolError ProtocolError::invalid_tile(std::uint64_t index, std::string_view reason) {
  return with(ErrorCode::InvalidParams,
              "tile " + std::to_string(index) + " is invalid: " + std::string(reason),
              one_member("index", index));
}

ProtocolError ProtocolError::too_many_paths(std::uint64_t n) {
  return with(ErrorCode::InvalidParams, "paths has " + std::to_string(n) + " paths, more than 1000",
              one_member("maxPaths", MAX_PATHS));
}

ProtocolError ProtocolError::too_many_ids(std::string_view member, std::uint64_t n) {
  return with(ErrorCode::InvalidParams,
              std::string(member) + " has " + std::to_string(n) + " ids, more than 1000",
              one_member("maxIds", MAX_IDS));
}

ProtocolError ProtocolError::node_is_signal(std::uint32_t node) {
  return make(ErrorCode::InvalidParams, "node " + std::to_string(node) + " is a signal, not a scope");
}

ProtocolError ProtocolError::type_without_members(std::uint32_t type) {
  return make(ErrorCode::InvalidParams,
              "type " + std::to_string(type) + " is neither an enumeration nor a record");
}

ProtocolError ProtocolError::view_topics(std::span<const Topic> topics) {
  return with(ErrorCode::InvalidParams,
              "the view topics " + topics_text(topics) +
                  " can't be subscribed to; a connection gets the events of its own sessions",
              one_member("topics", topics_json(topics)));
}

ProtocolError ProtocolError::message_too_large(std::uint64_t bytes) {
  return with(ErrorCode::MessageTooLarge,
              "the request has " + std::to_string(bytes) + " bytes, more than the budget of " +
                  std::to_string(MESSAGE_BUDGET),
              one_member("budget", MESSAGE_BUDGET));
}

ProtocolError ProtocolError::superseded(std::uint32_t new_id, std::string_view key) {
  return make(ErrorCode::Superseded, "request " + std::to_string(new_id) +
                                         " superseded this request with the key " + quoted_form(key));
}

ProtocolError ProtocolError::unknown_simulation(std::uint64_t simulation) {
  return with(ErrorCode::UnknownSimulation,
              "there is no simulation " + runner_protocol::simulation_id_text(simulation),
              one_member("simulationId", simulation));
}

ProtocolError ProtocolError::no_simulation_for_topics(std::span<const Topic> topics) {
  return with(ErrorCode::UnknownSimulation, "no simulation for the topics " + topics_text(topics),
              one_member("topics", topics_json(topics)));
}

ProtocolError ProtocolError::workspace_not_open(std::string_view root) {
  return make(ErrorCode::WorkspaceNotOpen, "the client hasn't opened the workspace " + std::string(root));
}

ProtocolError ProtocolError::unknown_node(std::uint32_t node) {
  return with(ErrorCode::UnknownNode, "there is no node " + std::to_string(node), one_member("nodeId", node));
}

ProtocolError ProtocolError::unknown_type(std::uint32_t type) {
  return with(ErrorCode::UnknownType, "there is no type " + std::to_string(type), one_member("typeId", type));
}

ProtocolError ProtocolError::unknown_signal(std::span<const std::uint64_t> positions) {
  return with(ErrorCode::UnknownSignal,
              "the simulation has no such signal or element (signals " + positions_text(positions) + ")",
              one_member("indices", positions_json(positions)));
}

ProtocolError ProtocolError::not_tracked(std::span<const std::uint64_t> positions) {
  return with(
      ErrorCode::NotTracked,
      "the signal isn't tracked; track it with signals.track (signals " + positions_text(positions) + ")",
      one_member("indices", positions_json(positions)));
}

ProtocolError ProtocolError::unsupported_signal(std::span<const std::uint64_t> positions) {
  return with(ErrorCode::UnsupportedSignal,
              "the operation doesn't support the signal; name its elements (signals " +
                  positions_text(positions) + ")",
              one_member("indices", positions_json(positions)));
}

ProtocolError ProtocolError::cursor_of_other_request(std::string_view cursor) {
  return make(ErrorCode::InvalidCursor,
              "the cursor " + quoted_form(cursor) + " doesn't belong to this request");
}

ProtocolError ProtocolError::cursor_of_other_search(std::string_view cursor) {
  return make(ErrorCode::InvalidCursor,
              "the cursor " + quoted_form(cursor) + " doesn't belong to this search");
}

ProtocolError ProtocolError::unknown_session(std::uint32_t session) {
  return with(ErrorCode::UnknownSession, "the connection has no view session " + std::to_string(session),
              one_member("sessionId", session));
}

ProtocolError ProtocolError::simulator_unavailable(std::string message) {
  return make(ErrorCode::SimulatorUnavailable, std::move(message));
}

ProtocolError ProtocolError::not_serializable(std::string_view op) {
  return make(ErrorCode::Internal, "the result of " + std::string(op) + " can't be serialized");
}

ProtocolError ProtocolError::simulator_gone(std::uint64_t simulation) {
  return make(ErrorCode::Internal,
              "the simulator of simulation " + runner_protocol::simulation_id_text(simulation) + " is gone");
}

std::optional<ProtocolError> check_signal_count(std::uint64_t n) {
  if (n <= MAX_SIGNALS) return std::nullopt;
  return with(ErrorCode::InvalidParams,
              "the request names " + std::to_string(n) + " signals, more than " + std::to_string(MAX_SIGNALS),
              one_member("maxSignals", MAX_SIGNALS));
}

std::optional<ProtocolError> check_limit(std::uint64_t limit) {
  if (limit >= 1 && limit <= MAX_LIMIT) return std::nullopt;
  return with(ErrorCode::InvalidParams,
              "the limit " + std::to_string(limit) + " isn't between 1 and " + std::to_string(MAX_LIMIT),
              one_member("maxLimit", MAX_LIMIT));
}

}  // namespace v1
