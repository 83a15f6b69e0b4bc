// Type descriptions of signals for the design hierarchy, built from their read-only layouts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "mir/layouts/memory.h"
#include "mir/lowering_vocabulary.h"

namespace mir::layouts {

enum class Direction : std::uint8_t { To, Downto };

struct SignalTypeDescription;

namespace signal_type {
struct Bit {
  friend bool operator==(const Bit&, const Bit&) = default;
};
struct Logic {
  friend bool operator==(const Logic&, const Logic&) = default;
};
struct Integer {
  std::int64_t min = 0;
  std::int64_t max = 0;
  Direction direction = Direction::To;
  friend bool operator==(const Integer&, const Integer&) = default;
};
struct Real {
  double min = 0;
  double max = 0;
  Direction direction = Direction::To;
  friend bool operator==(const Real&, const Real&) = default;
};
struct Enumeration {
  std::vector<std::string> names;
  friend bool operator==(const Enumeration&, const Enumeration&) = default;
};
struct Array {
  std::int32_t left = 0;
  std::int32_t right = 0;
  Direction direction = Direction::To;
  std::uint32_t element_count = 0;
  std::shared_ptr<const SignalTypeDescription> element_type;
  friend bool operator==(const Array& a, const Array& b);
};
struct RecordField {
  std::string name;
  std::uint32_t element_offset = 0;
  std::shared_ptr<const SignalTypeDescription> type;
  friend bool operator==(const RecordField& a, const RecordField& b);
};
struct Record {
  std::vector<RecordField> fields;
  std::uint32_t element_count = 0;
  friend bool operator==(const Record&, const Record&) = default;
};
struct Unsupported {
  friend bool operator==(const Unsupported&, const Unsupported&) = default;
};
}  // namespace signal_type

struct SignalTypeDescription {
  std::variant<signal_type::Bit, signal_type::Logic, signal_type::Integer, signal_type::Real,
               signal_type::Enumeration, signal_type::Array, signal_type::Record, signal_type::Unsupported>
      type;

  // 1 for every scalar variant, the element count of arrays and records.
  std::uint32_t element_count() const;
  friend bool operator==(const SignalTypeDescription&, const SignalTypeDescription&) = default;
};

// What the description needs of the analysed types; the elaborated design's type queries implement it. Each
// answer is none when the type cannot be resolved.
class TypeQueries {
 public:
  enum class ScalarClass : std::uint8_t { Enumeration, Integer, Floating, Physical };
  struct ScalarType {
    ScalarClass scalar_class = ScalarClass::Integer;
    bool is_std_ulogic = false;                        // the base type is std_ulogic of ieee.std_logic_1164
    bool is_bit = false;                               // the predefined BIT
    std::optional<std::vector<std::string>> literals;  // enumeration literal names in declaration order
  };
  struct ArrayType {
    std::uint32_t dimensions = 1;
    NodeRef element;
  };
  struct RecordElement {
    std::string name;
    NodeRef type;
  };

  virtual ~TypeQueries() = default;
  virtual std::optional<ScalarType> scalar_type(NodeRef type) const = 0;
  virtual std::optional<ArrayType> array_type(NodeRef type) const = 0;
  virtual std::optional<std::vector<RecordElement>> record_elements(NodeRef type) const = 0;
};

// Describes signal types, remembering each (type, layout) it has described.
class SignalTypeDescriber {
 public:
  SignalTypeDescriber(const TypeQueries& types, const Memory& memory) : types_(types), memory_(memory) {}

  // The description of a signal of `type` whose read-only layout is `layout`.
  SignalTypeDescription signal_type_description(NodeRef type, std::uint64_t layout);

  std::size_t remembered() const { return table_.size(); }

 private:
  struct Key {
    NodeRef type;
    std::uint64_t layout;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  std::shared_ptr<const SignalTypeDescription> describe(NodeRef type, std::uint64_t layout);
  SignalTypeDescription compute(NodeRef type, std::uint64_t layout);

  const TypeQueries& types_;
  const Memory& memory_;
  std::unordered_map<Key, std::shared_ptr<const SignalTypeDescription>, KeyHash> table_;
};

}  // namespace mir::layouts
