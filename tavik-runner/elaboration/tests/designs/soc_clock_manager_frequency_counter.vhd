-- A clocking block model as an SoC simulation top uses it: clock sources
-- whose periods come from real-valued frequency generics (time arithmetic
-- with real and integer factors), a divider with a duty-cycle generic, a
-- locked signal after a settle count, a reset sequencer releasing resets
-- in order per domain with synchronisers, and a frequency counter that
-- measures each clock against a reference over a gate window.
library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;

entity clk_source is
  generic (FREQ_HZ : real; PHASE : time := 0 ns);
  port (enable : in boolean; clk : out std_logic := '0');
end entity;

architecture model of clk_source is
  constant PERIOD : time := 1 sec / FREQ_HZ;
begin
  process
  begin
    wait for PHASE;
    while true loop
      if not enable then
        clk <= '0';
        wait until enable;
      end if;
      clk <= '1';
      wait for PERIOD / 2;
      clk <= '0';
      wait for PERIOD - PERIOD / 2;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity clk_divider is
  generic (DIVIDE : positive; HIGH_COUNT : positive);
  port (clk_in, arst : in std_logic; clk_out : out std_logic; locked : out boolean);
begin
  assert HIGH_COUNT < DIVIDE report "duty cycle out of range" severity failure;
end entity;

architecture rtl of clk_divider is
  signal count : natural range 0 to DIVIDE - 1 := 0;
  signal cycles : natural range 0 to 15 := 0;
begin
  process (clk_in, arst)
  begin
    if arst = '1' then
      count <= 0; cycles <= 0; clk_out <= '0';
    elsif rising_edge(clk_in) then
      count <= (count + 1) mod DIVIDE;
      clk_out <= '1' when count < HIGH_COUNT else '0';
      if count = DIVIDE - 1 and cycles < 15 then cycles <= cycles + 1; end if;
    end if;
  end process;
  locked <= cycles >= 4;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity reset_sync is
  generic (STAGES : positive := 3);
  port (clk, arst_in : in std_logic; rst_out : out std_logic);
end entity;

architecture rtl of reset_sync is
  signal chain : std_logic_vector(STAGES - 1 downto 0) := (others => '1');
begin
  -- asserted asynchronously, released synchronously
  process (clk, arst_in)
  begin
    if arst_in = '1' then
      chain <= (others => '1');
    elsif rising_edge(clk) then
      chain <= chain(STAGES - 2 downto 0) & '0';
    end if;
  end process;
  rst_out <= chain(STAGES - 1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal en : boolean := false;
  signal ref, sys, io, slow : std_logic;
  signal arst : std_logic := '1';
  signal locked : boolean;
  signal rst_sys, rst_io, rst_slow : std_logic;
  signal gate : boolean := false;
  type counts_t is array (0 to 2) of natural;
  signal counts : counts_t := (others => 0);
  signal order : string(1 to 3) := "...";
  signal pos : natural := 0;
begin
  ref_osc : entity work.clk_source generic map (FREQ_HZ => 10.0e6) port map (en, ref);
  sys_osc : entity work.clk_source generic map (FREQ_HZ => 125.0e6, PHASE => 1.3 ns) port map (en, sys);
  div : entity work.clk_divider generic map (DIVIDE => 5, HIGH_COUNT => 2) port map (sys, arst, io, locked);
  slow_osc : entity work.clk_source generic map (32.768e3 * 100.0) port map (enable => en, clk => slow);

  rs_sys : entity work.reset_sync port map (sys, arst, rst_sys);
  rs_io : entity work.reset_sync generic map (STAGES => 2) port map (io, arst, rst_io);
  rs_slow : entity work.reset_sync generic map (2) port map (slow, arst, rst_slow);

  -- the order in which the domains leave reset
  watch : process (rst_sys, rst_io, rst_slow)
    variable p : natural := 0;
  begin
    if falling_edge(rst_sys) then p := p + 1; order(p) <= 'S'; end if;
    if falling_edge(rst_io) then p := p + 1; order(p) <= 'I'; end if;
    if falling_edge(rst_slow) then p := p + 1; order(p) <= 'L'; end if;
  end process;

  count_sys : process (sys) begin if rising_edge(sys) and gate then counts(0) <= counts(0) + 1; end if; end process;
  count_io : process (io) begin if rising_edge(io) and gate then counts(1) <= counts(1) + 1; end if; end process;
  count_slow : process (slow) begin if rising_edge(slow) and gate then counts(2) <= counts(2) + 1; end if; end process;

  process
    variable t0 : time;
  begin
    report "periods: sys " & time'image(1 sec / 125.0e6) & ", slow " & time'image(1 sec / (32.768e3 * 100.0));
    en <= true;
    wait for 50 ns;
    arst <= '0';
    t0 := now;
    wait until locked;
    report "divider locked after " & time'image(now - t0);
    wait until order(3) /= '.' for 5 us;
    report "reset release order " & order;
    -- gate: 20 reference periods = 2 us
    wait until rising_edge(ref);
    gate <= true;
    for i in 1 to 20 loop wait until rising_edge(ref); end loop;
    gate <= false;
    wait for 1 ns;
    report "counts in 2 us: sys " & integer'image(counts(0)) & ", io " & integer'image(counts(1)) &
      ", slow " & integer'image(counts(2));
    assert counts(0) = 250 and counts(1) = 50 report "frequency mismatch" severity error;
    assert abs (counts(2) - 6) <= 1 report "slow clock frequency" severity error;
    en <= false;
    wait;
  end process;
end architecture;
