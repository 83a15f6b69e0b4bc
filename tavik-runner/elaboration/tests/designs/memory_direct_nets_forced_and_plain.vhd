-- A memory signal whose elements each have one driver, beside a signal with one driver that is forced and
-- released: the first has direct nets, the second keeps its tapes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type mem_t is array (0 to 63) of std_logic_vector(7 downto 0);
  signal mem : mem_t;
  signal q : std_logic_vector(7 downto 0) := x"00";
  signal seen : natural := 0;
begin
  writer : process
  begin
    for i in 0 to 63 loop
      mem(i) <= std_logic_vector(to_unsigned(i * 3 mod 256, 8));
      q <= std_logic_vector(to_unsigned(i, 8));
      wait for 1 ns;
    end loop;
    wait;
  end process;

  watcher : process (q)
  begin
    seen <= seen + 1;
  end process;

  checker : process
    variable sum : natural := 0;
  begin
    wait for 10.5 ns;
    q <= force x"AA";
    wait for 1 ns;
    assert q = x"AA" report "the force does not hold" severity error;
    q <= release;
    wait for 1 ns;
    report "released q=" & to_hstring(q);
    wait for 60 ns;
    for i in 0 to 63 loop
      sum := sum + to_integer(unsigned(mem(i)));
    end loop;
    report "sum=" & integer'image(sum) & " q=" & to_hstring(q) & " seen=" & integer'image(seen);
    wait;
  end process;
end architecture;
