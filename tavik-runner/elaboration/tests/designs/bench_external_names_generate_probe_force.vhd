-- A bench that probes and forces signals deep in a generated hierarchy through external names:
-- aliases of a counter inside each generate index, a constant of an instance, and a force
-- of an internal enable that stalls one lane for a while.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity lane is
  generic (ID : natural);
  port (clk : in std_logic; total : out unsigned(7 downto 0));
end entity lane;

architecture rtl of lane is
  constant STEP : natural := ID + 1;
  signal en : std_logic := '1';
  signal count : unsigned(7 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      count <= count + STEP;
    end if;
  end process;
  total <= count;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity core is
  port (clk : in std_logic; sum : out unsigned(7 downto 0));
end entity core;

architecture rtl of core is
  type totals_t is array (0 to 2) of unsigned(7 downto 0);
  signal totals : totals_t;
begin
  g : for i in 0 to 2 generate
    u : entity work.lane generic map (ID => i) port map (clk, totals(i));
  end generate;
  sum <= totals(0) + totals(1) + totals(2);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal sum : unsigned(7 downto 0);
begin
  dut : entity work.core port map (clk, sum);

  process
    alias c0 is <<signal .tb.dut.g(0).u.count : unsigned(7 downto 0)>>;
    alias c2 is <<signal .tb.dut.g(2).u.count : unsigned(7 downto 0)>>;
    alias en1 is <<signal .tb.dut.g(1).u.en : std_logic>>;
    constant step2 : natural := <<constant .tb.dut.g(2).u.STEP : natural>>;
    procedure tick is
    begin
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
    end procedure;
  begin
    report "step of lane 2 is " & integer'image(step2);
    for t in 1 to 6 loop
      if t = 3 then
        en1 <= force '0';
      elsif t = 5 then
        en1 <= release;
      end if;
      tick;
      report "t" & integer'image(t) & " c0 " & integer'image(to_integer(c0)) & " lane1 "
        & integer'image(to_integer(<<signal dut.g(1).u.count : unsigned(7 downto 0)>>)) & " c2 "
        & integer'image(to_integer(c2)) & " en1 " & std_logic'image(en1) & " sum "
        & integer'image(to_integer(sum));
    end loop;
    std.env.stop;
    wait;
  end process;
end architecture sim;
