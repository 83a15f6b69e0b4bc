// The candidates that the operator declarations of an application give before its operands are looked at:
// they depend only on the declarations, the expectations and the number of operands, so the nodes of a
// long operator chain, which all see the same ones, find them once.
#pragma once

#include <cstdint>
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
  static constexpr std::uint32_t NO_SLOT = 0xFFFFFFFFu;
  std::span<const Expectation> unified_of(std::size_t argument) const {
    return std::span(unified).subspan(unified_from[argument],
                                      unified_from[argument + 1] - unified_from[argument]);
  }
};

// The candidates that the last fit of kept rows to the arguments of an application gave, with what they
// came from: the rows and the result and casts of each interpretation of each argument. The nodes of a
// chain of one operator fit the same rows to arguments of the same meanings. A fit reads an argument's type
// only through its base type and definition: those of types of other units no longer change, and those of
// types of the unit analysed (`own_bases`, one per interpretation of such a type, in argument order) are
// given by the caller, read again at each node, and kept only when the base type is of another unit.
class LastFit {
 public:
  // The candidates of the last fit when it was of these rows to arguments of the same meanings.
  const tracer::Candidates* find(const PendingRows& rows, const tracer::ApplicationRecord& record,
                                 std::span<const BaseAndDefinition> own_bases) const;
  void keep(std::shared_ptr<const PendingRows> rows, const tracer::ApplicationRecord& record,
            ast_core::UnitId unit, std::span<const BaseAndDefinition> own_bases,
            const tracer::Candidates& candidates);

 private:
  bool same_arguments(const tracer::ApplicationRecord& record,
                      std::span<const BaseAndDefinition> own_bases) const;
  std::shared_ptr<const PendingRows> rows_;
  // The interpretations of the arguments in order, and per argument how many it has.
  SmallList<std::pair<InterpretationResult, std::uint32_t>, 4> options_;
  SmallList<std::uint32_t, 2> counts_;
  SmallList<BaseAndDefinition, 2> own_bases_;
  tracer::Candidates candidates_;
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
  LastFit& last_fit() { return last_fit_; }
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
  LastFit last_fit_;
  // The places in `entries_` of the entries by the hash of their key.
  std::unordered_multimap<std::uint64_t, std::uint32_t> by_hash_;
  // The place of the entry found last, tried first: the nodes of an operator chain ask for one key.
  mutable std::uint32_t last_found_ = 0;
};

}  // namespace vhdl_analyzer::resolve
