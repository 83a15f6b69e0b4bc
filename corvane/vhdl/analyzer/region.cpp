#include "vhdl/analyzer/region.h"

#include <atomic>

#include "util/fatal.h"
#include "vhdl/analyzer/context.h"
#include "vhdl/analyzer/declarations/declare.h"
#include "vhdl/analyzer/visibility.h"

namespace vhdl_analyzer {

bool same_designator(const Designator& a, const Designator& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case Designator::Kind::None:
      return true;
    case Designator::Kind::Identifier:
      if (a.identifier.is_extended() != b.identifier.is_extended()) return false;
      return a.identifier.is_extended() ? a.identifier.text() == b.identifier.text()
                                        : a.identifier.eq_ignore_case(b.identifier);
    case Designator::Kind::Character:
      return a.character == b.character;
    case Designator::Kind::Operator:
      return a.op == b.op;
  }
  return false;
}

std::size_t hash_designator(const Designator& designator) {
  return static_cast<std::size_t>(visibility::designator_hash(designator));
}

std::uint64_t next_region_version() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t short_name_key(const Designator& designator) {
  if (designator.kind != Designator::Kind::Identifier || designator.identifier.is_extended()) return 0;
  std::string_view text = designator.identifier.text();
  if (text.empty() || text.size() > 8) return 0;
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) return 0;
    if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
    key |= std::uint64_t{byte} << (8 * i);
  }
  return key;
}

namespace {

// The first place to probe for a hash in an index of 2^bits places: the top bits of a Fibonacci product,
// which depend on every bit of the hash.
std::size_t first_place(std::uint64_t hash, std::size_t mask) {
  return static_cast<std::size_t>((hash * 0x9e3779b97f4a7c15ull) >> 32) & mask;
}

}  // namespace

const DeclarativeRegion::Name* DeclarativeRegion::find(const HashedDesignator& designator) const {
  const std::uint64_t key = designator.key;
  const std::size_t mask = index_.size() - 1;
  for (std::size_t place = first_place(designator.hash, mask);; place = (place + 1) & mask) {
    const IndexSlot& slot = index_[place];
    if (slot.position == 0) return nullptr;
    if (slot.hash != designator.hash || slot.key != key) continue;
    const auto& [stored, name] = names_[slot.position - 1];
    if (key != 0 || same_designator(stored, designator.designator)) return &name;
  }
}

void DeclarativeRegion::grow_index() {
  std::vector<IndexSlot> old = std::move(index_);
  index_.assign(old.empty() ? 8 : 2 * old.size(), IndexSlot{});
  const std::size_t mask = index_.size() - 1;
  for (const IndexSlot& slot : old) {
    if (slot.position == 0) continue;
    std::size_t place = first_place(slot.hash, mask);
    while (index_[place].position != 0) place = (place + 1) & mask;
    index_[place] = slot;
  }
}

DeclarativeRegion::Name& DeclarativeRegion::changed(const Designator& designator) {
  const HashedDesignator hashed = HashedDesignator::of(designator);
  Name* name = names_.empty() ? nullptr : const_cast<Name*>(find(hashed));
  if (name == nullptr) {
    if (2 * (names_.size() + 1) > index_.size()) grow_index();
    const std::size_t mask = index_.size() - 1;
    std::size_t place = first_place(hashed.hash, mask);
    while (index_[place].position != 0) place = (place + 1) & mask;
    name = &names_.emplace_back(designator, Name{}).second;
    index_[place] = IndexSlot{hashed.hash, hashed.key, static_cast<std::uint32_t>(names_.size())};
  }
  name->version = next_region_version();
  last_change_ = name->version;
  return *name;
}

DeclarativeRegion::NameState DeclarativeRegion::name_state(const HashedDesignator& designator) const {
  if (names_.empty()) return {};
  const Name* found = find(designator);
  if (found == nullptr) return {};
  return {found->entries.items(), found->version};
}

void DeclarativeRegion::insert(const Designator& designator, EntityRef entity) {
  changed(designator).entries.push_back(entity);
  declarations.push_back(RegionDeclaration{designator, entity});
}

void DeclarativeRegion::replace(const Designator& designator, EntityRef original, EntityRef replacement) {
  for (EntityRef& entry : changed(designator).entries)
    if (entry == original) entry = replacement;
  for (RegionDeclaration& declaration : declarations)
    if (declaration.entity == original) declaration.entity = replacement;
}

void DeclarativeRegion::add_incomplete(const Designator& designator, EntityRef declaration) {
  // A second incomplete declaration of one name is a duplicate; the first stays the one completed.
  if (!incomplete_positions_.emplace(designator, incomplete_types.size()).second) return;
  incomplete_types.push_back(declaration);
  incomplete_designators_.push_back(designator);
}

EntityRef DeclarativeRegion::take_incomplete(const Designator& designator) {
  auto found = incomplete_positions_.find(designator);
  if (found == incomplete_positions_.end()) return EntityRef{};
  std::size_t position = found->second;
  EntityRef taken = incomplete_types[position];
  incomplete_positions_.erase(found);
  std::size_t last = incomplete_types.size() - 1;
  if (position != last) {
    incomplete_types[position] = incomplete_types[last];
    incomplete_designators_[position] = incomplete_designators_[last];
    incomplete_positions_[incomplete_designators_[position]] = position;
  }
  incomplete_types.pop_back();
  incomplete_designators_.pop_back();
  return taken;
}

void DeclarativeRegion::import(const Designator& designator, EntityRef entity) {
  changed(designator).entries.push_back(entity);
}

std::span<const EntityRef> DeclarativeRegion::lookup(const Designator& designator) const {
  if (names_.empty()) return {};
  return name_state(HashedDesignator::of(designator)).entries;
}

std::span<const EntityRef> name_table_lookup(const DeclarativeRegion& region, const Designator& designator) {
  return region.lookup(designator);
}

void DeclarativeRegion::begin_declaration(const Designator& designator, EntityRef entity, std::uint8_t flag) {
  changed(designator);
  in_progress.push_back(DeclarationInProgress{designator, entity, flag});
}

void DeclarativeRegion::end_declaration(const Designator& designator) {
  changed(designator);
  for (std::size_t i = in_progress.size(); i-- > 0;) {
    if (same_designator(in_progress[i].designator, designator)) {
      in_progress.erase_at(i);
      return;
    }
  }
}

void DeclarativeRegion::clear_in_progress_flag(const Designator& designator) {
  changed(designator);
  for (std::size_t i = in_progress.size(); i-- > 0;) {
    if (same_designator(in_progress[i].designator, designator)) {
      in_progress[i].in_progress = 0;
      return;
    }
  }
}

void RegionStack::push(std::span<const EntityRef> owners) {
  DeclarativeRegion& region = regions_.emplace_back();
  for (EntityRef owner : owners) region.owners.push_back(owner);
}

DeclarativeRegion& RegionStack::innermost() {
  if (regions_.empty()) regions_.emplace_back();
  return regions_.back();
}

DeclarativeRegion* RegionStack::at_depth(std::size_t depth) {
  if (depth >= regions_.size()) return nullptr;
  return &regions_[regions_.size() - 1 - depth];
}

DeclarativeRegion* RegionStack::find_owned(EntityRef owner) {
  for (std::size_t i = regions_.size(); i-- > 0;)
    for (EntityRef candidate : regions_[i].owners)
      if (candidate == owner) return &regions_[i];
  return nullptr;
}

void RegionStack::discard() {
  if (!regions_.empty()) regions_.pop_back();
}

DeclarativeRegion RegionStack::take_innermost() {
  DeclarativeRegion region;
  if (regions_.empty()) return region;
  region = std::move(regions_.back());
  regions_.pop_back();
  return region;
}

void RegionStack::restore(DeclarativeRegion region) { regions_.push_back(std::move(region)); }

void RegionStack::pop(Context& context, ast_core::NodeId owner) {
  RegionStack& stack = context.regions();
  DeclarativeRegion region;
  if (!stack.regions_.empty()) {
    region = std::move(stack.regions_.back());
    stack.regions_.pop_back();
  }
  vhdl_ast::DesignUnit& unit = context.current();
  ast_core::UnitId current = context.unit_id();

  for (EntityRef incomplete : region.incomplete_types) {
    if (incomplete.unit != current) continue;
    context.push_diagnostic(
        context.make_diagnostic(unit.span(incomplete.node), VhdlDiagnosticKind::MissingFullTypeDeclaration));
    auto* declaration = unit.node_mut(incomplete.node).get_if<vhdl_ast::TypeDeclaration>();
    if (declaration != nullptr) {
      if (auto type = context.type_entity(incomplete)) {
        declaration->reference = *type;
        declaration->resolution.state = 1;
      }
    }
  }

  NodeKind owner_kind = unit.node(owner).kind();
  if (owner_kind != NodeKind::EntityDeclaration && owner_kind != NodeKind::PackageDeclaration &&
      owner_kind != NodeKind::ProtectedTypeDeclaration) {
    for (const RegionDeclaration& entry : region.declarations) {
      if (entry.entity.unit != current || context.is_completed(entry.entity)) continue;
      if (declarations::package_requires_body(context, entry.entity))
        report_missing_completion(context, owner, entry.entity);
    }
  }

  if (region.declarations.size() >= 0xFFFFFFFFull) util::fatal("too many declarations in one region");
  std::vector<vhdl_ast::ScopeEntry> entries;
  entries.reserve(region.declarations.size());
  for (const RegionDeclaration& entry : region.declarations) {
    names::Identifier name = entry.designator.kind == Designator::Kind::Identifier
                                 ? entry.designator.identifier
                                 : names::Identifier{};
    // Names of other units' entities are copied: the stored table outlives this analysis.
    if (entry.entity.unit != current && !name.empty()) name = name.copy_to(unit.arena());
    Designator designator = entry.designator;
    designator.identifier = name;
    entries.push_back(vhdl_ast::ScopeEntry{name, entry.entity, designator});
  }
  unit.set_region(owner, entries);
}

void report_missing_completion(Context& context, ast_core::NodeId span_node, EntityRef declaration) {
  RelatedDeclaration note{declaration, NoteLabel::PreviousDeclaration};
  context.push_diagnostic(context.make_diagnostic(context.current().first_line_span(span_node),
                                                  VhdlDiagnosticKind::MissingCompletion,
                                                  std::span(&note, 1)));
}

}  // namespace vhdl_analyzer
