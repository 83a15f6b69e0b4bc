-- Aliases of subprograms and literals chosen by signatures: operators of std_logic_1164,
-- numeric_std conversions and resize through selected names, textio procedures, NOW,
-- character and enumeration literals, members of a generic package instance (including an
-- alias declared inside the generic package of its generic function), a generic subprogram
-- instance and a user operator; calls through them use positional and named association.
package as2_fmt_pkg is
  generic (type t; function image (x : t) return string);
  alias to_str is image [t return string];
  function twice (x : t) return string;
  procedure show (x : t);
  alias shw is show [t];
end;
package body as2_fmt_pkg is
  function twice (x : t) return string is begin return to_str(x) & to_str(x); end;
  procedure show (x : t) is begin report to_str(x); end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; use std.textio.all;
entity tb2_alias_signatures is end;
architecture tb of tb2_alias_signatures is
  type state_t is (idle, busy);
  alias my_and is ieee.std_logic_1164."and" [std_ulogic, std_ulogic return ux01];
  alias my_to_int is to_integer [unsigned return natural];
  alias hw is hwrite [line, std_logic_vector, side, width];
  alias L0 is '0' [return std_ulogic];
  alias idle_s is idle [return state_t];
  alias get_now is now [return delay_length];
  alias rs is ieee.numeric_std.resize [unsigned, natural return unsigned];
  alias rs2 is rs [unsigned, natural return unsigned];
  function iimg (x : integer) return string is begin return integer'image(x); end;
  package ip is new work.as2_fmt_pkg generic map (t => integer, image => iimg);
  alias ip_twice is ip.twice [integer return string];
  alias ip_str is ip.to_str [integer return string];
  procedure swap generic (type e) parameter (a, b : inout e) is
    variable tmp : e := a;
  begin a := b; b := tmp; end;
  procedure swap_int is new swap generic map (e => integer);
  alias sw is swap_int [integer, integer];
  function "+" (l : state_t; r : integer) return state_t is begin return state_t'val((state_t'pos(l) + r) mod 2); end;
  alias plus is "+" [state_t, integer return state_t];
begin
  process
    variable u : unsigned(7 downto 0) := x"0F";
    variable l : line;
    variable a, b : integer := 1;
    variable st : state_t := idle_s;
    variable sl : std_ulogic := L0;
  begin
    sl := my_and(sl, '1') and my_and('1', L0);
    a := my_to_int(u) + my_to_int(arg => rs(u, 4)) + to_integer(rs2(arg => u, new_size => 16));
    hw(l, std_logic_vector(u), right, 4);
    hw(l, x"AB");
    writeline(output, l);
    report time'image(get_now) & ip_twice(3) & ip_str(4) & ip.to_str(5);
    ip.shw(7);
    sw(a, b);
    st := plus(st, 1);
    st := st + 1;
    st := "+"(st, 1);
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package as2_names_pkg is
  -- One designator, several aliases: the call picks by argument type.
  alias to_str is to_hstring [unsigned return string];
  alias to_str is to_string [integer return string];
  alias to_str is to_string [std_ulogic_vector return string];
  alias to_str is to_string [time, time return string];
  alias bv_and is "and" [bit_vector, bit_vector return bit_vector];
  alias bv_eq is "=" [bit_vector, bit_vector return boolean];
  alias int_max is maximum [integer, integer return integer];
  alias put is write [line, string, side, width];
  alias put is write [line, integer, side, width];
  alias put_line is writeline [text, line];
  procedure log_line (msg : string);
end package;

package body as2_names_pkg is
  procedure log_line (msg : string) is
    variable l : line;
  begin
    put(l, msg);
    put(l, msg'length, right, 6);
    put_line(output, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.as2_names_pkg.all;

entity tb2_alias_users is
end entity;

architecture tb of tb2_alias_users is
  signal count : unsigned(11 downto 0) := x"0A5";
begin
  process is
    variable mask : bit_vector(3 downto 0) := "1100";
  begin
    log_line(to_str(count) & " " & to_str(42) & " " & to_str(std_ulogic_vector'("01XZ")) & " " &
             to_str(now, ns));
    mask := bv_and(mask, "1010");
    assert bv_eq(mask, "1000") report "mask " & to_string(mask) severity error;
    log_line("max " & to_str(int_max(3, int_max(7, -1))));
    log_line(to_str(value => 5));
    wait;
  end process;
end architecture;
