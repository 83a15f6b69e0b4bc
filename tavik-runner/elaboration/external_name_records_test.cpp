#include "elaboration/external_name_records.h"

#include <gtest/gtest.h>

namespace elaboration {
namespace {

// Instance scopes by index with their paths: scope k has the ID ~k.
struct Scopes {
  std::vector<std::string> paths;
  std::uint32_t id(std::size_t index) const { return ~static_cast<std::uint32_t>(index); }
  std::string_view path(std::uint32_t scope) const { return paths[runtime::module::index_of(scope)]; }
};

// Each scope recorded in turn, in the order given, and the region index it got; then their paths entered.
std::vector<std::uint32_t> record_all(ExternalNames& names, const Scopes& scopes,
                                      const std::vector<std::size_t>& order) {
  std::vector<std::uint32_t> indexes;
  for (std::size_t k : order) indexes.push_back(names.recorded_region(scopes.id(k)).index);
  names.index_paths([&](std::uint32_t scope) { return scopes.path(scope); });
  return indexes;
}

TEST(ExternalNameRegions, PathsInTreeOrderAndBackAgainFindTheirOwnRegions) {
  ExternalNames names;
  Scopes scopes{{":", ":tb:", ":tb:g(0):", ":tb:g(0):u:", ":tb:g(1):", ":tb:g(1):u:", ":tb:g(10):u:",
                 ":tb:b:", ":other:g(0):u:"}};
  std::vector<std::uint32_t> indexes = record_all(names, scopes, {0, 1, 2, 3, 4, 5, 6, 7, 5, 2, 8});
  EXPECT_EQ(indexes, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 5, 2, 8}));
  EXPECT_EQ(names.regions.size(), 9u);
  for (std::size_t k = 0; k < scopes.paths.size(); ++k) {
    const ExternalRegion* region = names.region(scopes.paths[k]);
    ASSERT_NE(region, nullptr) << scopes.paths[k];
    EXPECT_EQ(region->scope, scopes.id(k)) << scopes.paths[k];
  }
}

TEST(ExternalNameRegions, RegionsRecordedOutOfTreeOrderAndLaterFindTheirPaths) {
  ExternalNames names;
  Scopes scopes{{":tb:", ":tb:g(1):u:", ":tb:g(1):", ":tb:h:", ":tb:g(1):v:"}};
  record_all(names, scopes, {1, 0, 2});
  EXPECT_EQ(names.region(":tb:h:"), nullptr);
  // Regions recorded after a look-up are entered by the next one.
  record_all(names, scopes, {3, 4});
  for (std::size_t k = 0; k < scopes.paths.size(); ++k) {
    const ExternalRegion* region = names.region(scopes.paths[k]);
    ASSERT_NE(region, nullptr) << scopes.paths[k];
    EXPECT_EQ(region->scope, scopes.id(k)) << scopes.paths[k];
  }
}

TEST(ExternalNameRegions, PathsNeverRecordedFindNoRegion) {
  ExternalNames names;
  Scopes scopes{{":tb:g(1):u:", ":tb:g(12):"}};
  record_all(names, scopes, {0, 1});
  // The paths around a recorded one, its prefixes and texts that share its characters.
  for (const char* path : {":", ":tb:", ":tb:g(1):", ":tb:g(1):u", ":tb:g(1):u:v:", ":tb:g(1)",
                           ":tb:g(2):", ":g(1):u:", ":tb:g(1)::u:"})
    EXPECT_EQ(names.region(path), nullptr) << path;
  EXPECT_NE(names.region(":tb:g(12):"), nullptr);
}

TEST(ExternalNameRegions, ARegionRecordedAgainKeepsItsRecords) {
  ExternalNames names;
  Scopes scopes{{":tb:u:", ":tb:v:"}};
  ExternalRegion& first = names.recorded_region(scopes.id(0));
  first.statements_known = true;
  names.recorded_region(scopes.id(1));
  ExternalRegion& again = names.recorded_region(scopes.id(0));
  EXPECT_EQ(&again, &first);
  EXPECT_TRUE(again.statements_known);
  names.index_paths([&](std::uint32_t scope) { return scopes.path(scope); });
  EXPECT_FALSE(names.region(":tb:v:")->statements_known);
}

TEST(ExternalNameRegions, ObjectsAndLabelsRecordedBeforeAndAfterALookUpAreFoundAndTheFirstWins) {
  ExternalNames names;
  ExternalRegion& region = names.recorded_region(~0u);
  EntityRef first{ast_core::UnitId::from_index(1), ast_core::NodeId::from_index(1)};
  EntityRef second{ast_core::UnitId::from_index(1), ast_core::NodeId::from_index(2)};
  std::uint32_t s = names.number("s");
  names.object_records.emplace_back(ExternalNames::key(region, s), ExternalTarget{first, {}, {}});
  names.object_records.emplace_back(ExternalNames::key(region, s), ExternalTarget{second, {}, {}});
  names.statement_records.emplace_back(ExternalNames::key(region, names.number("u")), first);
  ASSERT_NE(names.object(region, "s"), nullptr);
  EXPECT_EQ(names.object(region, "s")->declaration, first);
  EXPECT_EQ(names.object(region, "t"), nullptr);
  EXPECT_EQ(names.statement(region, "s"), nullptr);
  names.object_records.emplace_back(ExternalNames::key(region, names.number("t")),
                                    ExternalTarget{second, {}, {}});
  ASSERT_NE(names.object(region, "t"), nullptr);
  EXPECT_EQ(names.object(region, "t")->declaration, second);
  ASSERT_NE(names.statement(region, "u"), nullptr);
  EXPECT_EQ(*names.statement(region, "u"), first);
}

TEST(ExternalNameRegions, AnObjectRecordGivesBackItsTarget) {
  EntityRef declaration{ast_core::UnitId::from_index(3), ast_core::NodeId::from_index(7)};
  EntityRef subtype{ast_core::UnitId::from_index(4), ast_core::NodeId::from_index(9)};
  lowering::SignalSlot local_slot{0x80000005u, 0x1234'5678'9ABCull, mir::LocalIndex{0}, 0xFEDC'BA98'7654ull};
  lowering::SignalSlot wide_slot{0xFFFFFFFEu, ~0ull, mir::LocalIndex{(1u << 30) - 2},
                                 lowering::SignalSlot::LAYOUT_IN_ENTRY};
  lowering::SignalSlot scalar_slot{0x80000001u, 42, std::nullopt, 0};
  SignalObject object{0xFFFFFFF0u, subtype, 0x80000003u};
  const ExternalTarget targets[] = {
      {declaration, std::nullopt, std::nullopt}, {declaration, local_slot, std::nullopt},
      {declaration, wide_slot, object},          {declaration, scalar_slot, object},
      {declaration, std::nullopt, object},
  };
  for (const ExternalTarget& target : targets) {
    ExternalTarget back = ObjectRecord(target).target();
    EXPECT_EQ(back.declaration, target.declaration);
    ASSERT_EQ(back.signal.has_value(), target.signal.has_value());
    if (target.signal) {
      EXPECT_EQ(back.signal->scoped_id, target.signal->scoped_id);
      EXPECT_EQ(back.signal->subtype, target.signal->subtype);
      EXPECT_EQ(back.signal->local, target.signal->local);
      EXPECT_EQ(back.signal->value_layout, target.signal->value_layout);
    }
    ASSERT_EQ(back.object.has_value(), target.object.has_value());
    if (target.object) {
      EXPECT_EQ(back.object->object, target.object->object);
      EXPECT_EQ(back.object->subtype, target.object->subtype);
      EXPECT_EQ(back.object->scope, target.object->scope);
    }
  }
}

// Copies of two scopes' tables made in turn: each scope lists its own copies in the order they were made.
TEST(TableCopies, InterleavedCopiesListPerScopeInOrder) {
  TableCopies copies;
  copies.add(3, {10, 1});
  copies.add(0, {11, 2});
  copies.add(3, {12, 3});
  copies.add(3, {13, 4});
  auto listed = [&](std::uint32_t scope) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
    copies.each(scope, [&](std::uint32_t position, const TableCopy& copy) {
      EXPECT_EQ(position, found.size());
      found.emplace_back(copy.scope, copy.signals);
    });
    return found;
  };
  using Listed = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(listed(3), (Listed{{10, 1}, {12, 3}, {13, 4}}));
  EXPECT_EQ(listed(0), (Listed{{11, 2}}));
  EXPECT_EQ(listed(1), Listed{});
  EXPECT_EQ(listed(7), Listed{});
  EXPECT_EQ(copies.count(3), 3u);
  EXPECT_EQ(copies.count(2), 0u);
  EXPECT_EQ(copies.count(9), 0u);
}

}  // namespace
}  // namespace elaboration
