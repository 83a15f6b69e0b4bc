#include "elaboration/function0/integer_fold.h"

#include <gtest/gtest.h>

#include "lowering/environment/analysed_design_test_support.h"
#include "lowering/values/static_values.h"
#include "vhdl/ast/node.h"

namespace elaboration::function0 {
namespace {

using ast_core::EntityRef;
using vhdl_ast::NodeKind;

constexpr const char* TEXT = R"(
package widths is
  constant LANES : integer := 6;
  subtype byte is bit_vector(7 downto 0);
  constant DELAY : time := 3 ns;
end package;

use work.widths.all;
entity cell is
  generic (W : integer := 4; N : natural := 3; R : real := 1.5);
end entity;

architecture plain of cell is
begin
  rows : for i in 0 to 3 generate
    constant literal_value : integer := 17;
    constant index : integer := i * W + 1;
    constant mixed : integer := ((i * 7 + N * 3) mod 11) - 5;
    constant power : integer := 2 ** N;
    constant lanes_plus : integer := LANES + i;
    constant byte_high : integer := byte'high * i;
    constant negated : integer := -(i - W);
    constant overflowing : integer := W * 1000000 * 1000 / 1000000;
    constant by_zero : integer := W / (i - i);
    constant of_real : integer := integer(R) + i;
    constant of_time : integer := DELAY / 1 ns + i;
  begin
  end generate;
end architecture;

architecture overloaded of cell is
  function "+"(a, b : integer) return integer is
  begin
    return a - b;
  end function;
begin
  rows : for j in 0 to 3 generate
    constant user_plus : integer := j + W;
    constant predefined_times : integer := j * W;
  begin
  end generate;
end architecture;
)";

// Answers W = 5, N = 3, i = j = 2; R is not an integer generic, and the instance knows no other.
class Reads final : public IntegerReads {
 public:
  Reads(environment::testing::AnalysedDesign& design) : design_(design) {}
  std::optional<std::int64_t> generic(EntityRef object) override {
    ++generic_reads;
    if (object == design_.find(NodeKind::InterfaceObjectDeclaration, "w")) return 5;
    if (object == design_.find(NodeKind::InterfaceObjectDeclaration, "n")) return 3;
    if (object == design_.find(NodeKind::ParameterSpecification, "i")) return 2;
    if (object == design_.find(NodeKind::ParameterSpecification, "j")) return 2;
    return std::nullopt;
  }
  std::optional<std::int64_t> folded(EntityRef expression) override {
    std::optional<std::uint64_t> word = lowering::values::static_scalar(design_.store(), expression);
    if (!word) return std::nullopt;
    return static_cast<std::int64_t>(*word);
  }
  int generic_reads = 0;

 private:
  environment::testing::AnalysedDesign& design_;
};

class IntegerFoldTest : public ::testing::Test {
 protected:
  std::optional<std::int64_t> value_of(std::string_view constant) {
    EntityRef declaration = design_.find(NodeKind::ConstantDeclaration, constant);
    if (!declaration.is_set()) return std::nullopt;
    const auto& node = design_.store().vhdl_node(declaration)->get<vhdl_ast::ConstantDeclaration>();
    return fold_integer(design_.store(), reads_, operations_, EntityRef{declaration.unit, node.value});
  }

  environment::testing::AnalysedDesign design_{TEXT};
  Reads reads_{design_};
  IntegerOperations operations_;
};

TEST_F(IntegerFoldTest, TheShapesOfIndexesAndActualsFoldOverTheInstanceValues) {
  ASSERT_EQ(design_.diagnostic_count(), 0u);
  EXPECT_EQ(value_of("literal_value"), 17);
  EXPECT_EQ(value_of("index"), 11);
  EXPECT_EQ(value_of("mixed"), -4);  // 23 mod 11 - 5
  EXPECT_EQ(value_of("power"), 8);
  EXPECT_EQ(value_of("lanes_plus"), 8);
  EXPECT_EQ(value_of("byte_high"), 14);
  EXPECT_EQ(value_of("negated"), 3);
  EXPECT_GT(reads_.generic_reads, 0);
}

TEST_F(IntegerFoldTest, ValuesPastThe32BitRangeAndFailuresAreLeftToTheFullEvaluation) {
  EXPECT_EQ(value_of("overflowing"), std::nullopt);
  EXPECT_EQ(value_of("by_zero"), std::nullopt);
}

TEST_F(IntegerFoldTest, ConversionsAndOperandsOfOtherTypesAreLeftToTheFullEvaluation) {
  EXPECT_EQ(value_of("of_real"), std::nullopt);
  EXPECT_EQ(value_of("of_time"), std::nullopt);
}

TEST_F(IntegerFoldTest, AUsersOperatorOnIntegersIsNeverFoldedAsThePredefinedOne) {
  EXPECT_EQ(value_of("user_plus"), std::nullopt);
  EXPECT_EQ(value_of("predefined_times"), 10);
}

}  // namespace
}  // namespace elaboration::function0
