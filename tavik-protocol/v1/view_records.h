// Records of waveform view sessions: the events of the topic "view:<id>" and the view results.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "v1/tagged.h"
#include "v1/values.h"

namespace v1 {

struct DeltaCount {
  std::uint64_t time = 0;
  std::uint64_t count = 0;
  friend bool operator==(const DeltaCount&, const DeltaCount&) = default;
};
const RecordSpec& record_spec(std::type_identity<DeltaCount>);

struct TilesInvalidatedEvent {
  SignalRef signal;
  std::uint64_t from = 0;
  std::optional<std::uint32_t> last_seq;
  friend bool operator==(const TilesInvalidatedEvent&, const TilesInvalidatedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<TilesInvalidatedEvent>);

struct DeltaCountsChangedEvent {
  std::vector<DeltaCount> counts;
  friend bool operator==(const DeltaCountsChangedEvent&, const DeltaCountsChangedEvent&) = default;
};
const RecordSpec& record_spec(std::type_identity<DeltaCountsChangedEvent>);

struct ViewEvent {
  enum class Kind : std::uint8_t { TilesInvalidated, DeltaCountsChanged };
  Kind kind = Kind::TilesInvalidated;
  std::variant<std::monostate, TilesInvalidatedEvent, DeltaCountsChangedEvent> data;
  friend bool operator==(const ViewEvent&, const ViewEvent&) = default;
  using Codec = EventCodec<ViewEvent>;
};
const EventFamilySpec& event_spec(std::type_identity<ViewEvent>);

struct ViewOpenResult {
  std::uint32_t session_id = 1;
  friend bool operator==(const ViewOpenResult&, const ViewOpenResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<ViewOpenResult>);

struct VisibleSignalRejection {
  std::uint32_t index = 0;
  RejectionReason reason = RejectionReason::UnknownSignal;
  friend bool operator==(const VisibleSignalRejection&, const VisibleSignalRejection&) = default;
};
const RecordSpec& record_spec(std::type_identity<VisibleSignalRejection>);

struct ViewSetVisibleSignalsResult {
  std::vector<VisibleSignalRejection> rejected;
  friend bool operator==(const ViewSetVisibleSignalsResult&, const ViewSetVisibleSignalsResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<ViewSetVisibleSignalsResult>);

struct ViewDeltaCountsResult {
  std::vector<DeltaCount> counts;
  friend bool operator==(const ViewDeltaCountsResult&, const ViewDeltaCountsResult&) = default;
};
const RecordSpec& record_spec(std::type_identity<ViewDeltaCountsResult>);

}  // namespace v1
