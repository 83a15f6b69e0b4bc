// Visibility through the region stack: which declarations a designator denotes at the current point of
// analysis, selection inside a named construct, use items, and visible sets of candidates.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "source/file.h"
#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/small_list.h"

namespace vhdl_analyzer::visibility {

// Designator equality: basic identifiers up to letter case (ASCII and Latin-1 pairs), extended ones byte for
// byte, operators and character literals by value; different variants never match.
bool designator_equal(const Designator& a, const Designator& b);
// A hash that agrees with designator_equal: each step adds a value and multiplies by 0xF1357AEA2E62A9C5; a
// basic identifier mixes in each character's low 8 bits ORed with 0x20.
std::uint64_t designator_hash(const Designator& designator);

// Declarations visible together, each entity once; explicit declarations hide implicit homographs.
class VisibleSet {
 public:
  // Adds a declaration unless it denotes an entity already present; an implicit operation of a generic
  // type with an actual replaces the homograph it stands for.
  void add(const Context& context, EntityRef declaration);
  static VisibleSet from_candidates(const Context& context, std::span<const EntityRef> candidates);

  std::span<const EntityRef> items() const { return items_.items(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  EntityRef operator[](std::size_t i) const { return items_[i]; }

 private:
  // What add compares of each item, read once.
  struct ItemFacts {
    EntityRef target;               // the entity denoted, through aliases
    std::uint16_t operation = 0;    // an implicit operation's code
    bool marked_interface = false;  // an implicit operation of a generic type given an actual
  };
  bool has_target(EntityRef target) const;
  void push(EntityRef x, const ItemFacts& facts);

  SmallList<EntityRef, 4> items_;
  SmallList<ItemFacts, 4> facts_;
  std::size_t marked_ = 0;  // items that are implicit operations of a generic type given an actual
};

struct LookupResult {
  enum class Outcome : std::uint8_t { Found, NotFound, Ambiguous };
  Outcome outcome = Outcome::NotFound;
  // Found: the visible declarations; Ambiguous: the candidates.
  std::vector<EntityRef> declarations;
  // The search stopped at a declaration of the name still in progress.
  bool in_progress = false;
  // That declaration; unit 0 when it must not serve as a fallback.
  EntityRef in_progress_declaration;
};

// The declarations a designator denotes here. With `skip_in_progress`, an in-progress declaration that
// allows a fallback is passed over. Never records a diagnostic.
LookupResult lookup(Context& context, const Designator& designator, bool skip_in_progress);
// What lookup finds here without passing over declarations in progress, read in place where the lookup
// cache keeps it, else held by the cache until its next lookup.
const LookupResult& lookup_kept(Context& context, const Designator& designator);
// The visible set (VisibleSet::from_candidates) of the declarations that lookup finds here, held by the
// lookup cache until its next lookup.
std::span<const EntityRef> lookup_visible_set(Context& context, const Designator& designator);
// The same visible set as a list that its holders share with the lookup cache, which keeps it for as long
// as the lookup; a list of its own when the cache keeps no result.
std::shared_ptr<const std::vector<EntityRef>> lookup_visible_list(Context& context,
                                                                  const Designator& designator);
// What a lookup finds where a name hidden only by its own declaration in progress (`constant c : t := c;`)
// is taken to denote the outer declaration, with the relaxable diagnostic hidden-by-own-declaration at the
// span: its outcome, whether the search stopped at a declaration in progress, and the candidates of an
// ambiguous name or else the visible set of the declarations found, held by the lookup cache until its
// next lookup.
struct VisibleLookup {
  LookupResult::Outcome outcome = LookupResult::Outcome::NotFound;
  bool in_progress = false;
  std::span<const EntityRef> declarations;
};
VisibleLookup lookup_visible_outside_own_declaration(Context& context, const Designator& designator,
                                                     source::file::Span span);

// Records ambiguous-name at the span with a "candidate" note per candidate; returns its Error node.
EntityRef report_ambiguous(Context& context, source::file::Span span, std::span<const EntityRef> candidates);

// The innermost open region that belongs to a construct: one that lists it as an owner, except that a
// package declaration owning a region first is always read through its member table.
DeclarativeRegion* open_region_of(Context& context, EntityRef construct);
// The innermost open region of a body of the generate statement (of its iteration or of an alternative);
// none outside the statement or when the construct is no generate statement.
DeclarativeRegion* open_generate_body(Context& context, EntityRef generate);
// The declarations named by the designator inside a construct: its open region's entries so far, else its
// member table; within a generate statement, the entries of its open body first.
VisibleSet select_in_construct(Context& context, EntityRef construct, const Designator& designator);
// Whether select_in_construct finds a declaration of the designator in the construct.
bool construct_declares(Context& context, EntityRef construct, const Designator& designator);
// The declarations that use items make potentially visible under the designator, each once, in order.
std::vector<EntityRef> resolve_use_items(Context& context, std::span<const UseItem> items,
                                         const Designator& designator);
// Makes the declarations of a construct's member table directly visible in the innermost region.
void import_members(Context& context, EntityRef construct);

}  // namespace vhdl_analyzer::visibility
