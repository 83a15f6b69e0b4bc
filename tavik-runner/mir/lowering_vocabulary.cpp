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
  return "(" + local_text(pair.first) + ", " + local_text(pair.second) + ")";
}
template <class T, class F>
std::string optional_text(const std::optional<T>& value, F&& text) {
  return value ? "Some(" + text(*value) + ")" : std::string("None");
}
template <class Tag>
std::string selector_text(const Selector<Tag>& selector) {
  std::string text(enum_name(selector.tag));
  if (has_payload(selector.tag)) text += "(" + selector.format.to_string() + ")";
  return text;
}

}  // namespace

std::string to_text(NodeRef node) { return std::to_string(node.unit) + ":" + std::to_string(node.node); }

std::string to_text(const LoweredValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<V, lowered::Scalar>) {
          return "Scalar { value: " + local_text(v.value) + ", subtype: " + to_text(v.subtype) + " }";
        } else if constexpr (std::is_same_v<V, lowered::At>) {
          return "At { address: " + local_text(v.address) + ", subtype: " + to_text(v.subtype) + " }";
        } else if constexpr (std::is_same_v<V, lowered::DataWord>) {
          return "DataWord { data: " + local_text(v.data) + ", word: " + std::to_string(v.word) +
                 ", subtype: " + to_text(v.subtype) + " }";
        } else if constexpr (std::is_same_v<V, lowered::Subtype>) {
          return "Subtype(" + to_text(v.subtype) + ")";
        } else if constexpr (std::is_same_v<V, lowered::Layout>) {
          return "Layout(" + to_text(v.layout) + ")";
        } else if constexpr (std::is_same_v<V, lowered::Composite>) {
          return "Composite { base: " + local_text(v.base) + ", layout: " + local_text(v.layout) + " }";
        } else if constexpr (std::is_same_v<V, lowered::Outer>) {
          return "Outer { depth: " + std::to_string(v.depth) + ", slot: " + to_text(*v.slot) + " }";
        } else if constexpr (std::is_same_v<V, lowered::SignalFormal>) {
          return "SignalFormal { signal: " + local_text(v.signal) +
                 ", driver: " + optional_text(v.driver, local_text) + ", subtype: " + to_text(v.subtype) +
                 ", mode: " + std::string(enum_name(v.mode)) + " }";
        } else if constexpr (std::is_same_v<V, lowered::CompositeSignalFormal>) {
          return "CompositeSignalFormal { signal: " + pair_text(v.signal) +
                 ", driver: " + optional_text(v.driver, pair_text) + ", value: " + to_text(v.value) +
                 ", mode: " + std::string(enum_name(v.mode)) + " }";
        } else if constexpr (std::is_same_v<V, lowered::File>) {
          return "File(" + local_text(v.local) + ")";
        } else if constexpr (std::is_same_v<V, lowered::Object>) {
          return "Object(" + local_text(v.local) + ")";
        } else {
          return "Block(" + local_text(v.local) + ")";
        }
      },
      value.value);
}

std::string to_text(const ChoiceKind& choice) {
  switch (choice.kind) {
    case ChoiceKind::Kind::Positional:
      return "Positional";
    case ChoiceKind::Kind::Index:
      return "Index(" + to_text(choice.node) + ")";
    case ChoiceKind::Kind::Range:
      return "Range(" + to_text(choice.node) + ")";
    case ChoiceKind::Kind::Field:
      return "Field(" + std::to_string(choice.position) + ")";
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
  std::string name(NAMES[operation.value.index()]);
  return std::visit(
      [&](const auto& v) -> std::string {
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return name;
        } else if constexpr (std::is_same_v<V, std::pair<bool, bool>>) {
          return name + " { lhs_element: " + (v.first ? "true" : "false") +
                 ", rhs_element: " + (v.second ? "true" : "false") + " }";
        } else if constexpr (std::is_same_v<V, Predefined1cTo1c>) {
          return name + "(" + selector_text(v) + ")";
        } else {
          return name + "(" + std::string(enum_name(v)) + ")";
        }
      },
      operation.value);
}

std::string to_text(SubprogramKey key) {
  return "SubprogramKey { body: " + to_text(key.body) + ", environment: env" +
         std::to_string(key.environment) + " }";
}

std::string to_text(ProtectedTypeKey key) {
  return "ProtectedTypeKey { body: " + to_text(key.body) + ", environment: env" +
         std::to_string(key.environment) + " }";
}

}  // namespace mir
