-- Visibility in core packages: user minimum/maximum beside the predefined ones, a generic hiding a package constant, a signal hiding a function, enumeration literals shared by two types, record elements named like attributes and severity levels
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r3p_a is
  constant XLEN : natural := 32;
  type st_a_t is (IDLE, READ, WRITE, DONE);
  function minimum(a, b : integer) return integer;
  function maximum(a, b : integer) return integer;
  function parity(v : std_ulogic_vector) return std_ulogic;
  type rec_t is record
    error : std_ulogic;
    note  : std_ulogic;
    high  : natural;
    low   : natural;
    length : natural;
    value : std_ulogic_vector(7 downto 0);
    event : boolean;
    range_ok : boolean;
  end record;
end package;
package body r3p_a is
  function minimum(a, b : integer) return integer is
  begin
    if a < b then return a; else return b; end if;
  end function;
  function maximum(a, b : integer) return integer is
  begin
    if a > b then return a; else return b; end if;
  end function;
  function parity(v : std_ulogic_vector) return std_ulogic is
  begin
    return xor v;
  end function;
end package body;

package r3p_b is
  type st_b_t is (IDLE, BUSY, DONE);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.r3p_a.all;
use work.r3p_b.all;
entity r3p_e is
  generic (XLEN : positive := 64);
  port (clk : in std_ulogic; d : in std_ulogic_vector(XLEN - 1 downto 0); q : out std_ulogic_vector(XLEN - 1 downto 0));
end entity;
architecture a of r3p_e is
  signal sa : st_a_t := IDLE;
  signal sb : st_b_t := IDLE;
  signal parity : std_ulogic_vector(3 downto 0);
  signal r : rec_t;
  constant W : natural := minimum(XLEN, 48);
  constant W2 : natural := maximum(3, W) + work.r3p_a.XLEN;
  signal x : integer := minimum(1, 2);
begin
  parity(0) <= d(0);
  parity(3 downto 1) <= d(3 downto 1);
  r.error <= parity(1);
  r.note <= r.error;
  r.high <= r.low + r.length;
  r.value <= d(7 downto 0);
  r.event <= r.value'event;
  r.range_ok <= r.high < 8 and r.value'high = 7;
  process(clk)
    variable l : line;
  begin
    if rising_edge(clk) then
      case sa is
        when IDLE => sa <= READ;
        when READ => sa <= WRITE;
        when WRITE => sa <= DONE;
        when DONE => sa <= IDLE;
      end case;
      case sb is
        when IDLE => sb <= BUSY;
        when BUSY => sb <= DONE;
        when others => sb <= IDLE;
      end case;
      if sa = READ and sb = DONE then
        write(l, string'("read"));
        writeline(output, l);
      end if;
      q <= (others => '0');
      q(W - 1 downto 0) <= d(W - 1 downto 0);
      q(0) <= work.r3p_a.parity(d);
    end if;
  end process;
end architecture;
