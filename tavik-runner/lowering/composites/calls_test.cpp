#include "lowering/composites/calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elaboration/run_design_test_support.h"

namespace lowering::composites {
namespace {

using elaboration::testing::messages;
using elaboration::testing::run_design;

// A test bench whose process declares `p` (a string), `m` (a record with a string field) and `w` (an
// integer vector), all through access values, and `first` and `last`, then the declarations given; the
// statements end with a wait.
std::string bench(const std::string& declarations, const std::string& statements) {
  return "entity tb is end entity;\n"
         "architecture a of tb is\n"
         "  type text_ptr is access string;\n"
         "  type words_ptr is access integer_vector;\n"
         "  type message is record id : natural; text : string; end record;\n"
         "  type message_ptr is access message;\n"
         "begin\n"
         "  process\n"
         "    variable p : text_ptr;\n"
         "    variable m : message_ptr;\n"
         "    variable w : words_ptr;\n"
         "    variable first, last : integer := 0;\n" +
         declarations + "  begin\n" + statements +
         "\n    wait;\n"
         "  end process;\n"
         "end architecture;\n";
}

struct Case {
  const char* name;
  std::string declarations;
  std::string statements;
  std::vector<std::string> messages;
};

// Frees the object behind `which` and gives its storage to a vector whose words would read as a layout of
// 2**31 - 1 elements.
std::string free_and_reuse(const std::string& which) {
  return "deallocate(" + which +
         "); w := new integer_vector'(0 to 5 => 0, 6 => 2, 7 => 0, 8 => 1, 9 => 16#7FFFFFFF#, 10 => 1, "
         "11 => 0, 12 => 16#7FFFFFFF#, 13 to 27 => 0);";
}

// A formal bound to an object of an access value keeps the object's bounds when the callee deallocates it
// and its storage is taken again: the formal's reads stay within that storage.
TEST(CompositeActuals, FormalsOfDesignatedObjectsOutliveTheirDeallocation) {
  const std::vector<Case> cases = {
      {"an impure function",
       "    impure function length_after_free(s : string) return natural is\n"
       "    begin " +
           free_and_reuse("p") + " return s'length; end function;\n",
       "p := new string(1 to first + 24); report integer'image(length_after_free(p.all));"
       "assert p = null;",
       {"24"}},
      {"a procedure, through a record field",
       "    procedure range_after_free(s : string; l, r : out integer) is\n"
       "    begin " +
           free_and_reuse("m") + " l := s'left; r := s'right; end procedure;\n",
       "m := new message'(7, (5 to 28 => 'm')); range_after_free(m.text, first, last);"
       "report integer'image(first) & \" to \" & integer'image(last);"
       "m := new message'(8, (3 to 26 => 'k')); range_after_free(m.all.text, first, last);"
       "report integer'image(first) & \" to \" & integer'image(last);",
       {"5 to 28", "3 to 26"}},
      {"an inout formal",
       "    procedure mark_after_free(s : inout string) is\n"
       "    begin " +
           free_and_reuse("p") + " s(s'right) := 'x'; report integer'image(s'length); end;\n",
       "p := new string(1 to first + 24); mark_after_free(p.all);",
       {"24"}},
      {"a method of a protected object",
       "    type store is protected\n"
       "      procedure put(s : string); impure function text return string;\n"
       "      impure function bounds_after_drop(s : string) return string;\n"
       "    end protected;\n"
       "    type store is protected body\n"
       "      variable q : text_ptr; variable other : words_ptr;\n"
       "      procedure put(s : string) is begin q := new string'(s); end;\n"
       "      impure function text return string is begin return q.all; end;\n"
       "      procedure drop is begin deallocate(q); end;\n"
       "      impure function bounds_after_drop(s : string) return string is\n"
       "      begin drop; other := new integer_vector'(0 to 27 => 16#7FFFFFF0#);\n"
       "        return integer'image(s'left) & \" to \" & integer'image(s'right); end;\n"
       "    end protected body;\n"
       "    variable kept : store;\n",
       "kept.put((11 to 34 => 'q')); report kept.bounds_after_drop(kept.text);",
       {"11 to 34"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = run_design(bench(c.declarations, c.statements));
    EXPECT_EQ(run.elaboration, "");
    EXPECT_EQ(messages(run.output), c.messages) << run.output;
    EXPECT_EQ(run.status, 0u);
  }
}

// Objects of access values passed to pure and impure subprograms, as values and as places.
TEST(CompositeActuals, DesignatedObjectsPassTheirValues) {
  auto run = run_design(bench(
      "    function tail(s : string) return string is begin return s(s'left + 1 to s'right); end;\n"
      "    impure function head(s : string) return character is begin return s(s'left); end;\n"
      "    procedure upper(s : inout string) is\n"
      "    begin for i in s'range loop s(i) := character'val(character'pos(s(i)) - 32); end loop; end;\n",
      "p := new string'(\"abcd\"); m := new message'(3, (2 to 4 => 'z'));"
      "report tail(p.all) & head(p.all) & tail(m.text) & head(m.all.text);"
      "upper(p.all); upper(m.text); report p.all & m.text & integer'image(m.text'left);"));
  EXPECT_EQ(run.elaboration, "");
  EXPECT_EQ(messages(run.output), (std::vector<std::string>{"bcdazzz", "ABCDZZZ2"})) << run.output;
  EXPECT_EQ(run.status, 0u);
}

}  // namespace
}  // namespace lowering::composites
