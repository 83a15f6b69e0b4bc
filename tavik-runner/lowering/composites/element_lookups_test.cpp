#include "lowering/composites/element_lookups.h"

#include <gtest/gtest.h>

#include <string>

#include "dump/code_dump_test_support.h"
#include "elaboration/run_design_test_support.h"

namespace lowering::composites {
namespace {

using dump::testing::code_dump_text;
using dump::testing::count_of;
using elaboration::testing::run_design;

// The elements of one record of an array, named by the same index in one straight run of code, share a
// single lookup; an index written in between, a branch, a call that may write the index or a wait in
// between give the later name its own (after a branch or a wait, the optimiser shares it again when the
// index is the same). Assigning the array as a whole keeps its elements in place.
TEST(ElementLookups, OneLookupServesTheSameIndexUntilItChanges) {
  struct Case {
    const char* name;
    const char* statements;
    std::size_t lookups;  // element lookups in the design: IndexLookup, or IndexLookupScalar where the
                          // optimiser fused a lookup with the load of its record's first field
    const char* report;
  };
  const Case cases[] = {
      {"one record read and written in a loop",
       "for i in t'range loop\n"
       "      t(i).key := t(i).key + t(i).weight;\n"
       "      sum := sum + t(i).key;\n"
       "    end loop;",
       1, "35"},
      {"the index changes in between",
       "t(k).key := 5;\n"
       "    k := k + 1;\n"
       "    t(k).key := t(k - 1).key + t(k).weight;\n"
       "    sum := t(2).key + t(3).key;",
       3, "11"},
      {"a branch in between",
       "t(k).key := 4;\n"
       "    if t(k).weight = 1 then\n"
       "      sum := t(k).key;\n"
       "    end if;",
       1, "4"},  // the optimiser shares the pure lookup of the same place across the branch
      {"a call that moves the index in between",
       "t(k).key := 6;\n"
       "    bump;\n"
       "    t(k).key := 9;\n"
       "    sum := t(2).key * 10 + t(3).key;",
       2, "69"},
      {"a wait in between",
       "t(k).key := 8;\n"
       "    wait for 1 ns;\n"
       "    sum := t(k).key;",
       1, "8"},  // and across the wait: the record stays in place
      {"the array assigned as a whole in between",
       "t(k).key := 3;\n"
       "    t := (others => (7, 2));\n"
       "    sum := t(k).key + t(k).weight;",
       1, "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(std::string("entity tb is end entity;\n"
                                      "architecture a of tb is\n"
                                      "begin\n"
                                      "  process is\n"
                                      "    type entry is record\n"
                                      "      key : integer;\n"
                                      "      weight : integer;\n"
                                      "    end record;\n"
                                      "    type table is array (0 to 7) of entry;\n"
                                      "    variable t : table := (others => (0, 1));\n"
                                      "    variable sum : integer := 0;\n"
                                      "    variable k : integer := 2;\n"
                                      "    procedure bump is\n"
                                      "    begin\n"
                                      "      k := k + 1;\n"
                                      "    end procedure;\n"
                                      "  begin\n"
                                      "    t(5).key := 27;\n    ") +
                          c.statements +
                          "\n    report integer'image(sum);\n"
                          "    wait;\n"
                          "  end process;\n"
                          "end architecture;\n");
    ASSERT_EQ(run.elaboration, "");
    EXPECT_NE(run.output.find(std::string("(report note): ") + c.report + " (:tb:)"), std::string::npos)
        << run.output;
    std::string code = code_dump_text(*run.module);
    EXPECT_EQ(count_of(code, "IndexLookup {") + count_of(code, "IndexLookupScalar {"), c.lookups) << code;
  }
}

// In a subprogram the same holds: a function summing the fields of an array of records looks each record
// up once per pass of its loop.
TEST(ElementLookups, ASubprogramLooksEachRecordUpOncePerPass) {
  auto run = run_design(
      "entity tb is end entity;\n"
      "architecture a of tb is\n"
      "  type entry is record\n"
      "    key : integer;\n"
      "    weight : integer;\n"
      "  end record;\n"
      "  type table is array (1 to 4) of entry;\n"
      "  function weighted(t : table) return integer is\n"
      "    variable sum : integer := 0;\n"
      "    variable local : table := t;\n"
      "  begin\n"
      "    for i in local'range loop\n"
      "      sum := sum + local(i).key * local(i).weight;\n"
      "    end loop;\n"
      "    return sum;\n"
      "  end function;\n"
      "begin\n"
      "  process is\n"
      "  begin\n"
      "    report integer'image(weighted(((1, 2), (3, 4), (5, 6), (7, 8))));\n"
      "    wait;\n"
      "  end process;\n"
      "end architecture;\n");
  ASSERT_EQ(run.elaboration, "");
  EXPECT_NE(run.output.find("(report note): 100 (:tb:)"), std::string::npos) << run.output;
  std::string code = code_dump_text(*run.module);
  EXPECT_EQ(count_of(code, "IndexLookup {"), 1u) << code;
}

}  // namespace
}  // namespace lowering::composites
