#include "lowering/environment/generic_substitution.h"

#include <gtest/gtest.h>

namespace environment {
namespace {

EntityRef ref(std::uint32_t unit, std::uint32_t node) {
  return EntityRef{ast_core::UnitId::from_index(unit), ast_core::NodeId::from_index(node)};
}

TEST(GenericSubstitution, ScopesNestAndRestore) {
  GenericSubstitution outer{{ref(1, 2), ref(3, 4)}};
  GenericSubstitution inner{{ref(1, 2), ref(5, 6)}};
  EXPECT_EQ(substitute(ref(1, 2)), ref(1, 2));
  {
    SubstitutionScope outer_scope(outer);
    EXPECT_EQ(substitute(ref(1, 2)), ref(3, 4));
    // A reference without an entry stays.
    EXPECT_EQ(substitute(ref(1, 3)), ref(1, 3));
    {
      SubstitutionScope inner_scope(inner);
      EXPECT_EQ(substitute(ref(1, 2)), ref(5, 6));
    }
    EXPECT_EQ(substitute(ref(1, 2)), ref(3, 4));
  }
  EXPECT_EQ(substitute(ref(1, 2)), ref(1, 2));
}

}  // namespace
}  // namespace environment
