-- Wide counters and clocking as timer cores write them: a 64-bit free
-- running cycle counter with a load, a 48-bit counter with a clock enable
-- from a prescaler, a latch-based clock gate (enable latched while the clock
-- is low), a divided clock, and a DDR-style pair of registers on both edges.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity cycle_counter is
  port (
    clk, rst, load : in std_logic;
    load_value : in unsigned(63 downto 0);
    count : out unsigned(63 downto 0);
    wrapped : out std_logic);
end entity;

architecture rtl of cycle_counter is
  signal c : unsigned(63 downto 0) := (others => '0');
begin
  process (clk, rst)
  begin
    if rst = '1' then
      c <= (others => '0');
      wrapped <= '0';
    elsif rising_edge(clk) then
      if load = '1' then
        c <= load_value;
      else
        c <= c + 1;
        if c = x"FFFF_FFFF_FFFF_FFFF" then
          wrapped <= '1';
        end if;
      end if;
    end if;
  end process;
  count <= c;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity clock_gate is
  port (clk, en : in std_logic; gclk : out std_logic);
end entity;

architecture latch of clock_gate is
  signal en_l : std_logic := '0';
begin
  process (clk, en)
  begin
    if clk = '0' then
      en_l <= en;
    end if;
  end process;
  gclk <= clk and en_l;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal load : std_logic := '0';
  signal load_value, count : unsigned(63 downto 0) := (others => '0');
  signal wrapped : std_logic;
  signal ce : std_logic := '0';
  signal pre : natural range 0 to 4 := 0;
  signal slow : unsigned(47 downto 0) := x"0000_FFFF_FFFE";
  signal gate_en, gclk : std_logic := '0';
  signal gated_ticks : natural := 0;
  signal div2 : std_logic := '0';
  signal div_ticks : natural := 0;
  signal rise_q, fall_q : natural := 0;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  cnt : entity work.cycle_counter port map (clk, rst, load, load_value, count, wrapped);
  cg : entity work.clock_gate port map (clk => clk, en => gate_en, gclk => gclk);

  -- clock enable every fifth cycle
  process (clk)
  begin
    if rising_edge(clk) then
      ce <= '0';
      if pre = 4 then
        pre <= 0;
        ce <= '1';
      else
        pre <= pre + 1;
      end if;
      if ce = '1' then
        slow <= slow + 1;
      end if;
    end if;
  end process;

  process (gclk)
  begin
    if rising_edge(gclk) then
      gated_ticks <= gated_ticks + 1;
    end if;
  end process;

  div2 <= not div2 when rising_edge(clk);
  process (div2)
  begin
    if falling_edge(div2) then
      div_ticks <= div_ticks + 1;
    end if;
  end process;

  ddr : process (clk)
  begin
    if rising_edge(clk) then
      rise_q <= rise_q + 1;
    elsif falling_edge(clk) then
      fall_q <= fall_q + 2;
    end if;
  end process;

  process
  begin
    wait for 12 ns;
    rst <= '0';
    wait until falling_edge(clk);
    load_value <= x"FFFF_FFFF_FFFF_FFFD";
    load <= '1';
    wait until falling_edge(clk);
    load <= '0';
    for i in 1 to 4 loop
      wait until falling_edge(clk);
    end loop;
    report "64-bit count " & to_hstring(count) & " wrapped " & std_logic'image(wrapped);
    assert count = 1 and wrapped = '1' severity error;
    -- gate the clock on for three cycles; the enable changes while clk is high
    wait until rising_edge(clk);
    wait for 1 ns;
    gate_en <= '1';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    gate_en <= '0';
    for i in 1 to 40 loop
      wait until falling_edge(clk);
    end loop;
    report "48-bit slow counter " & to_hstring(slow) & ", gated ticks " & integer'image(gated_ticks)
      & ", div2 falls " & integer'image(div_ticks) & ", ddr " & integer'image(rise_q) & "/" & integer'image(fall_q);
    assert gated_ticks = 3 report "gated ticks " & integer'image(gated_ticks) severity error;
    assert slow(47 downto 32) = x"0001" severity error;
    done <= true;
    wait;
  end process;
end architecture;
