// The candidates that the operator declarations of an application give before its operands are looked at:
// they depend only on the declarations, the expectations and the number of operands, so the nodes of a
// long operator chain, which all see the same ones, find them once.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "vhdl/analyzer/interpretation.h"
#include "vhdl/analyzer/small_list.h"
#include "vhdl/analyzer/tracer.h"
#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::resolve {

// A callee that fits the expectations, before its arguments are constrained.
struct Pending {
  Derivation how;
  InterpretationResult result;
  int degree = 0;
  bool unknown_types = false;  // a call whose result or some formal is of a type not known here
};

// The pending candidates with one row of argument expectations per candidate (none: the argument is not
// constrained by it), and per argument the distinct expectations that the rows put on it.
struct PendingRows {
  std::vector<Pending> pending;
  std::vector<std::optional<Expectation>> slots;
  // The distinct expectations of argument j, in the order the rows first put them:
  // unified[unified_from[j]] up to unified[unified_from[j + 1]].
  std::vector<Expectation> unified;
  // Rows kept across the nodes of an analysis: per place in `unified`, the base type and definition of a
  // value expectation's type (unset for others), read once. Empty for rows of one node.
  std::vector<BaseAndDefinition> unified_bases;
  SmallList<std::uint32_t, 4> unified_from;
  // Per row and argument (as `slots`), the place in `unified` of the row's expectation; unset where none.
  std::vector<std::uint32_t> unified_at;
  // Whether a callee is a generic subprogram, callable only within its own regions: the rows hold only
  // where they were found.
  bool region_dependent = false;
  // Whether some place of `unified_bases` is of a generic type, whose fit depends on where it is made.
  bool generic_bases = false;
  // Kept rows: per argument, whether some of its expectations is of a class of types.
  SmallList<bool, 4> class_expected;
  static constexpr std::uint32_t NO_SLOT = 0xFFFFFFFFu;
  std::span<const Expectation> unified_of(std::size_t argument) const {
    return std::span(unified).subspan(unified_from[argument],
                                      unified_from[argument + 1] - unified_from[argument]);
  }
};

// What a fit of kept rows reads of one interpretation of an argument: its result, its casts and, for a
// value, the base type and definition of its type. Where the rows put no class expectation on the
// argument, a value is read only through that base and its convertibility, so its result holds no type.
struct FitOption {
  InterpretationResult result;
  std::uint32_t casts = 0;
  BaseAndDefinition base;
};

// The arguments of an application as a fit of kept rows reads them: their interpretations in argument
// order, and per argument how many it has.
struct FitKey {
  SmallList<FitOption, 4> options;
  SmallList<std::uint32_t, 2> counts;
};

// The candidates that fits of kept rows to arguments gave, by the rows and the key of the arguments: the
// applications of one operator to operands of the same types fit once. Up to MOST_KEPT are kept; the next
// one starts the store again.
class FitMemo {
 public:
  const tracer::Candidates* find(const PendingRows& rows, const FitKey& key) const;
  void keep(std::shared_ptr<const PendingRows> rows, FitKey key, const tracer::Candidates& candidates);
  void clear();

  static constexpr std::size_t MOST_KEPT = 4096;

 private:
  struct Entry {
    // Held so that other rows cannot take the place of these in memory.
    std::shared_ptr<const PendingRows> rows;
    FitKey key;
    tracer::Candidates candidates;
  };
  std::deque<Entry> entries_;
  std::unordered_multimap<std::uint64_t, std::uint32_t> by_hash_;
};

// The rows of the applications met so far, found by a hash of their key. Up to MOST_KEPT are kept; the
// next one starts the store again.
class OperatorRows {
 public:
  // The hash of an application's operator declarations, found once when its tracer is built.
  static std::uint64_t declarations_hash(std::span<const EntityRef> declarations);
  // Of the operator declarations that the applications of an operator share: their hash, and whether all
  // belong to units. Those of the last list are kept, since a chain of one operator asks for them at each
  // of its nodes.
  struct DeclarationFacts {
    std::uint64_t hash = 0;
    bool of_units = false;
  };
  DeclarationFacts declaration_facts(const std::shared_ptr<const std::vector<EntityRef>>& declarations);
  FitMemo& fits() { return fits_; }
  // Notes kept rows whose operand expectations are being met: a list of expectations that lies in the
  // `unified` of rows met lately finds there the base types of its value expectations, read once.
  void meet(const std::shared_ptr<const PendingRows>& rows);
  // The bases of the list's expectations, place for place, when the list lies in the `unified` of rows
  // met lately; empty otherwise.
  std::span<const BaseAndDefinition> unified_bases_of(std::span<const Expectation> list) const;
  // The length from which a list is worth looking for in the rows met: a shorter one is read as quickly.
  static constexpr std::size_t LONG_LIST = 4;
  // The rows kept for the declarations (of that hash), expectations and operand count; none when not kept.
  // They are shared: a caller reads them in place while the applications nested in its operands keep
  // others.
  std::shared_ptr<const PendingRows> find(std::span<const EntityRef> declarations, std::uint64_t hash,
                                          std::span<const Expectation> expectations, std::size_t count) const;
  void keep(std::span<const EntityRef> declarations, std::uint64_t hash,
            std::span<const Expectation> expectations, std::size_t count,
            std::shared_ptr<const PendingRows> rows);
  void clear();

  static constexpr std::size_t MOST_KEPT = 1024;

 private:
  struct Entry {
    std::vector<EntityRef> declarations;
    std::vector<Expectation> expectations;
    std::size_t count = 0;
    std::shared_ptr<const PendingRows> rows;
  };
  std::vector<Entry> entries_;
  // The list whose facts were asked for last, held so that another list cannot take its place in memory.
  std::shared_ptr<const std::vector<EntityRef>> last_declarations_;
  DeclarationFacts last_facts_;
  FitMemo fits_;
  // The rows met lately, held so that other rows cannot take their place in memory.
  std::array<std::shared_ptr<const PendingRows>, 8> met_;
  std::size_t next_met_ = 0;
  // The places in `entries_` of the entries by the hash of their key.
  std::unordered_multimap<std::uint64_t, std::uint32_t> by_hash_;
  // The place of the entry found last, tried first: the nodes of an operator chain ask for one key.
  mutable std::uint32_t last_found_ = 0;
};

}  // namespace vhdl_analyzer::resolve
