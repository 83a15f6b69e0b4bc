-- Small peripherals: reset synchronizer, clock enable divider, PWM,
-- debouncer, seven-segment decoder, two-flop and pulse synchronizers and a
-- VGA-like timing generator with generics of type positive and time.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity reset_sync is
  port (clk, arst_n : in std_logic; rst_n : out std_logic);
end entity;

architecture rtl of reset_sync is
  signal ff : std_logic_vector(1 downto 0) := "00";
begin
  process (clk, arst_n)
  begin
    if arst_n = '0' then
      ff <= "00";
    elsif rising_edge(clk) then
      ff <= ff(0) & '1';
    end if;
  end process;
  rst_n <= ff(1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity clk_enable is
  generic (DIV : positive := 4);
  port (clk, rst_n : in std_logic; ce : out std_logic);
end entity;

architecture rtl of clk_enable is
  signal cnt : integer range 0 to DIV - 1 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      ce <= '0';
      if rst_n = '0' then
        cnt <= 0;
      elsif cnt = DIV - 1 then
        cnt <= 0;
        ce <= '1';
      else
        cnt <= cnt + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pwm is
  generic (BITS : positive := 4);
  port (clk, ce, rst_n : in std_logic;
        duty : in unsigned(BITS - 1 downto 0);
        pwm_out : out std_logic);
end entity;

architecture rtl of pwm is
  signal cnt : unsigned(BITS - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst_n = '0' then
        cnt <= (others => '0');
      elsif ce = '1' then
        cnt <= cnt + 1;
      end if;
    end if;
  end process;
  pwm_out <= '1' when cnt < duty else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity debounce is
  generic (STABLE : positive := 3);
  port (clk, noisy : in std_logic; clean : out std_logic := '0');
end entity;

architecture rtl of debounce is
  signal sync : std_logic_vector(1 downto 0) := "00";
  signal count : natural range 0 to STABLE := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      sync <= sync(0) & noisy;
      if sync(1) = clean then
        count <= 0;
      elsif count = STABLE - 1 then
        clean <= sync(1);
        count <= 0;
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity seg7 is
  port (digit : in std_logic_vector(3 downto 0); seg : out std_logic_vector(6 downto 0));
end entity;

architecture rtl of seg7 is
begin
  with digit select seg <=
    "1111110" when x"0", "0110000" when x"1", "1101101" when x"2", "1111001" when x"3",
    "0110011" when x"4", "1011011" when x"5", "1011111" when x"6", "1110000" when x"7",
    "1111111" when x"8", "1111011" when x"9", "1110111" when x"A", "0011111" when x"B",
    "1001110" when x"C", "0111101" when x"D", "1001111" when x"E", "1000111" when x"F",
    "0000000" when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity pulse_sync is
  port (clk_a, pulse_a, clk_b : in std_logic; pulse_b : out std_logic);
end entity;

architecture rtl of pulse_sync is
  signal toggle : std_logic := '0';
  signal sync : std_logic_vector(2 downto 0) := "000";
  attribute async_reg : string;
  attribute async_reg of sync : signal is "true";
begin
  process (clk_a)
  begin
    if rising_edge(clk_a) then
      toggle <= toggle xor pulse_a;
    end if;
  end process;
  process (clk_b)
  begin
    if rising_edge(clk_b) then
      sync <= sync(1 downto 0) & toggle;
    end if;
  end process;
  pulse_b <= sync(2) xor sync(1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity vga_timing is
  generic (H_ACTIVE : positive := 8; H_FP : positive := 2; H_SYNC : positive := 3; H_BP : positive := 1;
           V_ACTIVE : positive := 4; V_FP : positive := 1; V_SYNC : positive := 1; V_BP : positive := 1);
  port (clk, rst_n : in std_logic;
        hsync, vsync, active : out std_logic;
        x : out natural range 0 to H_ACTIVE + H_FP + H_SYNC + H_BP - 1;
        y : out natural range 0 to V_ACTIVE + V_FP + V_SYNC + V_BP - 1);
end entity;

architecture rtl of vga_timing is
  constant H_TOTAL : positive := H_ACTIVE + H_FP + H_SYNC + H_BP;
  constant V_TOTAL : positive := V_ACTIVE + V_FP + V_SYNC + V_BP;
  signal hc : natural range 0 to H_TOTAL - 1 := 0;
  signal vc : natural range 0 to V_TOTAL - 1 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst_n = '0' then
        hc <= 0;
        vc <= 0;
      elsif hc = H_TOTAL - 1 then
        hc <= 0;
        vc <= 0 when vc = V_TOTAL - 1 else vc + 1;
      else
        hc <= hc + 1;
      end if;
    end if;
  end process;
  hsync <= '0' when hc >= H_ACTIVE + H_FP and hc < H_ACTIVE + H_FP + H_SYNC else '1';
  vsync <= '0' when vc >= V_ACTIVE + V_FP and vc < V_ACTIVE + V_FP + V_SYNC else '1';
  active <= '1' when hc < H_ACTIVE and vc < V_ACTIVE else '0';
  x <= hc;
  y <= vc;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (CLK_PERIOD : time := 10 ns; SLOW_PERIOD : time := 26 ns);
end entity;

architecture sim of tb is
  signal clk, clk_slow : std_logic := '0';
  signal arst_n : std_logic := '0';
  signal rst_n, ce, pwm_o : std_logic;
  signal duty : unsigned(3 downto 0) := x"5";
  signal noisy, clean : std_logic := '0';
  signal digit : std_logic_vector(3 downto 0) := x"0";
  signal seg : std_logic_vector(6 downto 0);
  signal pa, pb : std_logic := '0';
  signal hs, vs, act : std_logic;
  signal x : natural range 0 to 13;
  signal y : natural range 0 to 6;
  signal stop : boolean := false;
  signal pb_count : natural := 0;
begin
  clk <= not clk after CLK_PERIOD / 2 when not stop;
  clk_slow <= not clk_slow after SLOW_PERIOD / 2 when not stop;
  arst_n <= '1' after 23 ns;

  u_rs : entity work.reset_sync port map (clk, arst_n, rst_n);
  u_ce : entity work.clk_enable generic map (DIV => 4) port map (clk, rst_n, ce);
  u_pwm : entity work.pwm generic map (4) port map (clk, ce, rst_n, duty, pwm_o);
  u_db : entity work.debounce generic map (STABLE => 3) port map (clk, noisy, clean);
  u_seg : entity work.seg7 port map (digit, seg);
  u_ps : entity work.pulse_sync port map (clk, pa, clk_slow, pb);
  u_vga : entity work.vga_timing port map (clk, rst_n, hs, vs, act, x, y);

  -- the reset synchronizer releases two edges after the asynchronous reset
  assert not (rising_edge(clk) and arst_n = '0' and rst_n = '1')
    report "reset not held" severity error;

  count_pb : process (clk_slow)
  begin
    if rising_edge(clk_slow) and pb = '1' then
      pb_count <= pb_count + 1;
    end if;
  end process;

  stim : process
    type seg_table is array (0 to 15) of std_logic_vector(6 downto 0);
    constant ones : seg_table := (
      "1111110", "0110000", "1101101", "1111001", "0110011", "1011011", "1011111", "1110000",
      "1111111", "1111011", "1110111", "0011111", "1001110", "0111101", "1001111", "1000111");
    variable high_count : natural := 0;
    variable hs_low, active_count : natural := 0;
  begin
    wait until rst_n = '1';
    report "reset released at " & time'image(now);
    -- 64 clocks = 16 ce ticks = one PWM period: 5 of 16 ticks high
    for i in 1 to 64 loop
      wait until rising_edge(clk);
      if pwm_o = '1' then high_count := high_count + 1; end if;
      if hs = '0' then hs_low := hs_low + 1; end if;
      if act = '1' then active_count := active_count + 1; end if;
    end loop;
    report "pwm high " & integer'image(high_count) & " of 64";
    assert high_count = 21 severity error;
    report "hsync low " & integer'image(hs_low) & ", active " & integer'image(active_count);
    -- debouncer: glitches shorter than 3 clocks are filtered
    noisy <= '1';
    wait for 15 ns;
    noisy <= '0';
    wait for 60 ns;
    assert clean = '0' report "glitch passed" severity error;
    noisy <= '1';
    wait for 80 ns;
    assert clean = '1' report "stable level not passed" severity error;
    -- seven segments
    for d in 0 to 15 loop
      digit <= std_logic_vector(to_unsigned(d, 4));
      wait for 1 ns;
      assert seg = ones(d) report "segment " & integer'image(d) severity error;
    end loop;
    -- pulse synchronizer: three single-cycle pulses far apart
    for k in 1 to 3 loop
      wait until rising_edge(clk);
      pa <= '1';
      wait until rising_edge(clk);
      pa <= '0';
      wait for 150 ns;
    end loop;
    report "pulses seen in the slow domain: " & integer'image(pb_count);
    assert pb_count = 3 severity error;
    stop <= true;
    wait;
  end process;
end architecture;
