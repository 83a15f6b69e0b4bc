#include "archive/codec/node_codec.h"

#include <string>
#include <type_traits>

#include "archive/codec/names_codec.h"
#include "vhdl/tokenizer/intrinsic.h"

namespace archive::codec {

using namespace vhdl_ast;

namespace {

// Encoding state of one node: the writer and the first refusal.
struct Enc {
  Writer& w;
  std::optional<EncodeError> error;

  bool take(Encoded result) {
    if (result) return true;
    error = std::move(result).error();
    return false;
  }
  bool refuse(std::string detail) {
    error = EncodeError{EncodeKind::Refused, std::move(detail)};
    return false;
  }
};

// Decoding state of one node: the reader, the arena, the visitor of its references and the first failure.
struct Dec {
  Reader& r;
  util::Arena& arena;
  ReferenceVisitor* references = nullptr;
  DecodeKind error = DecodeKind::Refused;

  bool fail(DecodeKind kind) {
    error = kind;
    return false;
  }
  template <class T, class U>
  bool take(Decoded<T> result, U& out) {
    if (!result) return fail(result.error().kind);
    out = static_cast<U>(*result);
    return true;
  }
};

// Optional small enumerations whose in-memory value 0 means absent: tag, then the value minus one.
template <class E>
bool encode_optional_choice(Enc& e, E value) {
  auto raw = static_cast<std::uint8_t>(value);
  if (raw == 0) {
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  e.w.byte(static_cast<std::uint8_t>(raw - 1));
  return true;
}
template <class E>
bool decode_optional_choice(Dec& d, E& value, std::uint32_t variants) {
  bool present = false;
  if (!d.r.get_tag(present, d.error)) return false;
  std::uint32_t index = 0;
  if (present && !d.r.get_variant(index, variants, d.error)) return false;
  value = static_cast<E>(present ? index + 1 : 0);
  return true;
}

template <class E>
bool encode_choice(Enc& e, E value) {
  e.w.byte(static_cast<std::uint8_t>(value));
  return true;
}
template <class E>
bool decode_choice(Dec& d, E& value, std::uint32_t variants) {
  std::uint32_t index = 0;
  if (!d.r.get_variant(index, variants, d.error)) return false;
  value = static_cast<E>(index);
  return true;
}

template <class Tag>
bool encode_optional_key(Enc& e, entity_map::Key<Tag> key) {
  if (!key) {
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  e.w.key(key.value);
  return true;
}
template <class Tag>
bool decode_optional_key(Dec& d, entity_map::Key<Tag>& key) {
  bool present = false;
  if (!d.r.get_tag(present, d.error)) return false;
  key.value = 0;
  return !present || d.r.get_key(key.value, d.error);
}

// --- encoders, one per field type --------------------------------------------------------------------

bool encode_field(Enc& e, NodeId id) { return encode_optional_key(e, id); }
bool encode_field(Enc& e, DiagnosticId id) { return encode_optional_key(e, id); }
bool encode_field(Enc& e, LibraryId id) {
  if (!id) {
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  return e.w.library_key(id.value) || e.refuse("no mapping for library " + id.to_string());
}
bool encode_field(Enc& e, bool b) {
  e.w.boolean(b);
  return true;
}
bool encode_field(Enc& e, std::uint8_t b) {
  e.w.byte(b);
  return true;
}
bool encode_field(Enc& e, std::uint16_t v) {
  e.w.u32(v);
  return true;
}
bool encode_field(Enc& e, std::uint32_t v) {
  e.w.u32(v);
  return true;
}
bool encode_field(Enc& e, std::string_view text) {
  if (!is_utf8(
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())))
    return e.refuse("a text that is not UTF-8");
  e.w.string(text);
  return true;
}
bool encode_field(Enc& e, Purity v) { return encode_optional_choice(e, v); }
bool encode_field(Enc& e, SignalKind v) { return encode_optional_choice(e, v); }
bool encode_field(Enc& e, ObjectClass v) { return encode_optional_choice(e, v); }
bool encode_field(Enc& e, Mode v) { return encode_optional_choice(e, v); }
bool encode_field(Enc& e, ForceMode v) { return encode_optional_choice(e, v); }
bool encode_field(Enc& e, RangeDirection v) { return encode_choice(e, v); }
bool encode_field(Enc& e, PathKind v) { return encode_choice(e, v); }
bool encode_field(Enc& e, EntityClass v) { return encode_choice(e, v); }
bool encode_field(Enc& e, names::Operator op) {
  encode_operator(e.w, op);
  return true;
}
bool encode_field(Enc& e, names::Identifier id) {
  if (id.empty() && !id.is_extended()) {
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  return e.take(encode_identifier(e.w, id));
}
bool encode_field(Enc& e, const Designator& designator) {
  if (!designator.is_some()) {
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  return e.take(encode_designator(e.w, designator));
}
bool encode_field(Enc& e, const AttributeDesignator& attribute) {
  return e.take(encode_attribute_designator(e.w, attribute));
}
bool encode_field(Enc& e, EntityRef ref) { return e.take(encode_reference(e.w, ref)); }
bool encode_field(Enc& e, AlwaysRef ref) { return encode_field(e, ref.ref); }
bool encode_field(Enc& e, Origin origin) { return encode_field(e, origin.ref); }
bool encode_field(Enc& e, const AbstractValue& value) {
  switch (value.kind) {
    case AbstractValue::Kind::Integer:
      e.w.byte(0);
      e.w.u64(value.integer);
      return true;
    case AbstractValue::Kind::Real:
      e.w.byte(1);
      e.w.f64(value.real);
      return true;
    case AbstractValue::Kind::Absent:
      e.w.byte(2);
      return true;
  }
  return e.refuse("an abstract value of no kind");
}
bool encode_field(Enc& e, const NodeList& list) {
  if (!list.present) {
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  e.w.u64(list.size);
  for (NodeId id : list) {
    if (!id) return e.refuse("a node list that holds no node");
    e.w.key(id.value);
  }
  return true;
}
bool encode_field(Enc& e, const AnalysisSlot& slot) {
  if (slot.state > 1) return e.refuse("an analysis slot in state " + std::to_string(slot.state));
  if (slot.state == 0) {
    if (slot.node) return e.refuse("an unset analysis slot that holds a node");
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  return encode_field(e, slot.node);
}
bool encode_field(Enc& e, const ResolutionSlot& slot) {
  if (slot.state > 1) return e.refuse("a resolution slot in state " + std::to_string(slot.state));
  if (slot.state == 0) {
    if (slot.ref.unit || slot.ref.node) return e.refuse("an unresolved slot that holds a reference");
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  return encode_field(e, slot.ref);
}
bool encode_field(Enc& e, const RangeMarker& marker) {
  if (marker.value == RangeMarker::NOT_COMPUTED) {
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  if (marker.value == RangeMarker::NO_VALUE) {
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  e.w.u32(marker.value);
  return true;
}
bool encode_field(Enc& e, const DelayMechanism& delay) {
  encode_delay(e.w, delay);
  return true;
}
bool encode_field(Enc& e, const ProcessSensitivity& s) {
  e.w.byte(static_cast<std::uint8_t>(s.kind));
  return encode_field(e, s.names);
}
bool encode_field(Enc& e, const NameListOrAll& s) {
  e.w.byte(static_cast<std::uint8_t>(s.kind));
  return encode_field(e, s.names);
}
bool encode_field(Enc& e, const PackageGenericMap& m) {
  e.w.byte(static_cast<std::uint8_t>(m.kind));
  return encode_field(e, m.associations);
}
bool encode_field(Enc& e, const SubprogramDefault& s) {
  e.w.byte(static_cast<std::uint8_t>(s.kind));
  return encode_field(e, s.name);
}
bool encode_field(Enc& e, const InstantiatedUnit& u) {
  e.w.byte(static_cast<std::uint8_t>(u.kind));
  return encode_field(e, u.name) && encode_field(e, u.architecture);
}
bool encode_field(Enc& e, IntrinsicByte intrinsic) {
  if (intrinsic.code == IntrinsicByte::NONE) {
    e.w.byte(0);
    return true;
  }
  if (intrinsic.code >= vhdl_tokenizer::INTRINSIC_COUNT)
    return e.refuse("the intrinsic code " + std::to_string(intrinsic.code));
  e.w.byte(1);
  e.w.byte(intrinsic.code);
  return true;
}
bool encode_field(Enc& e, const AttributeValue& v) {
  return encode_field(e, v.attribute) && encode_field(e, v.specification);
}
bool encode_field(Enc& e, const RefPair& p) { return encode_field(e, p.first) && encode_field(e, p.second); }
bool encode_field(Enc& e, const IfBranch& b) {
  return encode_field(e, b.condition) && encode_field(e, b.statements);
}
bool encode_field(Enc& e, const GenerateBranch& b) {
  return encode_field(e, b.condition) && encode_field(e, b.body) && encode_field(e, b.alternative_label);
}
bool encode_field(Enc& e, const LibraryName& n) {
  if (!encode_field(e, n.name)) return false;
  e.w.u32(n.start);
  e.w.u32(n.end);
  return encode_field(e, n.ref);
}
bool encode_field(Enc& e, const EntityClassEntry& entry) {
  encode_entity_class(e.w, entry.entity_class);
  e.w.boolean(entry.box);
  return true;
}
// An entry is its full designator (operator symbols and character literals have no identifier).
bool encode_field(Enc& e, const ScopeEntry& entry) {
  return e.take(encode_designator(e.w, entry.designator)) && encode_field(e, entry.declaration);
}
template <class T>
bool encode_field(Enc& e, const ArenaArray<T>& array) {
  if (!array.present) {
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  e.w.u64(array.size);
  for (const T& item : array)
    if (!encode_field(e, item)) return false;
  return true;
}
bool encode_field(Enc& e, const SetRefList& list) { return encode_field(e, list.refs); }
bool encode_field(Enc& e, const ScopeTableRef& scope) {
  if (!scope.table) {
    e.w.byte(0);
    return true;
  }
  e.w.byte(1);
  return encode_field(e, scope.table->entries);
}

// --- decoders, one per field type --------------------------------------------------------------------

bool decode_field(Dec& d, NodeId& id) { return decode_optional_key(d, id); }
bool decode_field(Dec& d, DiagnosticId& id) { return decode_optional_key(d, id); }
bool decode_field(Dec& d, LibraryId& id) { return decode_optional_key(d, id); }
bool decode_field(Dec& d, bool& b) { return d.r.get_boolean(b, d.error); }
bool decode_field(Dec& d, std::uint8_t& b) { return d.r.get_byte(b, d.error); }
bool decode_field(Dec& d, std::uint16_t& v) {
  auto value = d.r.u32();
  if (!value) return d.fail(value.error().kind);
  if (*value > 0xFFFF) return d.fail(DecodeKind::Refused);
  v = static_cast<std::uint16_t>(*value);
  return true;
}
bool decode_field(Dec& d, std::uint32_t& v) { return d.r.get_u32(v, d.error); }
bool decode_field(Dec& d, std::string_view& text) {
  auto read = d.r.string();
  if (!read) return d.fail(read.error().kind);
  text = d.arena.copy(*read);
  return true;
}
bool decode_field(Dec& d, Purity& v) { return decode_optional_choice(d, v, 2); }
bool decode_field(Dec& d, SignalKind& v) { return decode_optional_choice(d, v, 2); }
bool decode_field(Dec& d, ObjectClass& v) { return decode_optional_choice(d, v, 4); }
bool decode_field(Dec& d, Mode& v) { return decode_optional_choice(d, v, 5); }
bool decode_field(Dec& d, ForceMode& v) { return decode_optional_choice(d, v, 2); }
bool decode_field(Dec& d, RangeDirection& v) { return decode_choice(d, v, 2); }
bool decode_field(Dec& d, PathKind& v) { return decode_choice(d, v, 3); }
bool decode_field(Dec& d, EntityClass& v) { return d.take(decode_entity_class(d.r), v); }
bool decode_field(Dec& d, names::Operator& op) { return d.take(decode_operator(d.r), op); }
bool decode_field(Dec& d, names::Identifier& id) {
  bool present = false;
  if (!d.r.get_tag(present, d.error)) return false;
  id = names::Identifier{};
  if (!present) return true;
  return d.take(decode_identifier(d.r, d.arena), id);
}
bool decode_field(Dec& d, Designator& designator) {
  bool present = false;
  if (!d.r.get_tag(present, d.error)) return false;
  designator = Designator::none();
  if (!present) return true;
  return d.take(decode_designator(d.r, d.arena), designator);
}
bool decode_field(Dec& d, AttributeDesignator& attribute) {
  return d.take(decode_attribute_designator(d.r, d.arena), attribute);
}
bool decode_field(Dec& d, EntityRef& ref) {
  if (!get_reference(d.r, ref, d.error)) return false;
  return !d.references || !ref.unit || d.references->visit(ref) || d.fail(DecodeKind::Refused);
}
bool decode_field(Dec& d, AlwaysRef& ref) { return decode_field(d, ref.ref); }
bool decode_field(Dec& d, Origin& origin) { return decode_field(d, origin.ref); }
bool decode_field(Dec& d, AbstractValue& value) {
  std::uint32_t variant = 0;
  if (!d.r.get_variant(variant, 3, d.error)) return false;
  if (variant == 0) {
    std::uint64_t integer = 0;
    if (!d.take(d.r.u64(), integer)) return false;
    value = AbstractValue::of_integer(integer);
  } else if (variant == 1) {
    double real = 0;
    if (!d.take(d.r.f64(), real)) return false;
    value = AbstractValue::of_real(real);
  } else {
    value = AbstractValue{};
  }
  return true;
}
// A count of items that each take at least one byte: more than the bytes left cannot be read.
bool decode_count(Dec& d, std::uint32_t& count) {
  auto n = d.r.count();
  if (!n) return d.fail(n.error().kind);
  if (*n > d.r.remaining()) return d.fail(DecodeKind::EndOfInput);
  if (*n > 0xFFFFFFFFu) return d.fail(DecodeKind::Refused);
  count = static_cast<std::uint32_t>(*n);
  return true;
}
bool decode_field(Dec& d, NodeList& list) {
  bool present = false;
  if (!d.r.get_tag(present, d.error)) return false;
  if (!present) {
    list = NodeList::absent();
    return true;
  }
  std::uint32_t count = 0;
  if (!decode_count(d, count)) return false;
  NodeId* data =
      count == 0 ? nullptr : static_cast<NodeId*>(d.arena.allocate(sizeof(NodeId) * count, alignof(NodeId)));
  for (std::uint32_t i = 0; i < count; ++i)
    if (!d.r.get_key(data[i].value, d.error)) return false;
  list = NodeList{data, count, true};
  return true;
}
bool decode_field(Dec& d, AnalysisSlot& slot) {
  std::uint32_t variant = 0;
  if (!d.r.get_variant(variant, 2, d.error)) return false;
  slot = AnalysisSlot{};
  if (variant == 0) return true;
  slot.state = 1;
  return decode_field(d, slot.node);
}
bool decode_field(Dec& d, ResolutionSlot& slot) {
  std::uint32_t variant = 0;
  if (!d.r.get_variant(variant, 2, d.error)) return false;
  slot = ResolutionSlot{};
  if (variant == 0) return true;
  slot.state = 1;
  return decode_field(d, slot.ref);
}
bool decode_field(Dec& d, RangeMarker& marker) {
  std::uint32_t variant = 0;
  if (!d.r.get_variant(variant, 2, d.error)) return false;
  marker.value = RangeMarker::NOT_COMPUTED;
  if (variant == 0) return true;
  bool present = false;
  if (!d.r.get_tag(present, d.error)) return false;
  marker.value = RangeMarker::NO_VALUE;
  if (!present) return true;
  if (!d.take(d.r.u32(), marker.value)) return false;
  if (marker.value >= RangeMarker::NOT_COMPUTED) return d.fail(DecodeKind::Refused);
  return true;
}
bool decode_field(Dec& d, DelayMechanism& delay) { return d.take(decode_delay(d.r), delay); }
template <class Union>
bool decode_kind(Dec& d, Union& u) {
  return decode_choice(d, u.kind, 3);
}
bool decode_field(Dec& d, ProcessSensitivity& s) { return decode_kind(d, s) && decode_field(d, s.names); }
bool decode_field(Dec& d, NameListOrAll& s) { return decode_kind(d, s) && decode_field(d, s.names); }
bool decode_field(Dec& d, PackageGenericMap& m) {
  return decode_kind(d, m) && decode_field(d, m.associations);
}
bool decode_field(Dec& d, SubprogramDefault& s) { return decode_kind(d, s) && decode_field(d, s.name); }
bool decode_field(Dec& d, InstantiatedUnit& u) {
  return decode_kind(d, u) && decode_field(d, u.name) && decode_field(d, u.architecture);
}
bool decode_field(Dec& d, IntrinsicByte& intrinsic) {
  bool present = false;
  if (!d.r.get_tag(present, d.error)) return false;
  intrinsic.code = IntrinsicByte::NONE;
  if (!present) return true;
  return decode_choice(d, intrinsic.code, vhdl_tokenizer::INTRINSIC_COUNT);
}
bool decode_field(Dec& d, AttributeValue& v) {
  return decode_field(d, v.attribute) && decode_field(d, v.specification);
}
bool decode_field(Dec& d, RefPair& p) { return decode_field(d, p.first) && decode_field(d, p.second); }
bool decode_field(Dec& d, IfBranch& b) {
  return decode_field(d, b.condition) && decode_field(d, b.statements);
}
bool decode_field(Dec& d, GenerateBranch& b) {
  return decode_field(d, b.condition) && decode_field(d, b.body) && decode_field(d, b.alternative_label);
}
bool decode_field(Dec& d, LibraryName& n) {
  return decode_field(d, n.name) && d.take(d.r.u32(), n.start) && d.take(d.r.u32(), n.end) &&
         decode_field(d, n.ref);
}
bool decode_field(Dec& d, EntityClassEntry& entry) {
  return decode_field(d, entry.entity_class) && d.take(d.r.boolean(), entry.box);
}
bool decode_field(Dec& d, ScopeEntry& entry) {
  if (!d.take(decode_designator(d.r, d.arena), entry.designator)) return false;
  entry.name = entry.designator.kind == Designator::Kind::Identifier ? entry.designator.identifier
                                                                     : names::Identifier{};
  return decode_field(d, entry.declaration);
}
template <class T>
bool decode_field(Dec& d, ArenaArray<T>& array) {
  bool present = false;
  if (!d.r.get_tag(present, d.error)) return false;
  if (!present) {
    array = ArenaArray<T>::absent();
    return true;
  }
  std::uint32_t count = 0;
  if (!decode_count(d, count)) return false;
  T* data = count == 0 ? nullptr : static_cast<T*>(d.arena.allocate(sizeof(T) * count, alignof(T)));
  for (std::uint32_t i = 0; i < count; ++i) {
    new (data + i) T{};
    if (!decode_field(d, data[i])) return false;
  }
  array = ArenaArray<T>{data, count, true};
  return true;
}
bool decode_field(Dec& d, SetRefList& list) { return decode_field(d, list.refs); }
bool decode_field(Dec& d, ScopeTableRef& scope) {
  std::uint32_t variant = 0;
  if (!d.r.get_variant(variant, 2, d.error)) return false;
  scope.table = nullptr;
  if (variant == 0) return true;
  ScopeTable* table = d.arena.make<ScopeTable>();
  if (!decode_field(d, table->entries)) return false;
  scope.table = table;
  return true;
}

// Names and expressions end with their expression resolution: the resolution slot, then its level.
// An attribute name's other slot (the attribute it names) comes before it and has no level.
template <class P>
constexpr bool HAS_EXPRESSION_RESOLUTION = [] {
  if constexpr (requires(P p) { p.resolution; }) {
    auto kind = static_cast<std::uint32_t>(P::KIND);
    return std::is_same_v<decltype(P::resolution), ResolutionSlot> &&
           kind >= static_cast<std::uint32_t>(NodeKind::SimpleName) &&
           kind <= static_cast<std::uint32_t>(NodeKind::ImplicitCondition);
  }
  return false;
}();

constexpr std::uint32_t LEVELS = 3;

bool encode_expression_resolution(Enc& e, const ResolutionSlot& slot) {
  if (slot.level >= LEVELS) return e.refuse("a staticness level of " + std::to_string(slot.level));
  if (!encode_field(e, slot)) return false;
  e.w.byte(slot.level);
  return true;
}
bool decode_expression_resolution(Dec& d, ResolutionSlot& slot) {
  if (!decode_field(d, slot)) return false;
  std::uint32_t level = 0;
  if (!d.r.get_variant(level, LEVELS, d.error)) return false;
  slot.level = static_cast<std::uint8_t>(level);
  slot.level_recorded = true;
  return true;
}

template <class P>
bool encode_payload(Enc& e, const P& payload) {
  bool ok = true;
  payload.for_each_field([&](const auto& field) {
    if constexpr (HAS_EXPRESSION_RESOLUTION<P>)
      if (static_cast<const void*>(&field) == &payload.resolution) return;
    if (ok) ok = encode_field(e, field);
  });
  if constexpr (HAS_EXPRESSION_RESOLUTION<P>) ok = ok && encode_expression_resolution(e, payload.resolution);
  return ok;
}

template <class P>
bool decode_payload(Dec& d, P& payload) {
  bool ok = true;
  payload.for_each_field([&](auto& field) {
    if constexpr (HAS_EXPRESSION_RESOLUTION<P>)
      if (static_cast<void*>(&field) == &payload.resolution) return;
    if (ok) ok = decode_field(d, field);
  });
  if constexpr (HAS_EXPRESSION_RESOLUTION<P>) ok = ok && decode_expression_resolution(d, payload.resolution);
  return ok;
}

}  // namespace

bool get_reference(Reader& r, EntityRef& ref, DecodeKind& error) {
  std::uint32_t variant = 0;
  if (!r.get_variant(variant, 3, error)) return false;
  ref = EntityRef{};
  if (variant == 0) return true;
  if (!r.get_key(ref.unit.value, error)) return false;
  return variant == 2 || r.get_key(ref.node.value, error);
}

Encoded encode_reference(Writer& w, EntityRef ref) {
  if (!ref.unit) {
    if (ref.node) return refuse("a reference to node " + ref.node.to_string() + " of no unit");
    w.byte(0);
  } else if (!ref.node) {
    w.byte(2);
    if (!w.unit_key(ref.unit.value)) return unmapped_unit(ref.unit.value);
  } else {
    w.byte(1);
    if (!w.unit_key(ref.unit.value)) return unmapped_unit(ref.unit.value);
    w.key(ref.node.value);
  }
  return util::Unit{};
}

Decoded<EntityRef> decode_reference(Reader& r) {
  EntityRef ref;
  DecodeKind error;
  if (!get_reference(r, ref, error)) return fail(error);
  return ref;
}

Encoded encode_unit_node(Writer& w, EntityRef ref) {
  if (!ref.unit || !ref.node) return refuse("a reference without a unit or a node");
  if (!w.unit_key(ref.unit.value)) return unmapped_unit(ref.unit.value);
  w.key(ref.node.value);
  return util::Unit{};
}

Decoded<EntityRef> decode_unit_node(Reader& r) {
  EntityRef ref;
  DecodeKind error;
  if (!r.get_key(ref.unit.value, error) || !r.get_key(ref.node.value, error)) return fail(error);
  return ref;
}

Encoded encode_node(Writer& w, const Node& node) {
  w.u32(static_cast<std::uint32_t>(node.kind()));
  Enc e{w, std::nullopt};
  bool ok = node.visit([&](const auto& payload) { return encode_payload(e, payload); });
  if (!ok) return util::Err{std::move(*e.error)};
  return util::Unit{};
}

bool decode_node_into(Reader& r, util::Arena& arena, Node& node, DecodeKind& error,
                      ReferenceVisitor* references) {
  Dec d{r, arena, references};
  std::uint32_t kind = 0;
  if (!r.get_variant(kind, static_cast<std::uint32_t>(NODE_KIND_COUNT), error)) return false;
  switch (static_cast<NodeKind>(kind)) {
#define X(number, Name, storage, clause)       \
  case NodeKind::Name: {                       \
    Name payload{};                            \
    if (!decode_payload(d, payload)) {         \
      error = d.error;                         \
      return false;                            \
    }                                          \
    node = Node::from_payload(arena, payload); \
    return true;                               \
  }
    VHDL_NODE_KINDS(X)
#undef X
  }
  error = DecodeKind::Refused;
  return false;
}

Decoded<Node> decode_node(Reader& r, util::Arena& arena) {
  Node node;
  DecodeKind error;
  if (!decode_node_into(r, arena, node, error)) return fail(error);
  return node;
}

}  // namespace archive::codec
