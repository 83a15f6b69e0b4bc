#include "vhdl/analyzer/interpretation.h"

namespace vhdl_analyzer {

bool operator==(const InterpretationResult& a, const InterpretationResult& b) {
  if (a.tag != b.tag) return false;
  switch (a.tag) {
    case InterpretationResult::Tag::Value:
      return a.kind == b.kind && a.convertible == b.convertible && a.entity == b.entity;
    case InterpretationResult::Tag::Type:
    case InterpretationResult::Tag::Range:
    case InterpretationResult::Tag::Subprogram:
    case InterpretationResult::Tag::Entity:
      return a.entity == b.entity;
    case InterpretationResult::Tag::Procedure:
    case InterpretationResult::Tag::Error:
      return true;
  }
  return false;
}

bool operator==(const Derivation& a, const Derivation& b) {
  using Tag = Derivation::Tag;
  if (a.tag != b.tag) return false;
  switch (a.tag) {
    case Tag::Itself:
      return true;
    case Tag::Denotes:
    case Tag::NullaryCall:
      return a.entity == b.entity;
    case Tag::Select:
      return a.prefix == b.prefix && a.entity == b.entity && a.dereference == b.dereference &&
             a.call == b.call;
    case Tag::Dereference:
    case Tag::Inner:
    case Tag::Erroneous:
      return a.prefix == b.prefix;
    case Tag::Call: {
      if (a.prefix != b.prefix || !(a.entity == b.entity) || a.formals.size() != b.formals.size())
        return false;
      for (std::size_t i = 0; i < a.formals.size(); ++i)
        if (a.formals[i] != b.formals[i]) return false;
      return true;
    }
    case Tag::Index:
    case Tag::Slice:
      return a.prefix == b.prefix && a.entity == b.entity && a.dereference == b.dereference;
    case Tag::Conversion:
      return a.prefix == b.prefix && a.entity == b.entity;
    case Tag::Subarray:
      return a.entity == b.entity && a.dimension == b.dimension;
  }
  return false;
}

bool same_expectations(std::span<const Expectation> a, std::span<const Expectation> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i])) return false;
  return true;
}

bool contains(std::span<const Interpretation> list, const Interpretation& candidate) {
  for (const Interpretation& present : list)
    if (present == candidate) return true;
  return false;
}

std::string to_string(EntityRef entity) {
  return "u" + std::to_string(entity.unit.index()) + ":n" + std::to_string(entity.node.index());
}

std::string to_string(ValueKind kind) {
  static constexpr const char* NAMES[] = {"Constant", "Signal", "Variable", "File", "Value"};
  return NAMES[static_cast<std::size_t>(kind)];
}

std::string to_string(TypeClass type_class) {
  static constexpr const char* NAMES[] = {"Integer",  "Numeric",   "Discrete",
                                          "Selector", "Composite", "AnyValue"};
  return NAMES[static_cast<std::size_t>(type_class)];
}

std::string to_string(ResolutionStatus status) {
  static constexpr const char* NAMES[] = {"Ok", "Ambiguous", "None", "Unknown"};
  return NAMES[static_cast<std::size_t>(status)];
}

namespace {

std::string boolean(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string to_string(const InterpretationResult& result) {
  using Tag = InterpretationResult::Tag;
  switch (result.tag) {
    case Tag::Value:
      return "Value { typ: " + to_string(result.entity) + ", kind: " + to_string(result.kind) +
             ", convertible: " + boolean(result.convertible) + " }";
    case Tag::Type:
      return "Type { typ: " + to_string(result.entity) + " }";
    case Tag::Range:
      return "Range { typ: " + to_string(result.entity) + " }";
    case Tag::Subprogram:
      return "Subprogram { subprogram: " + to_string(result.entity) + " }";
    case Tag::Entity:
      return "Entity { declaration: " + to_string(result.entity) + " }";
    case Tag::Procedure:
      return "Procedure";
    case Tag::Error:
      return "Error";
  }
  return "Error";
}

std::string to_string(const Derivation& how) {
  using Tag = Derivation::Tag;
  std::string prefix = std::to_string(how.prefix);
  switch (how.tag) {
    case Tag::Itself:
      return "Itself";
    case Tag::Denotes:
      return "Denotes(" + to_string(how.entity) + ")";
    case Tag::NullaryCall:
      return "NullaryCall(" + to_string(how.entity) + ")";
    case Tag::Select:
      return "Select { prefix: " + prefix + ", declaration: " + to_string(how.entity) +
             ", dereference: " + boolean(how.dereference) + ", call: " + boolean(how.call) + " }";
    case Tag::Dereference:
      return "Dereference { prefix: " + prefix + " }";
    case Tag::Call: {
      std::string formals = "[";
      for (std::size_t i = 0; i < how.formals.size(); ++i) {
        if (i != 0) formals += ", ";
        formals += std::to_string(how.formals[i]);
      }
      return "Call { prefix: " + prefix + ", subprogram: " + to_string(how.entity) + ", formals: " + formals +
             "] }";
    }
    case Tag::Index:
      return "Index { prefix: " + prefix + ", array: " + to_string(how.entity) +
             ", dereference: " + boolean(how.dereference) + " }";
    case Tag::Slice:
      return "Slice { prefix: " + prefix + ", array: " + to_string(how.entity) +
             ", dereference: " + boolean(how.dereference) + " }";
    case Tag::Conversion:
      return "Conversion { prefix: " + prefix + ", target: " + to_string(how.entity) + " }";
    case Tag::Inner:
      return "Inner(" + prefix + ")";
    case Tag::Erroneous:
      return "Erroneous { prefix: " + prefix + " }";
    case Tag::Subarray:
      return "Subarray { array: " + to_string(how.entity) + ", dimension: " + std::to_string(how.dimension) +
             " }";
  }
  return "Itself";
}

std::string to_string(const Interpretation& interpretation) {
  return "Interpretation { result: " + to_string(interpretation.result) +
         ", how: " + to_string(interpretation.how) + ", casts: " + std::to_string(interpretation.casts) +
         " }";
}

std::string to_string(const Expectation& expectation) {
  using Tag = Expectation::Tag;
  switch (expectation.tag) {
    case Tag::Any:
      return "Any";
    case Tag::Procedure:
      return "Procedure";
    case Tag::Value:
      return "Value(" + to_string(expectation.type) + ")";
    case Tag::Class:
      return "Class(" + to_string(expectation.type_class) + ")";
    case Tag::Type:
      return "Type";
    case Tag::Range:
      return expectation.type.unit.is_some() ? "Range(Some(" + to_string(expectation.type) + "))"
                                             : "Range(None)";
    case Tag::Subprogram:
      return "Subprogram";
    case Tag::Subarray:
      return "Subarray { array: " + to_string(expectation.type) +
             ", dimension: " + std::to_string(expectation.dimension) + " }";
  }
  return "Any";
}

namespace {

template <class T>
std::string list_text(std::span<const T> list) {
  std::string text = "[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i != 0) text += ", ";
    text += to_string(list[i]);
  }
  return text + "]";
}

}  // namespace

std::string to_string(std::span<const Interpretation> list) { return list_text(list); }
std::string to_string(std::span<const Expectation> list) { return list_text(list); }

}  // namespace vhdl_analyzer
