#include "elaboration/external_name_records.h"

#include <gtest/gtest.h>

namespace elaboration {
namespace {

// Each path recorded in turn, in the order given, and the region index it got.
std::vector<std::uint32_t> record_all(ExternalNames& names, const std::vector<std::string>& paths) {
  std::vector<std::uint32_t> indexes;
  for (const std::string& path : paths) indexes.push_back(names.recorded_region(path).index);
  return indexes;
}

TEST(ExternalNameRegions, PathsInTreeOrderAndBackAgainFindTheirOwnRegions) {
  ExternalNames names;
  std::vector<std::string> paths = {
      ":",      ":tb:",        ":tb:g(0):", ":tb:g(0):u:",   ":tb:g(1):", ":tb:g(1):u:", ":tb:g(10):u:",
      ":tb:b:", ":tb:g(1):u:", ":tb:g(0):", ":other:g(0):u:"};
  std::vector<std::uint32_t> indexes = record_all(names, paths);
  EXPECT_EQ(indexes, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 5, 2, 8}));
  EXPECT_EQ(names.regions.size(), 9u);
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const ExternalRegion* region = names.region(paths[k]);
    ASSERT_NE(region, nullptr) << paths[k];
    EXPECT_EQ(region->index, indexes[k]) << paths[k];
  }
}

TEST(ExternalNameRegions, PathsNeverRecordedFindNoRegion) {
  ExternalNames names;
  record_all(names, {":tb:g(1):u:", ":tb:g(12):"});
  // The paths around a recorded one, its prefixes and texts that share its characters.
  for (const char* path : {":", ":tb:", ":tb:g(1):", ":tb:g(1):u", ":tb:g(1):u:v:", ":tb:g(1)",
                           ":tb:g(2):", ":g(1):u:", ":tb:g(1)::u:"})
    EXPECT_EQ(names.region(path), nullptr) << path;
  EXPECT_NE(names.region(":tb:g(12):"), nullptr);
}

TEST(ExternalNameRegions, ARegionRecordedAgainKeepsItsRecords) {
  ExternalNames names;
  ExternalRegion& first = names.recorded_region(":tb:u:");
  first.statements_known = true;
  names.recorded_region(":tb:v:");
  ExternalRegion& again = names.recorded_region(":tb:u:");
  EXPECT_EQ(&again, &first);
  EXPECT_TRUE(again.statements_known);
  EXPECT_FALSE(names.region(":tb:v:")->statements_known);
}

}  // namespace
}  // namespace elaboration
