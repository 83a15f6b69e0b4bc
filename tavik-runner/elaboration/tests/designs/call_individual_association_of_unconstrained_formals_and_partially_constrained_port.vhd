-- individual association of unconstrained formals of subprograms and of partially constrained ports
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type slv_array is array (natural range <>) of std_logic_vector;
  type pair_t is record
    a : std_logic_vector;
    b : unsigned;
  end record;
  function weight(v : std_logic_vector) return natural;
  function total(pr : pair_t) return natural;
  procedure split(v : in std_logic_vector; variable hi, lo : out std_logic_vector);
end package;
package body p is
  function weight(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then n := n + 1; end if;
    end loop;
    return n * 100 + v'length * 10 + v'left;
  end function;
  function total(pr : pair_t) return natural is
  begin
    return weight(pr.a) + to_integer(pr.b);
  end function;
  procedure split(v : in std_logic_vector; variable hi, lo : out std_logic_vector) is
  begin
    hi := v(v'left downto v'left - hi'length + 1);
    lo := v(lo'length - 1 + v'right downto v'right);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity two_lanes is
  port (lanes : in slv_array(0 to 1); o : out std_logic_vector);
end entity;
architecture rtl of two_lanes is
begin
  o <= lanes(0) & lanes(1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity tb is end;
architecture sim of tb is
  signal x : std_logic_vector(3 downto 0) := "1010";
  signal y : std_logic_vector(3 downto 0) := "0111";
  signal o : std_logic_vector(7 downto 0);
begin
  u : entity work.two_lanes port map (lanes(0) => x, lanes(1) => y, o => o);
  process
    variable h, l : std_logic_vector(1 downto 0);
    variable w : std_logic_vector(5 downto 0) := "110011";
  begin
    report "w1=" & integer'image(weight(v(3) => '1', v(0 to 2) => "011"));
    report "w2=" & integer'image(weight(v(1) => '1', v(2) => '1', v(3) => '0'));
    report "t=" & integer'image(total(pr.a => "111", pr.b => to_unsigned(5, 4)));
    split(v => w, hi => h, lo => l);
    report "h=" & to_string(h) & " l=" & to_string(l);
    wait for 1 ns;
    report "o=" & to_string(o);
    wait;
  end process;
end architecture;
