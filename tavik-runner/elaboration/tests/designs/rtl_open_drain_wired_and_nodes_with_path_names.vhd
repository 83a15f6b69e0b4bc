library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package od_pkg is
  type od_vector is array (natural range <>) of std_ulogic;
  function wired_and(v : od_vector) return std_ulogic;
  subtype od_logic is wired_and std_ulogic;
  type od_array is array (natural range <>) of od_logic;
end package;

package body od_pkg is
  function wired_and(v : od_vector) return std_ulogic is
    variable r : std_ulogic := 'H';
  begin
    for i in v'range loop
      if v(i) = '0' then
        return '0';
      elsif v(i) = 'X' then
        r := 'X';
      end if;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.od_pkg.all;

entity od_node is
  generic (ID : natural; PATTERN : std_logic_vector);
  port (clk : in std_logic; line_o : inout od_logic; seen : out std_logic_vector);
end entity;

architecture rtl of od_node is
  signal k : natural range 0 to PATTERN'length - 1 := 0;
begin
  process (clk)
    alias p : std_logic_vector(0 to PATTERN'length - 1) is PATTERN;
  begin
    if rising_edge(clk) then
      line_o <= '0' when p(k) = '0' else 'Z';
      k <= (k + 1) mod PATTERN'length;
    end if;
  end process;

  watch : process (clk)
    variable n : natural := 0;
  begin
    if falling_edge(clk) then
      if n < seen'length then
        seen(seen'low + n) <= to_x01(line_o);
      end if;
      n := n + 1;
      if n = 1 and ID = 1 then
        report "node " & integer'image(ID) & " at " & watch'path_name;
        report "instance " & rtl'instance_name;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.env.all;
use work.od_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal bus_line : od_logic;
  type seen_array is array (0 to 2) of std_logic_vector(0 to 7);
  signal seen : seen_array;
  constant PATTERNS : seen_array := ("11011111", "10111101", "11110111");
begin
  clk <= not clk after 5 ns when now < 100 ns;
  nodes : for i in 0 to 2 generate
    u : entity work.od_node generic map (ID => i, PATTERN => PATTERNS(i))
      port map (clk => clk, line_o => bus_line, seen => seen(i));
  end generate;

  process
    variable period : real := 10.0e-9;
    variable t : time := 1.5 ns;
  begin
    wait for 95 ns;
    for i in seen'range loop
      report "node " & to_string(i) & " saw " & to_string(seen(i));
    end loop;
    report "line " & std_ulogic'image(bus_line) & ", f = " & real'image(1.0 / period) &
           ", sqrt " & to_string(sqrt(2.0), 4) & ", t = " & time'image(t) & " " & to_string(t * 3, ns) &
           ", " & to_string(now, us) & ", log2 " & integer'image(integer(ceil(log2(real(1000)))));
    assert seen(0) = "10010101" report "unexpected wired-and" severity error;
    finish(3);
  end process;
end architecture;
