// Text forms and value semantics of lowering's vocabulary.
#include "mir/lowering_vocabulary.h"

#include "mir/text.h"

namespace mir {

namespace lowered {
Outer::Outer(std::uint32_t d, LoweredValue value)
    : depth(d), slot(std::make_unique<LoweredValue>(std::move(value))) {}
Outer::Outer(const Outer& other) : depth(other.depth), slot(std::make_unique<LoweredValue>(*other.slot)) {}
Outer& Outer::operator=(const Outer& other) {
  if (this != &other) {
    depth = other.depth;
    slot = std::make_unique<LoweredValue>(*other.slot);
  }
  return *this;
}
Outer::~Outer() = default;
bool operator==(const Outer& a, const Outer& b) { return a.depth == b.depth && *a.slot == *b.slot; }
}  // namespace lowered

PredefinedOperation PredefinedOperation::plain(Kind kind) {
  switch (kind) {
    case Kind::ArrayToString:
      return {Value(std::in_place_index<3>)};
    case Kind::ScalarToString:
      return {Value(std::in_place_index<8>)};
    case Kind::RealToStringDigits:
      return {Value(std::in_place_index<9>)};
    case Kind::TimeToStringUnit:
      return {Value(std::in_place_index<10>)};
    case Kind::RealToStringFormat:
      return {Value(std::in_place_index<11>)};
    case Kind::Relational:
    case Kind::ToScalar:
    case Kind::Unary:
    case Kind::Binary:
    case Kind::ArrayScalar:
    case Kind::ScalarArray:
    case Kind::Concat:
      break;
  }
  util::fatal("a predefined operation with a payload is made with its payload");
}

namespace {

std::string local_text(LocalIndex local) { return to_text(local); }
std::string pair_text(std::pair<LocalIndex, LocalIndex> pair) {
  return concat({"(", local_text(pair.first), ", ", local_text(pair.second), ")"});
}
template <class T, class F>
std::string optional_text(const std::optional<T>& value, F&& text) {
  return value ? concat({"Some(", text(*value), ")"}) : std::string("None");
}
template <class Tag>
std::string selector_text(const Selector<Tag>& selector) {
  if (!has_payload(selector.tag)) return std::string(enum_name(selector.tag));
  return concat({enum_name(selector.tag), "(", selector.format.to_string(), ")"});
}
std::string number(std::uint64_t n) { return std::to_string(n); }
std::string_view flag(bool b) { return b ? "true" : "false"; }

}  // namespace

std::string to_text(NodeRef node) { return concat({number(node.unit), ":", number(node.node)}); }

std::string to_text(const LoweredValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<V, lowered::Scalar>) {
          return concat({"Scalar { value: ", local_text(v.value), ", subtype: ", to_text(v.subtype), " }"});
        } else if constexpr (std::is_same_v<V, lowered::At>) {
          return concat({"At { address: ", local_text(v.address), ", subtype: ", to_text(v.subtype), " }"});
        } else if constexpr (std::is_same_v<V, lowered::DataWord>) {
          return concat({"DataWord { data: ", local_text(v.data), ", word: ", number(v.word),
                         ", subtype: ", to_text(v.subtype), " }"});
        } else if constexpr (std::is_same_v<V, lowered::Subtype>) {
          return concat({"Subtype(", to_text(v.subtype), ")"});
        } else if constexpr (std::is_same_v<V, lowered::Layout>) {
          return concat({"Layout(", to_text(v.layout), ")"});
        } else if constexpr (std::is_same_v<V, lowered::Composite>) {
          return concat({"Composite { base: ", local_text(v.base), ", layout: ", local_text(v.layout), " }"});
        } else if constexpr (std::is_same_v<V, lowered::Outer>) {
          return concat({"Outer { depth: ", number(v.depth), ", slot: ", to_text(*v.slot), " }"});
        } else if constexpr (std::is_same_v<V, lowered::SignalFormal>) {
          return concat({"SignalFormal { signal: ", local_text(v.signal),
                         ", driver: ", optional_text(v.driver, local_text), ", subtype: ", to_text(v.subtype),
                         ", mode: ", enum_name(v.mode), " }"});
        } else if constexpr (std::is_same_v<V, lowered::CompositeSignalFormal>) {
          return concat({"CompositeSignalFormal { signal: ", pair_text(v.signal),
                         ", driver: ", optional_text(v.driver, pair_text), ", value: ", to_text(v.value),
                         ", mode: ", enum_name(v.mode), " }"});
        } else if constexpr (std::is_same_v<V, lowered::File>) {
          return concat({"File(", local_text(v.local), ")"});
        } else if constexpr (std::is_same_v<V, lowered::Object>) {
          return concat({"Object(", local_text(v.local), ")"});
        } else {
          return concat({"Block(", local_text(v.local), ")"});
        }
      },
      value.value);
}

std::string to_text(const ChoiceKind& choice) {
  switch (choice.kind) {
    case ChoiceKind::Kind::Positional:
      return "Positional";
    case ChoiceKind::Kind::Index:
      return concat({"Index(", to_text(choice.node), ")"});
    case ChoiceKind::Kind::Range:
      return concat({"Range(", to_text(choice.node), ")"});
    case ChoiceKind::Kind::Field:
      return concat({"Field(", number(choice.position), ")"});
    case ChoiceKind::Kind::Others:
      return "Others";
  }
  return "Others";
}

std::string to_text(const PredefinedOperation& operation) {
  static constexpr std::string_view NAMES[] = {
      "Relational",       "ToScalar",          "Unary",  "ArrayToString",  "Binary",
      "ArrayScalar",      "ScalarArray",       "Concat", "ScalarToString", "RealToStringDigits",
      "TimeToStringUnit", "RealToStringFormat"};
  std::string_view name = NAMES[operation.value.index()];
  return std::visit(
      [&](const auto& v) -> std::string {
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return std::string(name);
        } else if constexpr (std::is_same_v<V, std::pair<bool, bool>>) {
          return concat({name, " { lhs_element: ", flag(v.first), ", rhs_element: ", flag(v.second), " }"});
        } else if constexpr (std::is_same_v<V, Predefined1cTo1c>) {
          return concat({name, "(", selector_text(v), ")"});
        } else {
          return concat({name, "(", enum_name(v), ")"});
        }
      },
      operation.value);
}

std::string to_text(SubprogramKey key) {
  return concat(
      {"SubprogramKey { body: ", to_text(key.body), ", environment: env", number(key.environment), " }"});
}

std::string to_text(ProtectedTypeKey key) {
  return concat(
      {"ProtectedTypeKey { body: ", to_text(key.body), ", environment: env", number(key.environment), " }"});
}

}  // namespace mir
