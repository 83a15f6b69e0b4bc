#include "vhdl/analyzer/shared_lookups.h"

#include <algorithm>

#include "vhdl/analyzer/type_queries.h"

namespace vhdl_analyzer::visibility {
namespace {

// Tags of the key's entries.
constexpr std::uint64_t NAMED_ITEM = 1;
constexpr std::uint64_t MEMBERS_ITEM = 2;

std::uint64_t packed(EntityRef ref) { return (std::uint64_t{ref.unit.value} << 32) | ref.node.value; }

void add_unit(std::vector<UnitId>& units, UnitId unit) {
  if (std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
}

// Whether a region declares the designator, has it in progress, or belongs to a block configuration.
bool region_answers(const DeclarativeRegion& region, const Designator& designator) {
  if (region.flags[0] != 0 || region.flags[1] != 0) return true;
  for (const DeclarationInProgress& entry : region.in_progress.items())
    if (designator_equal(entry.designator, designator)) return true;
  return !region.lookup(designator).empty();
}

bool owns_open_region(std::span<const DeclarativeRegion> regions, UnitId unit) {
  for (const DeclarativeRegion& region : regions)
    for (EntityRef owner : region.owners.items())
      if (owner.unit == unit) return true;
  return false;
}

}  // namespace

std::optional<SharedLookupKey> shared_lookup_key(Context& context, const Designator& designator) {
  if (designator.kind != Designator::Kind::Operator) return std::nullopt;
  std::span<const DeclarativeRegion> regions = context.regions().regions();
  for (const DeclarativeRegion& region : regions)
    if (region_answers(region, designator)) return std::nullopt;
  SharedLookupKey shared;
  shared.key.push_back(static_cast<std::uint64_t>(designator.op));
  for (std::size_t r = regions.size(); r-- > 0;) {
    for (const UseItem& item : regions[r].use_items) {
      switch (item.kind) {
        case UseItem::Kind::Named:
          shared.key.push_back(NAMED_ITEM);
          for (const RegionDeclaration& pair : item.named) {
            if (!designator_equal(pair.designator, designator)) continue;
            shared.key.push_back(packed(pair.entity));
            add_unit(shared.units, pair.entity.unit);
          }
          break;
        case UseItem::Kind::Members: {
          // The members of a construct of this unit, or of one whose region is open, may still change.
          UnitId unit = item.members.unit;
          UnitId target = unalias(context, item.members).unit;
          for (UnitId of : {unit, target})
            if (of == context.unit_id() || owns_open_region(regions, of)) return std::nullopt;
          // A construct without members of the designator adds nothing.
          if (!construct_declares(context, item.members, designator)) break;
          shared.key.push_back(MEMBERS_ITEM);
          shared.key.push_back(packed(item.members));
          add_unit(shared.units, unit);
          add_unit(shared.units, target);
          break;
        }
        case UseItem::Kind::Library:
          // A library's units are named by identifiers, never by an operator.
          break;
      }
    }
  }
  return shared;
}

std::shared_ptr<const OperatorLookupStore::Answer> find_shared_lookup(Context& context,
                                                                      const SharedLookupKey& key) {
  return context.loader().operator_lookup_store().find(
      key.key, [&](UnitId unit) { return context.shared_unit(unit); });
}

void keep_shared_lookup(Context& context, SharedLookupKey key, const LookupResult& result,
                        std::vector<EntityRef> visible) {
  for (EntityRef ref : result.declarations) {
    add_unit(key.units, ref.unit);
    add_unit(key.units, unalias(context, ref).unit);
  }
  OperatorLookupStore::Answer answer;
  for (UnitId unit : key.units) {
    SharedUnit shared = context.shared_unit(unit);
    // An answer read from this unit, or from one the context has not loaded, is not kept.
    if (unit == context.unit_id() || shared == nullptr) return;
    answer.units.emplace_back(unit, shared);
  }
  answer.outcome = static_cast<std::uint8_t>(result.outcome);
  answer.declarations = result.declarations;
  answer.visible = std::move(visible);
  context.loader().operator_lookup_store().store(std::move(key.key), std::move(answer));
}

}  // namespace vhdl_analyzer::visibility
