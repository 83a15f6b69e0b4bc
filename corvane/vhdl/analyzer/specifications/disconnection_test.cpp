#include "vhdl/analyzer/specifications/disconnection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vhdl/analyzer/analyzer_test_support.h"

namespace vhdl_analyzer {
namespace {

using testing::TestLibraries;
using Codes = std::vector<std::string>;

struct Row {
  const char* name;
  const char* text;
  Codes expected;
};

constexpr const char* ENTITY = "entity e is end; ";

const Row ROWS[] = {
    {"negative delay",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; signal s : rb "
     "bit register; disconnect s : bit after -1 ns; "
     "begin end;",
     {"static-check-failed"}},
    {"positive delay",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; signal s : rb "
     "bit register; disconnect s : bit after 1 ns; "
     "begin end;",
     {}},
    {"undeclared signal and type mark",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; signal s : rb "
     "bit register; disconnect nosuch : bit after 1 ns; disconnect s : nosuch_t after 1 ns; begin end;",
     {"undefined-name", "undefined-name"}},
    {"signal that is not guarded",
     "architecture a of e is signal t : bit; disconnect t : bit after 2 ns; begin end;",
     {"invalid-disconnection"}},
    {"signal of another type",
     "architecture a of e is type bools is array (natural range <>) of boolean; "
     "function rbo (v : bools) return boolean is begin return false; end; signal s : rbo boolean bus; "
     "disconnect s : bit after 2 ns; begin end;",
     {"invalid-disconnection"}},
    {"signal of an enclosing declarative part",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; signal s : rb "
     "bit bus; begin b : block is disconnect s : bit after 1 ns; begin end block; end;",
     {"invalid-disconnection"}},
    {"signal and port of a block",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; "
     "subtype rbit is rb bit; signal x : rbit; begin b : block is port (p : out rbit bus); port map (p => "
     "x); "
     "signal s : rbit register; disconnect p : rbit after 1 ns; disconnect s : rbit after 2 ns; "
     "begin end block; end;",
     {}},
    {"signal of a generate body",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; begin "
     "g : for i in 0 to 1 generate signal s : rb bit bus; disconnect s : bit after 1 ns; begin end generate; "
     "end;",
     {}},
    {"signal of a package",
     "package p is function rb (v : bit_vector) return bit; signal s : rb bit bus; "
     "disconnect s : bit after 1 ns; end; package body p is function rb (v : bit_vector) return bit is begin "
     "return '0'; end; end;",
     {}},
    {"port of the entity disconnected in the entity",
     "package p is function rb (v : bit_vector) return bit; subtype rbit is rb bit; end; "
     "package body p is function rb (v : bit_vector) return bit is begin return '0'; end; end; "
     "use work.p.all; entity d is port (q : out rbit bus); disconnect q : rbit after 3 ns; end; "
     "architecture a of d is begin end;",
     {}},
    {"explicit signal after all",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; signal s, t : "
     "rb bit bus; disconnect all : bit after 1 ns; "
     "disconnect s : bit after 2 ns; begin end;",
     {"late-specification"}},
    {"all after an explicit signal",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; signal s, t : "
     "rb bit bus; disconnect s : bit after 1 ns; disconnect all : bit after 2 ns; begin end;",
     {"duplicate-declaration"}},
    {"all after a port of the entity",
     "package p is function rb (v : bit_vector) return bit; subtype rbit is rb bit; end; "
     "package body p is function rb (v : bit_vector) return bit is begin return '0'; end; end; "
     "use work.p.all; entity d is port (q, r : out rbit bus); end; architecture a of d is "
     "disconnect q : rbit after 3 ns; disconnect all : rbit after 5 ns; begin end;",
     {}},
    {"others after an explicit signal",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; signal s, t : "
     "rb bit bus; disconnect s : bit after 1 ns; disconnect others : bit after 2 ns; begin end;",
     {}},
    {"signal disconnected twice",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; signal s, t : "
     "rb bit bus; disconnect s, t : bit after 1 ns; disconnect t : bit after 2 ns; begin end;",
     {"duplicate-declaration"}},
    {"two elements of one signal",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; "
     "type w is array (0 to 1) of rb bit; signal s : w bus; disconnect s(0) : bit after 1 ns; "
     "disconnect s(1) : bit after 2 ns; begin end;",
     {}},
    {"an element and a whole signal",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; "
     "type w is array (0 to 1) of rb bit; signal s : w bus; disconnect s(0) : bit after 1 ns; "
     "disconnect s : w after 2 ns; begin end;",
     {"duplicate-declaration"}},
    {"a slice and a field of a record field",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; "
     "type w is array (0 to 3) of rb bit; type r is record f : w; g : rb bit; end record; signal s : r bus; "
     "disconnect s.f(0 to 1) : w after 1 ns; disconnect s.g : bit after 2 ns; begin end;",
     {}},
    {"elements of a signal that is not guarded, of another type and of an outer signal",
     "architecture a of e is function rb (v : bit_vector) return bit is begin return '0'; end; "
     "type w is array (0 to 1) of rb bit; signal t : w; signal s : w bus; disconnect t(0) : bit after 1 ns; "
     "disconnect s(1) : w after 1 ns; begin b : block is disconnect s(0) : bit after 1 ns; begin end block; "
     "end;",
     {"invalid-disconnection", "type-mismatch", "invalid-disconnection"}},
    {"configuration of an instance after all",
     "architecture a of e is component c is end component; for all : c use open; for u1 : c use open; "
     "begin u1 : c; end;",
     {"late-specification"}},
    {"others after an explicit configuration",
     "architecture a of e is component c is end component; for u1 : c use open; for others : c use open; "
     "begin u1 : c; u2 : c; end;",
     {}},
};

class SpecificationRows : public ::testing::TestWithParam<Row> {};

TEST_P(SpecificationRows, Codes) {
  TestLibraries libraries;
  libraries.add_standard();
  EXPECT_EQ(libraries.analyse_codes("work", std::string(ENTITY) + GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, SpecificationRows, ::testing::ValuesIn(ROWS), testing::row_name<Row>);

}  // namespace
}  // namespace vhdl_analyzer
