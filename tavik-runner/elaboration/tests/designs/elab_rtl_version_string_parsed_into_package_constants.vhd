-- A version string in one package parsed by another into constants with integer'value; a generic
-- package instantiated with a width from ceil(log2(real)); a top generic defaulted from a deferred string.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package base_pkg is
  constant CLK_HZ : natural;
  constant VERSION : string;
end package;
package body base_pkg is
  constant CLK_HZ : natural := 48_000_000;
  constant VERSION : string := "2.11.7";
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.base_pkg.all;

package derived_pkg is
  function field(s : string; n : natural) return natural;
  constant MAJOR : natural := field(VERSION, 0);
  constant MINOR : natural := field(VERSION, 1);
  constant PATCH : natural := field(VERSION, 2);
  constant TICKS_PER_MS : natural := CLK_HZ / 1000;
  constant VERSION_WORD : std_logic_vector(23 downto 0) :=
    std_logic_vector(to_unsigned(MAJOR, 8)) & std_logic_vector(to_unsigned(MINOR, 8)) & std_logic_vector(to_unsigned(PATCH, 8));
end package;

package body derived_pkg is
  function field(s : string; n : natural) return natural is
    variable start : positive := s'left;
    variable k : natural := 0;
  begin
    for i in s'range loop
      if s(i) = '.' then
        if k = n then
          return integer'value(s(start to i - 1));
        end if;
        k := k + 1;
        start := i + 1;
      end if;
    end loop;
    assert k = n report "field " & integer'image(n) & " missing in " & s severity failure;
    return integer'value(s(start to s'right));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gcounter is
  generic (WIDTH : positive; WRAP : natural);
  subtype count_t is unsigned(WIDTH - 1 downto 0);
  function next_count(c : count_t) return count_t;
  constant LIMIT : count_t := to_unsigned(WRAP, WIDTH);
end package;
package body gcounter is
  function next_count(c : count_t) return count_t is
  begin
    if c = LIMIT then return (others => '0'); end if;
    return c + 1;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.base_pkg.all;
use work.derived_pkg.all;

entity tb is
  generic (ID : string := "board-" & VERSION);
end entity;

architecture sim of tb is
  constant MS_BITS : natural := integer(ceil(log2(real(TICKS_PER_MS))));
  package ms_cnt is new work.gcounter generic map (WIDTH => MS_BITS, WRAP => TICKS_PER_MS / 4000 - 1);
  use ms_cnt.all;
  signal c : count_t := (others => '0');
  signal clk : std_logic := '0';
begin
  clk <= not clk after 10 ns;
  process (clk) begin
    if rising_edge(clk) then c <= next_count(c); end if;
  end process;
  process
  begin
    report ID & " v" & integer'image(MAJOR) & "." & integer'image(MINOR) & "." & integer'image(PATCH)
      & " word " & to_hstring(VERSION_WORD) & " ticks/ms " & integer'image(TICKS_PER_MS)
      & " bits " & integer'image(MS_BITS) & " limit " & integer'image(to_integer(LIMIT));
    for i in 1 to 14 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "count " & integer'image(to_integer(c)) & " width " & integer'image(c'length);
    std.env.stop;
    wait;
  end process;
end architecture;
