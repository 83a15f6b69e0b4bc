-- Nonobject aliases: operators with signatures from STANDARD and numeric_std, a character literal, an enumeration literal, subprograms of IEEE and TEXTIO, NOW, types and a package (GHDL 2.0 cannot analyse the last two forms)
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r3l_pkg is
  type mode_t is (IDLE, RUN);
  function f(x : integer) return integer;
end package;
package body r3l_pkg is
  function f(x : integer) return integer is begin return x; end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3l_pkg.all;
entity r3l_e is port (clk : in std_ulogic); end entity;
architecture a of r3l_e is
  alias plus is "+" [integer, integer return integer];
  alias std_plus is std.standard."+" [integer, integer return integer];
  alias u_add is ieee.numeric_std."+" [unsigned, unsigned return unsigned];
  alias lo is '0' [return std_ulogic];
  alias idle_a is IDLE [return mode_t];
  alias ff is f [integer return integer];
  alias rise is rising_edge [std_ulogic return boolean];
  alias tostr is to_string [integer return string];
  alias now_a is std.standard.now [return delay_length];
  alias int_t is integer;
  alias sl is std_logic;
  alias mode is work.r3l_pkg.mode_t;
  alias pkg is work.r3l_pkg;
  alias rd is std.textio.read [std.textio.line, integer];
  alias clk_a is clk;
  alias tu is to_unsigned [natural, natural return unsigned];
  signal s : int_t := plus(1, std_plus(2, 3));
  signal m : mode := idle_a;
  signal l : sl := lo;
  signal u : unsigned(3 downto 0) := u_add(tu(1, 4), tu(2, 4));
begin
  process(clk_a)
  begin
    if rise(clk_a) then
      s <= ff(s) + pkg.f(1);
      report tostr(s) & " at " & time'image(now_a);
    end if;
  end process;
end architecture;
