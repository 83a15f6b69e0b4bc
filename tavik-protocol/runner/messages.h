// The records of the runner protocol: what a runner sends its client (the hub) and the commands it takes
// back, one encoded value per binary WebSocket message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace runner_protocol {

// A simulation time: femtoseconds, then the delta cycle.
struct LogicalTime {
  std::uint64_t physical = 0;
  std::uint64_t delta = 0;
  friend bool operator==(const LogicalTime&, const LogicalTime&) = default;
  friend auto operator<=>(const LogicalTime&, const LogicalTime&) = default;
};

// One scalar element of a signal; the signal id is never 0.
struct SignalElementId {
  std::uint32_t signal = 0;
  std::uint32_t element = 0;
  friend bool operator==(const SignalElementId&, const SignalElementId&) = default;
};
// "SignalElementId(12[3])".
std::string element_text(SignalElementId id);

enum class RangeDirection : std::uint8_t { To = 0, Downto = 1 };

struct SignalType;

struct RecordField {
  std::string name;
  std::vector<SignalType> typ;  // exactly one; a vector so that the type may be incomplete here
  std::uint32_t element_offset = 0;
  friend bool operator==(const RecordField&, const RecordField&) = default;
};

namespace types {
struct Bit {
  friend bool operator==(const Bit&, const Bit&) = default;
};
struct Logic {
  friend bool operator==(const Logic&, const Logic&) = default;
};
struct Integer {
  std::int64_t min = 0;
  std::int64_t max = 0;
  RangeDirection direction = RangeDirection::To;
  friend bool operator==(const Integer&, const Integer&) = default;
};
struct Real {
  double min = 0;
  double max = 0;
  RangeDirection direction = RangeDirection::To;
  friend bool operator==(const Real&, const Real&) = default;
};
struct Enumeration {
  std::vector<std::string> names;
  friend bool operator==(const Enumeration&, const Enumeration&) = default;
};
struct Array {
  std::int32_t left = 0;
  std::int32_t right = 0;
  RangeDirection direction = RangeDirection::To;
  std::uint32_t element_count = 0;
  std::vector<SignalType> element_type;  // exactly one
  friend bool operator==(const Array&, const Array&) = default;
};
struct Record {
  std::vector<RecordField> fields;
  std::uint32_t element_count = 0;
  friend bool operator==(const Record&, const Record&) = default;
};
struct Unsupported {
  friend bool operator==(const Unsupported&, const Unsupported&) = default;
};
}  // namespace types

// A signal's type flattened into scalar elements; the variant's index is its wire index.
struct SignalType {
  std::variant<types::Bit, types::Logic, types::Integer, types::Real, types::Enumeration, types::Array,
               types::Record, types::Unsupported>
      kind;
  friend bool operator==(const SignalType&, const SignalType&) = default;
};

// The number of scalar elements of a signal of this type: `element_count` of an array or record, else 1.
std::uint32_t element_count(const SignalType& type);

struct Signal {
  std::string name;
  std::uint32_t id = 0;  // SignalInstanceId, never 0
  SignalType typ;
  friend bool operator==(const Signal&, const Signal&) = default;
};

namespace module_kinds {
struct DesignEntity {
  std::string entity;
  std::string architecture;
  friend bool operator==(const DesignEntity&, const DesignEntity&) = default;
};
struct Package {
  friend bool operator==(const Package&, const Package&) = default;
};
struct Generate {
  friend bool operator==(const Generate&, const Generate&) = default;
};
struct Block {
  friend bool operator==(const Block&, const Block&) = default;
};
}  // namespace module_kinds
using ModuleKind = std::variant<module_kinds::DesignEntity, module_kinds::Package, module_kinds::Generate,
                                module_kinds::Block>;

struct Module {
  std::optional<std::string> name;
  ModuleKind kind;
  std::vector<Module> submodules;
  std::vector<Signal> signals;
  friend bool operator==(const Module&, const Module&) = default;
};

struct DesignHierarchy {
  std::uint64_t simulation_id = 0;
  std::optional<std::string> name;
  double start_time = 0;  // seconds since the Unix epoch
  std::vector<Module> root_modules;
  friend bool operator==(const DesignHierarchy&, const DesignHierarchy&) = default;
};

struct Event {
  LogicalTime time;
  std::uint64_t value = 0;  // the scalar element's raw 64-bit value
  friend bool operator==(const Event&, const Event&) = default;
};

struct SignalEvents {
  SignalElementId element_id;
  std::vector<Event> events;
  friend bool operator==(const SignalEvents&, const SignalEvents&) = default;
};

enum class Severity : std::uint8_t { Note = 0, Warning = 1, Error = 2, Failure = 3 };

struct Report {
  LogicalTime time;
  std::string message;
  Severity severity = Severity::Note;
  std::string file;
  std::uint32_t line = 0;
  std::uint32_t column = 0;
  friend bool operator==(const Report&, const Report&) = default;
};

struct EventsUpdate {
  LogicalTime start;
  LogicalTime end;
  std::vector<SignalEvents> signals;
  std::vector<Report> reports;
  friend bool operator==(const EventsUpdate&, const EventsUpdate&) = default;
};

namespace messages {
struct SimulationStarted {
  friend bool operator==(const SimulationStarted&, const SimulationStarted&) = default;
};
struct SimulationPaused {
  friend bool operator==(const SimulationPaused&, const SimulationPaused&) = default;
};
struct SimulationResumed {
  friend bool operator==(const SimulationResumed&, const SimulationResumed&) = default;
};
struct SimulationStopped {
  friend bool operator==(const SimulationStopped&, const SimulationStopped&) = default;
};
}  // namespace messages

// Runner to client; the variant's index is its wire index.
using RunnerMessage =
    std::variant<messages::SimulationStarted, messages::SimulationPaused, messages::SimulationResumed,
                 messages::SimulationStopped, DesignHierarchy, EventsUpdate>;

namespace until {
struct UntilEnd {
  friend bool operator==(const UntilEnd&, const UntilEnd&) = default;
};
struct UntilTime {
  std::uint64_t deadline = 0;  // fs, absolute
  friend bool operator==(const UntilTime&, const UntilTime&) = default;
};
struct ForTime {
  std::uint64_t duration = 0;  // fs from the current time
  friend bool operator==(const ForTime&, const ForTime&) = default;
};
}  // namespace until
using RunUntil = std::variant<until::UntilEnd, until::UntilTime, until::ForTime>;

namespace commands {
struct RunSimulation {
  RunUntil until;
  friend bool operator==(const RunSimulation&, const RunSimulation&) = default;
};
struct PauseSimulation {
  friend bool operator==(const PauseSimulation&, const PauseSimulation&) = default;
};
struct StopSimulation {
  friend bool operator==(const StopSimulation&, const StopSimulation&) = default;
};
struct Subscribe {
  std::vector<SignalElementId> elements;
  friend bool operator==(const Subscribe&, const Subscribe&) = default;
};
struct Unsubscribe {
  std::vector<SignalElementId> elements;
  friend bool operator==(const Unsubscribe&, const Unsubscribe&) = default;
};
}  // namespace commands

// Client to runner; the variant's index is its wire index.
using RunnerCommand = std::variant<commands::RunSimulation, commands::PauseSimulation,
                                   commands::StopSimulation, commands::Subscribe, commands::Unsubscribe>;

// The debug text of a command, for logs: "RunSimulation(ForTime(300))", "Subscribe([SignalElementId(5[0])])".
std::string command_text(const RunnerCommand& command);

}  // namespace runner_protocol
