// Terminators that end the blocks of the block form.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>

#include "mir/instruction.h"

namespace mir {

namespace term {

// Prints its target in parentheses: Jump(bb3).
struct Jump {
  BlockId target;
  friend bool operator==(const Jump&, const Jump&) = default;
};
// Continues at `taken` when (condition != 0) differs from `negated`, else at `not_taken`.
struct Branch {
  ScalarSource condition;
  bool negated = false;
  BlockId taken;
  BlockId not_taken;
  MIR_FIELDS(condition, negated, taken, not_taken)
  friend bool operator==(const Branch&, const Branch&) = default;
};
// `wait` is the whole Wait instruction with its own `resume` left empty.
struct Wait {
  ins::Wait wait;
  BlockId resume;
  MIR_FIELDS(wait, resume)
  friend bool operator==(const Wait&, const Wait&) = default;
};
struct Return {
  MIR_NO_FIELDS
  friend bool operator==(const Return&, const Return&) = default;
};
struct ExecutionError {
  SiteId site;
  ExecutionErrorKind kind = ExecutionErrorKind::MissingReturn;
  MIR_FIELDS(site, kind)
  friend bool operator==(const ExecutionError&, const ExecutionError&) = default;
};
struct Invalid {
  MIR_NO_FIELDS
  friend bool operator==(const Invalid&, const Invalid&) = default;
};

}  // namespace term

#define MIR_TERMINATOR_KINDS(X) X(Jump) X(Branch) X(Wait) X(Return) X(ExecutionError) X(Invalid)
MIR_DEFINE_ENUM(TerminatorKind, std::uint8_t, MIR_TERMINATOR_KINDS)

class Terminator {
 public:
  Terminator() : kind_(term::Invalid{}) {}
  template <class K>
  requires(!std::is_same_v<std::remove_cvref_t<K>, Terminator> &&
           std::is_constructible_v<std::variant<term::Jump, term::Branch, term::Wait, term::Return,
                                                term::ExecutionError, term::Invalid>,
                                   K&&>) Terminator(K&& kind)
      : kind_(std::forward<K>(kind)) {}

  TerminatorKind kind() const { return static_cast<TerminatorKind>(kind_.index()); }

  template <class K>
  bool is() const {
    return std::holds_alternative<K>(kind_);
  }
  template <class K>
  K& as() {
    K* kind = std::get_if<K>(&kind_);
    TAVIK_ASSERT(kind != nullptr, "the terminator should be of the kind asked for");
    return *kind;
  }
  template <class K>
  const K& as() const {
    const K* kind = std::get_if<K>(&kind_);
    TAVIK_ASSERT(kind != nullptr, "the terminator should be of the kind asked for");
    return *kind;
  }
  template <class K>
  K* get_if() {
    return std::get_if<K>(&kind_);
  }
  template <class K>
  const K* get_if() const {
    return std::get_if<K>(&kind_);
  }
  template <class F>
  decltype(auto) visit(F&& f) {
    return std::visit(std::forward<F>(f), kind_);
  }
  template <class F>
  decltype(auto) visit(F&& f) const {
    return std::visit(std::forward<F>(f), kind_);
  }

  friend bool operator==(const Terminator&, const Terminator&) = default;

 private:
  std::variant<term::Jump, term::Branch, term::Wait, term::Return, term::ExecutionError, term::Invalid> kind_;
};

}  // namespace mir
