library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.soc_pkg.all;

-- writes the program as a hex file while the design is elaborated
package prog_pkg is
  constant PROG_FILE : string := "prog.hex";
  impure function write_program(name : string) return boolean;
  constant PROG_WRITTEN : boolean;
end package;

package body prog_pkg is
  impure function write_program(name : string) return boolean is
    file f : text open write_mode is name;
    variable l : line;
    variable p : rom_t := (others => (others => '0'));
    constant msg : string := "OK" & LF;
  begin
    -- r1 = 7 * 6 by repeated addition, stored in RAM[8]
    p(0) := li(1, 0);
    p(1) := li(2, 6);
    p(2) := li(3, 7);
    p(3) := alu(OP_ADD, 1, 1, 3);
    p(4) := enc(OP_ADDI, 2, 2, 0, -1);
    p(5) := br(OP_BNE, 2, 0, 3);
    p(6) := st(1, 0, 8);
    -- send the message, waiting for the transmitter between bytes
    p(7) := li(4, 16#1000#);
    for i in msg'range loop
      p(8 + (i - 1) * 5) := li(5, character'pos(msg(i)));
      p(9 + (i - 1) * 5) := st(5, 4, 0);
      p(10 + (i - 1) * 5) := ld(6, 4, 1);
      p(11 + (i - 1) * 5) := enc(OP_SHL, 6, 6, 0, 31);
      p(12 + (i - 1) * 5) := br(OP_BNE, 6, 0, 10 + (i - 1) * 5);
    end loop;
    p(23) := enc(OP_HALT, 0, 0, 0, 0);
    for i in 0 to 23 loop
      hwrite(l, p(i));
      writeline(f, l);
    end loop;
    return true;
  end function;

  constant PROG_WRITTEN : boolean := write_program(PROG_FILE);
end package body;
