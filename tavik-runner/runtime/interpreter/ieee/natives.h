// What the numeric_std natives share: operands, vector and scalar results, and the sink of the package's
// assertion reports.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/interpreter/ieee/elements.h"

namespace runtime::interpreter::ieee {

enum class ReportKind : std::uint8_t { Assertion = 0, Report = 1 };
enum class Severity : std::uint8_t { Note = 0, Warning = 1, Error = 2, Failure = 3 };

// Receives the package's reports at the call's site; answers whether the run must stop.
class WarningSink {
 public:
  using Function = bool (*)(void* context, ReportKind kind, Severity severity, std::string_view text);
  WarningSink(void* context, Function function) : context_(context), function_(function) {}

  [[nodiscard]] bool report(ReportKind kind, Severity severity, std::string_view text) const {
    return function_(context_, kind, severity, text);
  }
  [[nodiscard]] bool warn(std::string_view text) const {
    return report(ReportKind::Assertion, Severity::Warning, text);
  }

 private:
  void* context_;
  Function function_;
};

struct Operand {
  enum class Kind : std::uint8_t { Vector, Integer, Ulogic };
  Kind kind = Kind::Vector;
  Codes elements;
  std::int64_t value = 0;

  static Operand vector(Codes elements) { return {Kind::Vector, elements, 0}; }
  static Operand integer(std::int64_t value) { return {Kind::Integer, {}, value}; }
  static Operand ulogic(std::uint8_t value) { return {Kind::Ulogic, {}, value}; }
  bool is_vector() const { return kind == Kind::Vector; }
};

// The left bound and direction of a vector operand.
struct VectorBounds {
  std::int64_t left = 0;
  bool ascending = false;
};

struct VectorResult {
  // Fresh: the range N-1 downto 0. Ranged: `left`, `right`, `ascending`. Failure: `error` is the design
  // error to raise at the call's site, or empty when the sink asked to stop.
  enum class Kind : std::uint8_t { Fresh, Ranged, Failure };
  Kind kind = Kind::Fresh;
  Elements elements;
  std::int32_t left = 0;
  std::int32_t right = 0;
  bool ascending = false;
  std::string_view error;

  // The factories assign member by member: an aggregate initialisation would clear the whole record,
  // inline element bytes included, before it writes them.
  static VectorResult fresh(Elements elements) {
    VectorResult result;
    result.elements = std::move(elements);
    return result;
  }
  // A fresh result of `count` elements that the caller writes.
  static VectorResult fresh_uninitialised(std::size_t count) {
    VectorResult result;
    result.elements.resize_uninitialised(count);
    return result;
  }
  static VectorResult ranged(Elements elements, std::int32_t left, std::int32_t right, bool ascending) {
    VectorResult result;
    result.kind = Kind::Ranged;
    result.elements = std::move(elements);
    result.left = left;
    result.right = right;
    result.ascending = ascending;
    return result;
  }
  // NAU and NAS: no elements, the range 0 downto 1.
  static VectorResult null_vector() { return ranged({}, 0, 1, false); }
  static VectorResult failure(std::string_view error) {
    VectorResult result;
    result.kind = Kind::Failure;
    result.error = error;
    return result;
  }
  static VectorResult stopped() { return failure({}); }
  bool failed() const { return kind == Kind::Failure; }
};

struct ScalarResult {
  std::uint64_t value = 0;
  bool failed = false;
  std::string_view error;

  static ScalarResult of(std::uint64_t value) { return {value, false, {}}; }
  static ScalarResult failure(std::string_view error) { return {0, true, error}; }
  static ScalarResult stopped() { return {0, true, {}}; }
};

}  // namespace runtime::interpreter::ieee
