// The small values that many records embed: times, signal and request references, enumerations, `Value` and
// `ThreadLimit`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "v1/codecs.h"

namespace v1 {

// A point of simulation time: femtoseconds and the delta cycle within them.
struct LogicalTime {
  std::uint64_t physical = 0;
  std::uint64_t delta = 0;
  friend bool operator==(const LogicalTime&, const LogicalTime&) = default;
  friend auto operator<=>(const LogicalTime&, const LogicalTime&) = default;
};
const RecordSpec& record_spec(std::type_identity<LogicalTime>);

// A recorded signal, or one scalar element of it.
struct SignalRef {
  std::uint32_t signal_id = 1;
  std::optional<std::uint32_t> element;
  friend bool operator==(const SignalRef&, const SignalRef&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalRef>);

// One request of one client connection.
struct RequestRef {
  std::uint64_t client_id = 1;
  std::uint32_t id = 0;
  friend bool operator==(const RequestRef&, const RequestRef&) = default;
};
const RecordSpec& record_spec(std::type_identity<RequestRef>);

enum class RunState : std::uint8_t { Paused, Running, Stopped };
V1_ENUM_NAMES(RunState, "paused", "running", "stopped")
enum class Severity : std::uint8_t { Note, Warning, Error, Failure };
V1_ENUM_NAMES(Severity, "note", "warning", "error", "failure")
enum class SearchDirection : std::uint8_t { Forward, Backward };
V1_ENUM_NAMES(SearchDirection, "forward", "backward")
enum class Granularity : std::uint8_t { Physical, Delta };
V1_ENUM_NAMES(Granularity, "physical", "delta")
enum class Wait : std::uint8_t { Available };
V1_ENUM_NAMES(Wait, "available")
enum class ChildKind : std::uint8_t { Scopes, Signals };
V1_ENUM_NAMES(ChildKind, "scopes", "signals")
enum class SearchKind : std::uint8_t { Scopes, Signals, All };
V1_ENUM_NAMES(SearchKind, "scopes", "signals", "all")
enum class TestOutcome : std::uint8_t { Passed, Failed, Cancelled };
V1_ENUM_NAMES(TestOutcome, "passed", "failed", "cancelled")
enum class DiagnosticSource : std::uint8_t { Config, Project, Compile, Simulation };
V1_ENUM_NAMES(DiagnosticSource, "config", "project", "compile", "simulation")
enum class DiagnosticSeverity : std::uint8_t { Error, Warning, Note };
V1_ENUM_NAMES(DiagnosticSeverity, "error", "warning", "note")
enum class RunOutcome : std::uint8_t { Exited, Cancelled, Failed };
V1_ENUM_NAMES(RunOutcome, "exited", "cancelled", "failed")
enum class RangeDirection : std::uint8_t { To, Downto };
V1_ENUM_NAMES(RangeDirection, "to", "downto")
enum class Contract : std::uint8_t { Invisible, Batch };
V1_ENUM_NAMES(Contract, "invisible", "batch")
enum class UnresolvedReason : std::uint8_t { NoMatch, InvalidSyntax, IndexOutOfRange };
V1_ENUM_NAMES(UnresolvedReason, "noMatch", "invalidSyntax", "indexOutOfRange")
enum class RejectionReason : std::uint8_t { UnknownSignal, UnsupportedSignal, NotTracked };
V1_ENUM_NAMES(RejectionReason, "unknownSignal", "unsupportedSignal", "notTracked")

// One scalar leaf of a value, untagged on the wire: a string is `Text`, an integer from 0 to 4294967295 is
// `Index`, any other number is `Real`.
struct Value {
  enum class Kind : std::uint8_t { Index, Text, Real };
  Kind kind = Kind::Index;
  std::uint32_t index = 0;
  std::string text;
  double real = 0;

  static Value of_index(std::uint32_t index) { return Value{Kind::Index, index, {}, 0}; }
  static Value of_text(std::string text) { return Value{Kind::Text, 0, std::move(text), 0}; }
  static Value of_real(double real) { return Value{Kind::Real, 0, {}, real}; }
  friend bool operator==(const Value&, const Value&) = default;

  struct Codec {
    using Value = v1::Value;
    static ReadResult<v1::Value> read(const Json& value, ReadContext);
    static Json write(const v1::Value& value);
    static void write_text(const v1::Value& value, std::string& out);
  };
};

// The thread limit of `tests.simulate`: "cores", "smt" or a count from 1 to 4294967295.
struct ThreadLimit {
  enum class Kind : std::uint8_t { Cores, Smt, Count };
  Kind kind = Kind::Cores;
  std::uint32_t count = 0;
  friend bool operator==(const ThreadLimit&, const ThreadLimit&) = default;

  struct Codec {
    using Value = ThreadLimit;
    static ReadResult<ThreadLimit> read(const Json& value, ReadContext);
    static Json write(const ThreadLimit& value);
  };
};

}  // namespace v1
