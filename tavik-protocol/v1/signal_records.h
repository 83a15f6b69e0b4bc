// Records of signals, hierarchy nodes, types, the optimisation catalogue and the results of the signal,
// hierarchy and view operations.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "util/result.h"
#include "v1/protocol_error.h"
#include "v1/tagged.h"
#include "v1/values.h"

namespace v1 {

// A value or none, written as null when none.
template <class Element>
struct Nullable {
  using Value = std::optional<typename Element::Value>;
  static ReadResult<Value> read(const Json& json, ReadContext context) {
    if (json.is_null()) return Value{};
    auto value = Element::read(json, context);
    if (!value) return util::Err(std::move(value).error());
    return Value{std::move(value).value()};
  }
  static Json write(const Value& value) { return value ? Element::write(*value) : Json(); }
  static void write_text(const Value& value, std::string& out) {
    if (value)
      write_value_text<Element>(*value, out);
    else
      out += "null";
  }
};

// A signed 64-bit integer as a decimal string that may start with "-".
struct SignedDecimal {
  using Value = std::int64_t;
  static ReadResult<std::int64_t> read(const Json& json, ReadContext);
  static Json write(std::int64_t value) { return Json(std::to_string(value)); }
};

struct TimedValue {
  LogicalTime time;
  Value value;
  friend bool operator==(const TimedValue&, const TimedValue&) = default;
};
const RecordSpec& record_spec(std::type_identity<TimedValue>);

// The range of values a signal took, tagged by `kind`.
struct ValueRange {
  enum class Kind : std::uint8_t { Number, Vector, Empty, Pending, Unsupported };
  Kind kind = Kind::Empty;
  std::optional<Value> min;
  std::optional<Value> max;
  std::string signed_min;
  std::string signed_max;
  std::string unsigned_min;
  std::string unsigned_max;
  friend bool operator==(const ValueRange&, const ValueRange&) = default;
  using Codec = TaggedCodec<ValueRange>;
};
const TaggedSpec& tagged_spec(std::type_identity<ValueRange>);

struct ResolvedSignal {
  std::uint64_t index = 0;
  std::uint32_t node_id = 0;
  std::uint32_t signal_id = 0;
  std::optional<std::uint32_t> element;
  std::uint32_t element_count = 0;
  std::uint32_t type_id = 0;
  std::vector<std::string> path;
  friend bool operator==(const ResolvedSignal&, const ResolvedSignal&) = default;
};
const RecordSpec& record_spec(std::type_identity<ResolvedSignal>);

struct UnresolvedSignal {
  std::uint64_t index = 0;
  UnresolvedReason reason = UnresolvedReason::NoMatch;
  friend bool operator==(const UnresolvedSignal&, const UnresolvedSignal&) = default;
};
const RecordSpec& record_spec(std::type_identity<UnresolvedSignal>);

struct TypeField {
  std::string name;
  std::uint32_t type_id = 0;
  std::uint32_t element_offset = 0;
  friend bool operator==(const TypeField&, const TypeField&) = default;
};
const RecordSpec& record_spec(std::type_identity<TypeField>);

// The description of one type, tagged by `type`; each kind uses its own members.
struct TypeDescription {
  enum class Kind : std::uint8_t { Bit, Logic, Integer, Real, Enumeration, Array, Record, Unsupported };
  Kind kind = Kind::Unsupported;
  std::int64_t integer_min = 0;  // integer
  std::int64_t integer_max = 0;
  double real_min = 0;  // real
  double real_max = 0;
  RangeDirection direction = RangeDirection::To;  // integer, real, array
  std::uint64_t literal_count = 0;                // enumeration
  std::vector<std::string> literals;
  std::int32_t left = 0;  // array
  std::int32_t right = 0;
  std::uint32_t length = 0;
  std::uint32_t element_count = 0;  // array, record
  std::uint32_t element_type = 0;
  bool vector = false;
  std::uint64_t field_count = 0;  // record
  std::vector<TypeField> fields;
  friend bool operator==(const TypeDescription&, const TypeDescription&) = default;
  using Codec = TaggedCodec<TypeDescription>;
};
const TaggedSpec& tagged_spec(std::type_identity<TypeDescription>);

struct SearchMatch {
  std::uint32_t node_id = 0;
  std::vector<std::string> path;
  friend bool operator==(const SearchMatch&, const SearchMatch&) = default;
};
const RecordSpec& record_spec(std::type_identity<SearchMatch>);

struct NodeStep {
  std::uint32_t node_id = 0;
  std::uint64_t index = 0;
  friend bool operator==(const NodeStep&, const NodeStep&) = default;
};
const RecordSpec& record_spec(std::type_identity<NodeStep>);

struct NodeLocation {
  std::uint32_t node_id = 0;
  std::uint64_t index = 0;
  std::vector<NodeStep> ancestors;
  friend bool operator==(const NodeLocation&, const NodeLocation&) = default;
};
const RecordSpec& record_spec(std::type_identity<NodeLocation>);

struct Preset {
  std::string name;
  std::string summary;
  std::vector<Contract> admits;
  bool interactive_default = false;
  bool batch_default = false;
  friend bool operator==(const Preset&, const Preset&) = default;
};
const RecordSpec& record_spec(std::type_identity<Preset>);

struct OptRow {
  std::string name;
  std::string summary;
  Contract contract = Contract::Invisible;
  bool default_on = false;
  bool check = false;
  bool hidden = false;
  std::vector<std::string> requires_;
  friend bool operator==(const OptRow&, const OptRow&) = default;
};
const RecordSpec& record_spec(std::type_identity<OptRow>);

struct OptGroup {
  std::string name;
  std::string summary;
  bool hidden = false;
  std::vector<std::string> rows;
  friend bool operator==(const OptGroup&, const OptGroup&) = default;
};
const RecordSpec& record_spec(std::type_identity<OptGroup>);

struct OptimizationCatalog {
  std::vector<Preset> presets;
  std::vector<OptRow> rows;
  std::vector<OptGroup> groups;
  friend bool operator==(const OptimizationCatalog&, const OptimizationCatalog&) = default;
};
const RecordSpec& record_spec(std::type_identity<OptimizationCatalog>);

struct ScopeKind {
  enum class Kind : std::uint8_t { DesignEntity, Package, Generate, Block };
  Kind kind = Kind::Block;
  std::string entity;
  std::string architecture;
  friend bool operator==(const ScopeKind&, const ScopeKind&) = default;
  using Codec = TaggedCodec<ScopeKind>;
};
const TaggedSpec& tagged_spec(std::type_identity<ScopeKind>);

struct ScopeChild {
  std::uint32_t node_id = 0;
  std::string name;
  ScopeKind kind;
  std::uint64_t child_scope_count = 0;
  std::uint64_t signal_count = 0;
  friend bool operator==(const ScopeChild&, const ScopeChild&) = default;
};
const RecordSpec& record_spec(std::type_identity<ScopeChild>);

struct SignalChild {
  std::uint32_t node_id = 0;
  std::string name;
  std::uint32_t signal_id = 0;
  std::uint32_t type_id = 0;
  friend bool operator==(const SignalChild&, const SignalChild&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalChild>);

// Results whose items depend on the request (scope or signal children, literal texts or fields) hold them as
// written JSON values.
struct HierarchyChildrenResult {
  std::uint64_t total = 0;
  std::vector<Json> items;
  std::optional<std::uint64_t> next;
  friend bool operator==(const HierarchyChildrenResult&, const HierarchyChildrenResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<HierarchyChildrenResult>);

struct HierarchyTypesResult {
  std::vector<TypeDescription> types;
  friend bool operator==(const HierarchyTypesResult&, const HierarchyTypesResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<HierarchyTypesResult>);

struct HierarchyTypeMembersResult {
  std::uint64_t total = 0;
  std::vector<Json> items;
  std::optional<std::uint64_t> next;
  friend bool operator==(const HierarchyTypeMembersResult&, const HierarchyTypeMembersResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<HierarchyTypeMembersResult>);

struct HierarchySearchResult {
  std::vector<SearchMatch> items;
  std::optional<std::string> cursor;
  friend bool operator==(const HierarchySearchResult&, const HierarchySearchResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<HierarchySearchResult>);

struct HierarchyLocateResult {
  std::vector<NodeLocation> locations;
  friend bool operator==(const HierarchyLocateResult&, const HierarchyLocateResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<HierarchyLocateResult>);

struct SignalsResolveResult {
  std::vector<ResolvedSignal> items;
  std::vector<UnresolvedSignal> unresolved;
  std::optional<std::string> cursor;
  friend bool operator==(const SignalsResolveResult&, const SignalsResolveResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsResolveResult>);

struct SignalsTrackResult {
  std::vector<SignalRef> rejected;
  friend bool operator==(const SignalsTrackResult&, const SignalsTrackResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsTrackResult>);

struct SignalsValueAtResult {
  std::vector<std::optional<Value>> values;
  friend bool operator==(const SignalsValueAtResult&, const SignalsValueAtResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsValueAtResult>);

struct SignalsValueRangeResult {
  std::vector<ValueRange> ranges;
  friend bool operator==(const SignalsValueRangeResult&, const SignalsValueRangeResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsValueRangeResult>);

struct SignalsFindTransitionResult {
  std::optional<LogicalTime> time;
  std::vector<std::uint64_t> signals;
  friend bool operator==(const SignalsFindTransitionResult&, const SignalsFindTransitionResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsFindTransitionResult>);

struct FindValueMatch {
  LogicalTime time;
  std::uint64_t target = 0;
  friend bool operator==(const FindValueMatch&, const FindValueMatch&) = default;
};
const RecordSpec& record_spec(std::type_identity<FindValueMatch>);

struct SignalsFindValueResult {
  std::optional<FindValueMatch> match;
  friend bool operator==(const SignalsFindValueResult&, const SignalsFindValueResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsFindValueResult>);

struct SignalsEventsInRangeResult {
  std::vector<TimedValue> events;
  std::optional<std::string> cursor;
  friend bool operator==(const SignalsEventsInRangeResult&, const SignalsEventsInRangeResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<SignalsEventsInRangeResult>);

// The type with a 1-based id in a simulation's type table, or the `unknownType` error.
util::Result<const TypeDescription*, ProtocolError> find_type(std::span<const TypeDescription> types,
                                                              std::uint32_t type_id);
// One page of the literals of an enumeration or the fields of a record, within the limit and the item budget.
util::Result<HierarchyTypeMembersResult, ProtocolError> type_members(std::span<const TypeDescription> types,
                                                                     std::uint32_t type_id,
                                                                     std::uint64_t offset,
                                                                     std::uint64_t limit);

}  // namespace v1
