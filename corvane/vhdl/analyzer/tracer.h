// Tracers: the resolution state of one syntax node, its kind with the tracers of its parts, and the
// constrain step that recomputes its candidates for a list of expectations.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "util/fatal.h"

#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/interpretation.h"
#include "vhdl/analyzer/recycled_blocks.h"
#include "vhdl/analyzer/small_list.h"

namespace vhdl_analyzer::resolve {
struct PendingRows;
}  // namespace vhdl_analyzer::resolve

namespace vhdl_analyzer::tracer {

struct Tracer;

// The candidates of a node: most nodes have one, held in place.
using Candidates = boost::container::small_vector<Interpretation, 1>;

// The candidates of one collect and whether they failed because of an erroneous part.
struct Collected {
  Candidates candidates;
  bool erroneous = false;
};

struct ApplicationRecord;
struct SelectionRecord;
struct SliceRecord;
struct AttributeRecord;

struct TracerKind {
  enum class Tag : std::uint32_t {
    Fixed = 0,
    Names = 1,
    Selection = 2,
    Application = 3,
    Slice = 4,
    Attribute = 5,
    Literal = 6,
    Inner = 7,
    ContextTyped = 8,  // literal-like forms typed by their context
  };
  Tag tag = Tag::Fixed;
  // Literal, ContextTyped: category, extra byte and entity.
  std::uint8_t category = 0;
  std::uint8_t extra = 0;
  EntityRef entity;
  // Fixed: the origin and result.
  EntityRef origin;
  InterpretationResult result;
  // Names: the visible declarations.
  SmallList<EntityRef, 4> names;
  // Owned parts.
  std::unique_ptr<ApplicationRecord> application;
  std::unique_ptr<SelectionRecord> selection;
  std::unique_ptr<SliceRecord> slice;
  std::unique_ptr<AttributeRecord> attribute;
  std::unique_ptr<Tracer> inner;

  TracerKind() = default;
  TracerKind(TracerKind&&) noexcept = default;
  TracerKind& operator=(TracerKind&&) noexcept = default;
  // Releases the owned tracers without recursion: they nest as deep as the expression, which a long operator
  // chain makes as deep as it has terms.
  ~TracerKind();

  static TracerKind fixed(EntityRef origin, InterpretationResult result) {
    TracerKind kind;
    kind.origin = origin;
    kind.result = result;
    return kind;
  }
};

struct Tracer {
  Candidates candidates;
  TracerKind kind;
  Expectations expectations;
  std::uint64_t depth = 0;
  NodeId node;
  NodeId association;
  NodeId formal;
  // How many candidates the last collect gave: the candidates are only ever narrowed after it, so fewer
  // of them tell that they were.
  std::uint32_t collected_count = 0;
  std::uint8_t status = NEVER_CONSTRAINED;

  // Every expression builds and releases a tree of tracers: their memory is recycled.
  static void* operator new(std::size_t size) {
    TAVIK_ASSERT(size == sizeof(Tracer), "only tracers take recycled tracer blocks");
    return RecycledBlocks<Tracer>::take();
  }
  static void operator delete(void* memory) noexcept { RecycledBlocks<Tracer>::give(memory); }

  // Recomputes the candidates for the list unless it equals the stored one, or is a part of it for which
  // they are the same; the status of the list.
  ResolutionStatus constrain(Context& context, std::span<const Expectation> expectations);
  // The status of the list when the candidates need not be collected again for it (constrain's first
  // steps); none when they must be.
  std::optional<ResolutionStatus> kept_status(Context& context, std::span<const Expectation> expectations);
  // Takes the candidates collected for the list; the status of the list.
  ResolutionStatus take_collected(Collected collected, std::span<const Expectation> expectations);
  // Keeps, in order, the candidates with that many casts.
  void retain_fewest_casts(std::uint32_t casts);
  // The smallest casts count among the candidates; none without candidates.
  std::optional<std::uint32_t> fewest_casts() const;
};

struct ApplicationRecord {
  // Null: no tracer (an open actual). Operators have one or two, in place.
  boost::container::small_vector<std::unique_ptr<Tracer>, 2> arguments;
  // Per argument up to the last open actual: the formal part of a named open actual (none past its end).
  std::vector<NodeId> open_formals;
  std::unique_ptr<Tracer> prefix;
  // The operator declarations visible at an operator, shared with the other applications of the operator
  // there; none for other applications.
  std::shared_ptr<const std::vector<EntityRef>> operators;
  std::span<const EntityRef> operator_declarations() const {
    return operators ? std::span<const EntityRef>(*operators) : std::span<const EntityRef>{};
  }
  // Of the operator declarations, found when they are listed: their hash, and whether all belong to units,
  // whose subprograms' signatures no longer change once they are visible.
  std::uint64_t operators_hash = 0;
  bool operators_of_units = false;
  // The kept operator rows of the last collect, when it went through all arguments and each of them held
  // the candidates of its own last collect; none otherwise.
  std::shared_ptr<const resolve::PendingRows> collected_rows;
  std::size_t error_argument = 0;
  EntityRef error_target;
  EntityRef second_error_target;
  bool uses_second_error_target = false;
  std::uint8_t form = 0;  // 0 ApplyArguments, 1 CallFunction, 2 operator

  static void* operator new(std::size_t size) {
    TAVIK_ASSERT(size == sizeof(ApplicationRecord), "only application records take recycled record blocks");
    return RecycledBlocks<ApplicationRecord>::take();
  }
  static void operator delete(void* memory) noexcept { RecycledBlocks<ApplicationRecord>::give(memory); }
};

struct SelectionRecord {
  Designator suffix;  // none for `.all`
  std::unique_ptr<Tracer> prefix;
  // What the suffix was found to denote by the last collect, and whether some prefix meaning is one
  // from which nothing can be selected (a type, a scalar value, an uninstantiated package), or a generate
  // statement outside of which the name stands; the library of a prefix that names one.
  std::vector<EntityRef> declarations;
  LibraryId library;
  bool not_selectable = false;
  bool outside_generate = false;
};

struct SliceRecord {
  std::unique_ptr<Tracer> prefix;
  NodeId range;
};

// What an attribute name yields, decided when it is built: its result (none when the attribute does not
// apply), the expectation of its parameter expression still to be resolved, and the attribute declaration
// of a user-defined attribute.
struct AttributeRecord {
  std::optional<InterpretationResult> result;
  std::optional<Expectation> parameter;
  NodeId parameter_node;
  EntityRef declaration;
};

}  // namespace vhdl_analyzer::tracer
