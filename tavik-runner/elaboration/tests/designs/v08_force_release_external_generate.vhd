-- A test bench that reaches into generated lanes through external names, reads their counters, forces
-- a lane's internal signal and a port from outside, releases them, and checks the lanes again.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity lane is
  generic (id : natural);
  port (clk : in std_logic; en : in std_logic; total : out unsigned(7 downto 0));
end entity;

architecture rtl of lane is
  signal count : unsigned(7 downto 0) := (others => '0');
  signal step : unsigned(7 downto 0) := to_unsigned(id + 1, 8);
begin
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      count <= count + step;
    end if;
  end process;
  total <= count;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type totals_t is array (0 to 3) of unsigned(7 downto 0);
  signal clk : std_logic := '0';
  signal en : std_logic_vector(0 to 3) := (others => '1');
  signal totals : totals_t;

  procedure tick(signal c : out std_logic; n : positive) is
  begin
    for i in 1 to n loop
      c <= '1';
      wait for 5 ns;
      c <= '0';
      wait for 5 ns;
    end loop;
  end procedure;

  function show(t : totals_t) return string is
  begin
    return integer'image(to_integer(t(0))) & " " & integer'image(to_integer(t(1))) & " "
      & integer'image(to_integer(t(2))) & " " & integer'image(to_integer(t(3)));
  end function;
begin
  gen : for i in 0 to 3 generate
    u : entity work.lane generic map (id => i) port map (clk, en(i), totals(i));
  end generate;

  process
    alias step2 is <<signal .tb.gen(2).u.step : unsigned(7 downto 0)>>;
    alias count1 is <<signal .tb.gen(1).u.count : unsigned(7 downto 0)>>;
    alias en3 is <<signal .tb.gen(3).u.en : std_logic>>;
  begin
    tick(clk, 3);
    report "after 3: " & show(totals) & " step2 " & to_string(step2) & " count1 " & to_hstring(count1);
    step2 <= force to_unsigned(10, 8);
    en3 <= force '0';
    tick(clk, 2);
    report "forced: " & show(totals) & " en3 " & std_logic'image(en3);
    step2 <= release;
    en3 <= release;
    count1 <= force x"F0";
    wait for 1 ns;
    report "count1 forced, total1 " & integer'image(to_integer(totals(1)));
    count1 <= release;
    tick(clk, 1);
    report "released: " & show(totals) & " en3 " & std_logic'image(en3);
    assert totals(2) = 3 * 3 + 2 * 10 + 3 report "lane 2 total" severity failure;
    wait;
  end process;
end architecture;
