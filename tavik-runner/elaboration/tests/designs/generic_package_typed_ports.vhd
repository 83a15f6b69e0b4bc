-- A generic package with a generic type, a generic subprogram with a box default and a generic constant,
-- instantiated in an architecture and given to an entity whose ports, signals, variables and instances
-- of a stage with generic-typed ports use its type, its array type and its constant.
library ieee;
use ieee.std_logic_1164.all;

package fifo_pkg is
  generic (type element; function image(x : element) return string is <>; depth : positive := 4);
  type store is array (0 to depth - 1) of element;
  function describe(s : store) return string;
end package;
package body fifo_pkg is
  function describe(s : store) return string is
  begin
    return image(s(0)) & ".." & image(s(depth - 1));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity stage is
  generic (type t; function image(x : t) return string is <>);
  port (clk : in std_logic; d : in t; q : out t);
end entity;
architecture a of stage is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= d;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity pipe is
  generic (package f is new work.fifo_pkg generic map (<>));
  port (clk : in std_logic; d : in f.element; q : out f.element);
end entity;
architecture a of pipe is
  signal mid : f.element;
  use f.all;
begin
  s1 : entity work.stage generic map (t => f.element, image => f.image) port map (clk, d, mid);
  s2 : entity work.stage generic map (t => f.element, image => f.image) port map (clk, mid, q);
  process (clk)
    variable seen : f.store;
    variable k : natural := 0;
  begin
    if falling_edge(clk) then
      seen(k mod f.depth) := q;
      k := k + 1;
      if k = 6 then
        report "pipe saw " & describe(seen);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
  function to_string(x : unsigned) return string is
  begin
    if is_x(x) then
      return "none";
    end if;
    return integer'image(to_integer(x));
  end function;
  package f_i is new work.fifo_pkg generic map (element => unsigned(3 downto 0), image => to_string);
  signal clk : std_logic := '0';
  signal d, q : unsigned(3 downto 0) := (others => '0');
begin
  p : entity work.pipe generic map (f => f_i) port map (clk, d, q);
  process
  begin
    for i in 1 to 7 loop
      d <= to_unsigned(i, 4);
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      report "q = " & to_string(q);
    end loop;
    wait;
  end process;
end architecture;
