#include "v1/view_records.h"

namespace v1 {

V1_RECORD(DeltaCount, required<DecimalU64, &DeltaCount::time>("time"),
          required<DecimalU64, &DeltaCount::count>("count"))
V1_RECORD(TilesInvalidatedEvent, required<Of<SignalRef>, &TilesInvalidatedEvent::signal>("signal"),
          required<DecimalU64, &TilesInvalidatedEvent::from>("from"),
          optional<U32, &TilesInvalidatedEvent::last_seq>("lastSeq"))
V1_RECORD(DeltaCountsChangedEvent, required<List<Of<DeltaCount>>, &DeltaCountsChangedEvent::counts>("counts"))
V1_RECORD(ViewOpenResult, required<NonzeroU32, &ViewOpenResult::session_id>("sessionId"))
V1_RECORD(VisibleSignalRejection, required<U32, &VisibleSignalRejection::index>("index"),
          required<Of<RejectionReason>, &VisibleSignalRejection::reason>("reason"))
V1_RECORD(ViewSetVisibleSignalsResult,
          required<List<Of<VisibleSignalRejection>>, &ViewSetVisibleSignalsResult::rejected>("rejected"))
V1_RECORD(ViewDeltaCountsResult, required<List<Of<DeltaCount>>, &ViewDeltaCountsResult::counts>("counts"))

const EventFamilySpec& event_spec(std::type_identity<ViewEvent>) {
  using F = ViewEvent;
  static const EventVariant variants[] = {with_data<F, TilesInvalidatedEvent>("tilesInvalidated"),
                                          with_data<F, DeltaCountsChangedEvent>("deltaCountsChanged")};
  static const EventFamilySpec spec{"ViewEvent", variants, &family_kind<F>, &set_family_kind<F>};
  return spec;
}

}  // namespace v1
