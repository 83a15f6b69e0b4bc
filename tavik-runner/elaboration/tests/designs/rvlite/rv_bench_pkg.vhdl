-- The program that the test benches of the RV32I-style cores run: its words, the hex image their
-- ROMs load at elaboration (one word a line, as a build flow emits it; written when this package
-- body is elaborated, before any instance of a design reads it), and the address and value of the
-- signature that the program stores last.
library ieee;
use ieee.std_logic_1164.all;

package rv_bench_pkg is
  subtype bench_word_t is std_ulogic_vector(31 downto 0);
  type program_t is array (natural range <>) of bench_word_t;
  constant PROGRAM : program_t := (
    x"00000093",
    x"00a00113",
    x"002080b3",
    x"fff10113",
    x"fe011ce3",
    x"123451b7",
    x"67818193",
    x"04302023",
    x"04104203",
    x"04201283",
    x"fff00313",
    x"04600223",
    x"04400383",
    x"04402403",
    x"4041d4b3",
    x"0013a533",
    x"0013b5b3",
    x"00c0066f",
    x"06300693",
    x"06200693",
    x"00000717",
    x"00c707e7",
    x"06100693",
    x"40518833",
    x"4041d893",
    x"0081c933",
    x"0f01f993",
    x"00399993",
    x"00408a33",
    x"005a0a33",
    x"007a0a33",
    x"008a0a33",
    x"009a0a33",
    x"00aa0a33",
    x"00ba0a33",
    x"00ca0a33",
    x"00fa0a33",
    x"010a6a33",
    x"011a4a33",
    x"012a0a33",
    x"013a0a33",
    x"00da0a33",
    x"11402023",
    x"00000063");
  constant IMAGE_FILE : string := "prog.hex";
  constant SIGNATURE_ADDR : bench_word_t := x"00000100";
  constant EXPECTED : bench_word_t := x"254b6b92";
  constant IMAGE_WRITTEN : boolean;
end package rv_bench_pkg;

use std.textio.all;

package body rv_bench_pkg is
  impure function write_image(name : string) return boolean is
    file f : text open write_mode is name;
    variable l : line;
  begin
    for i in PROGRAM'range loop
      hwrite(l, PROGRAM(i));
      writeline(f, l);
    end loop;
    file_close(f);
    return true;
  end function;

  constant IMAGE_WRITTEN : boolean := write_image(IMAGE_FILE);
end package body rv_bench_pkg;
