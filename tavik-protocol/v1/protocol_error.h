// The error object of a response: one of 18 codes, a message for people and optional data for programs. Every
// message text of the hub's protocol errors is made here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "util/result.h"
#include "v1/json.h"
#include "v1/read_error.h"

namespace v1 {

class Topic;

enum class ErrorCode : std::uint8_t {
  HelloRequired,
  IncompatibleProtocol,
  InvalidRequest,
  UnknownOperation,
  InvalidParams,
  MessageTooLarge,
  Superseded,
  UnknownSimulation,
  WorkspaceNotOpen,
  UnknownNode,
  UnknownType,
  UnknownSignal,
  InvalidCursor,
  NotTracked,
  UnsupportedSignal,
  UnknownSession,
  SimulatorUnavailable,
  Internal,
};

// The JSON names of the codes, in the order of the enumeration.
std::span<const std::string_view> error_code_names();
std::string_view error_code_name(ErrorCode code);

// Limits of the request parameters that the hub checks.
inline constexpr std::uint64_t MAX_SIGNALS = 10000;
inline constexpr std::uint64_t MAX_LIMIT = 10000;
inline constexpr std::uint64_t MAX_PATHS = 1000;
inline constexpr std::uint64_t MAX_IDS = 1000;
inline constexpr std::uint64_t MAX_VIEW_SESSIONS = 64;
inline constexpr std::uint64_t MAX_TILES = 4096;
inline constexpr std::uint64_t MAX_DELTA_TIMES = 1024;
inline constexpr std::uint64_t MESSAGE_BUDGET = 1048576;

struct ProtocolError {
  ErrorCode code = ErrorCode::Internal;
  std::string message;
  std::optional<Json> data;

  friend bool operator==(const ProtocolError&, const ProtocolError&) = default;

  static ProtocolError make(ErrorCode code, std::string message) {
    return {code, std::move(message), std::nullopt};
  }
  // The same error with `data` replaced.
  ProtocolError with_data(Json value) &&;

  // The object {"code", "message"[, "data"]} in that order; `data` keeps its members sorted by name.
  void write(std::string& out) const;
  // Reads the object (or its three-element array form) from a parsed value; a value read straight from text
  // has had its repeated keys refused by the envelope reader already.
  static util::Result<ProtocolError, ReadError> from_json(const Json& value);

  // The messages of the hub, one builder per row of the protocol's error table.
  static ProtocolError hello_required(std::string_view op);
  static ProtocolError incompatible_protocol(std::uint32_t protocol);
  static ProtocolError malformed_request(std::string_view reading_error);
  static ProtocolError not_a_request();
  static ProtocolError request_pending(std::uint32_t id);
  static ProtocolError hello_answered();
  static ProtocolError unknown_operation(std::string_view op);
  static ProtocolError invalid_params(std::string_view op, std::string_view reading_error);
  static ProtocolError value_does_not_fit(std::string_view value_debug, std::uint64_t target);
  // "the request has <n> <what>, more than <max>" for times, signals and tiles of the view operations.
  static ProtocolError too_many(std::uint64_t n, std::string_view what, std::uint64_t max);
  static ProtocolError too_many_view_sessions();
  static ProtocolError invalid_tile(std::uint64_t index, std::string_view reason);
  static ProtocolError too_many_paths(std::uint64_t n);
  // `member` is "nodeIds" or "typeIds".
  static ProtocolError too_many_ids(std::string_view member, std::uint64_t n);
  static ProtocolError node_is_signal(std::uint32_t node);
  static ProtocolError type_without_members(std::uint32_t type);
  static ProtocolError view_topics(std::span<const Topic> topics);
  static ProtocolError message_too_large(std::uint64_t bytes);
  static ProtocolError superseded(std::uint32_t new_id, std::string_view key);
  static ProtocolError unknown_simulation(std::uint64_t simulation);
  static ProtocolError no_simulation_for_topics(std::span<const Topic> topics);
  static ProtocolError workspace_not_open(std::string_view root);
  static ProtocolError unknown_node(std::uint32_t node);
  static ProtocolError unknown_type(std::uint32_t type);
  static ProtocolError unknown_signal(std::span<const std::uint64_t> positions);
  static ProtocolError not_tracked(std::span<const std::uint64_t> positions);
  static ProtocolError unsupported_signal(std::span<const std::uint64_t> positions);
  static ProtocolError cursor_of_other_request(std::string_view cursor);
  static ProtocolError cursor_of_other_search(std::string_view cursor);
  static ProtocolError unknown_session(std::uint32_t session);
  static ProtocolError simulator_unavailable(std::string message);
  static ProtocolError not_serializable(std::string_view op);
  static ProtocolError simulator_gone(std::uint64_t simulation);
};

// Nothing for up to 10000 signals, else the `invalidParams` error naming the count.
std::optional<ProtocolError> check_signal_count(std::uint64_t n);
// Nothing for a limit from 1 to 10000, else the `invalidParams` error naming the limit.
std::optional<ProtocolError> check_limit(std::uint64_t limit);

// A name or text between double quotes, with \" \\ \t \r \n \0 and \u{h} for other control, unprintable and
// combining characters.
std::string quoted_form(std::string_view text);

}  // namespace v1
