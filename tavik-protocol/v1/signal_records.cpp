#include "v1/signal_records.h"

#include <charconv>

#include "v1/simulation_records.h"

namespace v1 {

namespace {

template <class T>
std::size_t kind_of(const void* value) {
  return static_cast<std::size_t>(static_cast<const T*>(value)->kind);
}

template <class T>
void set_kind_of(void* value, std::size_t kind) {
  static_cast<T*>(value)->kind = static_cast<typename T::Kind>(kind);
}

using Strings = List<String>;

}  // namespace

ReadResult<std::int64_t> SignedDecimal::read(const Json& json, ReadContext) {
  if (!json.is_string()) return util::Err(read_error::invalid_type(json, "a string"));
  std::string_view text = json.get_ref<const std::string&>();
  if (text.empty()) return util::Err(read_error::custom(std::string(read_error::EMPTY_INTEGER)));
  bool negative = text[0] == '-';
  if (text[0] == '+' || text[0] == '-') text.remove_prefix(1);
  if (text.empty()) return util::Err(read_error::custom(std::string(read_error::INVALID_DIGIT)));
  std::uint64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return util::Err(read_error::custom(std::string(read_error::INVALID_DIGIT)));
    std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    std::uint64_t bound = negative ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(INT64_MAX);
    if (magnitude > (bound - digit) / 10)
      return util::Err(read_error::custom(negative ? "number too small to fit in target type"
                                                   : std::string(read_error::INTEGER_TOO_LARGE)));
    magnitude = magnitude * 10 + digit;
  }
  if (negative) return static_cast<std::int64_t>(0 - magnitude);
  return static_cast<std::int64_t>(magnitude);
}

V1_RECORD(TimedValue, required<Of<LogicalTime>, &TimedValue::time>("time"),
          required<Value::Codec, &TimedValue::value>("value"))

const TaggedSpec& tagged_spec(std::type_identity<ValueRange>) {
  using T = ValueRange;
  static const TaggedVariant variants[] = {
      {"number", V1_VARIANT("ValueRange::Number", nullable<Value::Codec, &T::min>("min"),
                            nullable<Value::Codec, &T::max>("max"))},
      {"vector", V1_VARIANT("ValueRange::Vector", required<String, &T::signed_min>("signedMin"),
                            required<String, &T::signed_max>("signedMax"),
                            required<String, &T::unsigned_min>("unsignedMin"),
                            required<String, &T::unsigned_max>("unsignedMax"))},
      {"empty", &no_fields},
      {"pending", &no_fields},
      {"unsupported", &no_fields},
  };
  static const TaggedSpec spec{"ValueRange", "kind", variants, &kind_of<T>, &set_kind_of<T>};
  return spec;
}

V1_RECORD(ResolvedSignal, required<U64, &ResolvedSignal::index>("index"),
          required<U32, &ResolvedSignal::node_id>("nodeId"),
          required<U32, &ResolvedSignal::signal_id>("signalId"),
          optional<U32, &ResolvedSignal::element>("element"),
          required<U32, &ResolvedSignal::element_count>("elementCount"),
          required<U32, &ResolvedSignal::type_id>("typeId"), required<Strings, &ResolvedSignal::path>("path"))
V1_RECORD(UnresolvedSignal, required<U64, &UnresolvedSignal::index>("index"),
          required<Of<UnresolvedReason>, &UnresolvedSignal::reason>("reason"))
V1_RECORD(TypeField, required<String, &TypeField::name>("name"), required<U32, &TypeField::type_id>("typeId"),
          required<U32, &TypeField::element_offset>("elementOffset"))

const TaggedSpec& tagged_spec(std::type_identity<TypeDescription>) {
  using T = TypeDescription;
  using Direction = Of<RangeDirection>;
  static const TaggedVariant variants[] = {
      {"bit", &no_fields},
      {"logic", &no_fields},
      {"integer", V1_VARIANT("TypeDescription::Integer", required<SignedDecimal, &T::integer_min>("min"),
                             required<SignedDecimal, &T::integer_max>("max"),
                             required<Direction, &T::direction>("direction"))},
      {"real",
       V1_VARIANT("TypeDescription::Real", required<F64, &T::real_min>("min"),
                  required<F64, &T::real_max>("max"), required<Direction, &T::direction>("direction"))},
      {"enumeration",
       V1_VARIANT("TypeDescription::Enumeration", required<U64, &T::literal_count>("literalCount"),
                  required<Strings, &T::literals>("literals"))},
      {"array",
       V1_VARIANT("TypeDescription::Array", required<I32, &T::left>("left"),
                  required<I32, &T::right>("right"), required<Direction, &T::direction>("direction"),
                  required<U32, &T::length>("length"), required<U32, &T::element_count>("elementCount"),
                  required<U32, &T::element_type>("elementType"), required<Bool, &T::vector>("vector"))},
      {"record", V1_VARIANT("TypeDescription::Record", required<U64, &T::field_count>("fieldCount"),
                            required<List<Of<TypeField>>, &T::fields>("fields"),
                            required<U32, &T::element_count>("elementCount"))},
      {"unsupported", &no_fields},
  };
  static const TaggedSpec spec{"TypeDescription", "type", variants, &kind_of<T>, &set_kind_of<T>};
  return spec;
}

V1_RECORD(SearchMatch, required<U32, &SearchMatch::node_id>("nodeId"),
          required<Strings, &SearchMatch::path>("path"))
V1_RECORD(NodeStep, required<U32, &NodeStep::node_id>("nodeId"), required<U64, &NodeStep::index>("index"))
V1_RECORD(NodeLocation, required<U32, &NodeLocation::node_id>("nodeId"),
          required<U64, &NodeLocation::index>("index"),
          required<List<Of<NodeStep>>, &NodeLocation::ancestors>("ancestors"))
V1_RECORD(Preset, required<String, &Preset::name>("name"), required<String, &Preset::summary>("summary"),
          required<List<Of<Contract>>, &Preset::admits>("admits"),
          required<Bool, &Preset::interactive_default>("interactiveDefault"),
          required<Bool, &Preset::batch_default>("batchDefault"))
V1_RECORD(OptRow, required<String, &OptRow::name>("name"), required<String, &OptRow::summary>("summary"),
          required<Of<Contract>, &OptRow::contract>("contract"),
          required<Bool, &OptRow::default_on>("defaultOn"), required<Bool, &OptRow::check>("check"),
          required<Bool, &OptRow::hidden>("hidden"), required<Strings, &OptRow::requires_>("requires"))
V1_RECORD(OptGroup, required<String, &OptGroup::name>("name"),
          required<String, &OptGroup::summary>("summary"), required<Bool, &OptGroup::hidden>("hidden"),
          required<Strings, &OptGroup::rows>("rows"))
V1_RECORD(OptimizationCatalog, required<List<Of<Preset>>, &OptimizationCatalog::presets>("presets"),
          required<List<Of<OptRow>>, &OptimizationCatalog::rows>("rows"),
          required<List<Of<OptGroup>>, &OptimizationCatalog::groups>("groups"))

const TaggedSpec& tagged_spec(std::type_identity<ScopeKind>) {
  using T = ScopeKind;
  static const TaggedVariant variants[] = {
      {"designEntity", V1_VARIANT("ScopeKind::DesignEntity", required<String, &T::entity>("entity"),
                                  required<String, &T::architecture>("architecture"))},
      {"package", &no_fields},
      {"generate", &no_fields},
      {"block", &no_fields},
  };
  static const TaggedSpec spec{"ScopeKind", "type", variants, &kind_of<T>, &set_kind_of<T>};
  return spec;
}

V1_RECORD(ScopeChild, required<U32, &ScopeChild::node_id>("nodeId"),
          required<String, &ScopeChild::name>("name"), required<Of<ScopeKind>, &ScopeChild::kind>("kind"),
          required<U64, &ScopeChild::child_scope_count>("childScopeCount"),
          required<U64, &ScopeChild::signal_count>("signalCount"))
V1_RECORD(SignalChild, required<U32, &SignalChild::node_id>("nodeId"),
          required<String, &SignalChild::name>("name"), required<U32, &SignalChild::signal_id>("signalId"),
          required<U32, &SignalChild::type_id>("typeId"))
V1_RECORD(HierarchyChildrenResult, required<U64, &HierarchyChildrenResult::total>("total"),
          required<List<AnyJson>, &HierarchyChildrenResult::items>("items"),
          optional<U64, &HierarchyChildrenResult::next>("next"))
V1_RECORD(HierarchyTypesResult, required<List<Of<TypeDescription>>, &HierarchyTypesResult::types>("types"))
V1_RECORD(HierarchyTypeMembersResult, required<U64, &HierarchyTypeMembersResult::total>("total"),
          required<List<AnyJson>, &HierarchyTypeMembersResult::items>("items"),
          optional<U64, &HierarchyTypeMembersResult::next>("next"))
V1_RECORD(HierarchySearchResult, required<List<Of<SearchMatch>>, &HierarchySearchResult::items>("items"),
          optional<String, &HierarchySearchResult::cursor>("cursor"))
V1_RECORD(HierarchyLocateResult,
          required<List<Of<NodeLocation>>, &HierarchyLocateResult::locations>("locations"))
V1_RECORD(SignalsResolveResult, required<List<Of<ResolvedSignal>>, &SignalsResolveResult::items>("items"),
          required<List<Of<UnresolvedSignal>>, &SignalsResolveResult::unresolved>("unresolved"),
          optional<String, &SignalsResolveResult::cursor>("cursor"))
V1_RECORD(SignalsTrackResult, required<List<Of<SignalRef>>, &SignalsTrackResult::rejected>("rejected"))
V1_RECORD(SignalsValueAtResult,
          required<List<Nullable<Value::Codec>>, &SignalsValueAtResult::values>("values"))
V1_RECORD(SignalsValueRangeResult, required<List<Of<ValueRange>>, &SignalsValueRangeResult::ranges>("ranges"))
V1_RECORD(SignalsFindTransitionResult, nullable<Of<LogicalTime>, &SignalsFindTransitionResult::time>("time"),
          required<List<U64>, &SignalsFindTransitionResult::signals>("signals"))
V1_RECORD(FindValueMatch, required<Of<LogicalTime>, &FindValueMatch::time>("time"),
          required<U64, &FindValueMatch::target>("target"))
V1_RECORD(SignalsFindValueResult, nullable<Of<FindValueMatch>, &SignalsFindValueResult::match>("match"))
V1_RECORD(SignalsEventsInRangeResult,
          required<List<Of<TimedValue>>, &SignalsEventsInRangeResult::events>("events"),
          optional<String, &SignalsEventsInRangeResult::cursor>("cursor"))

util::Result<const TypeDescription*, ProtocolError> find_type(std::span<const TypeDescription> types,
                                                              std::uint32_t type_id) {
  if (type_id == 0 || type_id > types.size()) return util::Err(ProtocolError::unknown_type(type_id));
  return &types[type_id - 1];
}

util::Result<HierarchyTypeMembersResult, ProtocolError> type_members(std::span<const TypeDescription> types,
                                                                     std::uint32_t type_id,
                                                                     std::uint64_t offset,
                                                                     std::uint64_t limit) {
  if (auto error = check_limit(limit)) return util::Err(std::move(*error));
  auto found = find_type(types, type_id);
  if (!found) return util::Err(std::move(found).error());
  const TypeDescription& type = *found.value();
  bool enumeration = type.kind == TypeDescription::Kind::Enumeration;
  if (!enumeration && type.kind != TypeDescription::Kind::Record)
    return util::Err(ProtocolError::type_without_members(type_id));
  std::uint64_t total = enumeration ? type.literals.size() : type.fields.size();
  std::uint64_t start = std::min(offset, total);
  std::uint64_t end = offset > UINT64_MAX - limit ? total : std::min(offset + limit, total);
  HierarchyTypeMembersResult page;
  page.total = total;
  for (std::uint64_t i = start; i < end; ++i)
    page.items.push_back(enumeration ? Json(type.literals[i]) : to_json(type.fields[i]));
  page.items.resize(items_within_budget(page.items));
  if (start + page.items.size() < total) page.next = start + page.items.size();
  return page;
}

}  // namespace v1
