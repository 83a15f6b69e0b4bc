-- A register file written with guarded blocks (level-sensitive latches and an edge-triggered bank),
-- a guarded bus signal that disconnects, and postponed processes that check stable values once
-- per time step with 'stable, 'quiet and 'delayed.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity latch_bank is
  port (
    clk, le : in std_logic;
    addr : in natural range 0 to 3;
    din : in std_logic_vector(7 downto 0);
    bus_en : in std_logic;
    q0, q1 : out std_logic_vector(7 downto 0);
    regs_bus : out std_logic_vector(7 downto 0)
  );
end entity latch_bank;

architecture guarded_style of latch_bank is
  type regs_t is array (0 to 3) of std_logic_vector(7 downto 0);
  signal regs : regs_t := (others => x"00");
  signal shared_bus : std_logic_vector(7 downto 0) bus;
  disconnect shared_bus : std_logic_vector after 2 ns;
begin
  transparent : block (le = '1')
  begin
    q0 <= guarded din;
  end block transparent;

  edge : block (clk'event and clk = '1')
  begin
    gen : for i in 0 to 3 generate
      regs(i) <= guarded din when addr = i else regs(i);
    end generate gen;
  end block edge;

  drive : block (bus_en = '1')
  begin
    shared_bus <= guarded regs(addr);
  end block drive;

  pullup : block (bus_en = '0')
  begin
    shared_bus <= guarded (others => 'H') after 1 ns;
  end block pullup;

  q1 <= regs(1);
  regs_bus <= shared_bus;
end architecture guarded_style;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture bench of tb is
  signal clk, le, bus_en : std_logic := '0';
  signal addr : natural range 0 to 3 := 0;
  signal din, q0, q1, regs_bus : std_logic_vector(7 downto 0);
  signal running : boolean := true;
  signal glitches : natural := 0;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.latch_bank port map (clk, le, addr, din, bus_en, q0, q1, regs_bus);

  stimulus : process
  begin
    din <= x"11";
    wait for 12 ns;
    le <= '1';
    wait for 3 ns;
    din <= x"22";
    wait for 3 ns;
    le <= '0';
    din <= x"33";
    wait for 3 ns;
    report "latched q0 " & to_hstring(q0);
    for i in 0 to 3 loop
      wait until falling_edge(clk);
      addr <= i;
      din <= std_logic_vector(to_unsigned(16#A0# + i, 8));
    end loop;
    wait until falling_edge(clk);
    din <= x"FF";
    addr <= 0;
    -- read back over the guarded bus
    for i in 0 to 3 loop
      wait until falling_edge(clk);
      addr <= i;
      bus_en <= '1';
      wait for 1 ns;
      report "bus reads reg " & integer'image(i) & " = " & to_hstring(regs_bus);
    end loop;
    bus_en <= '0';
    wait for 1 ns;
    report "bus just after release " & to_string(regs_bus);
    wait for 2 ns;
    report "bus after disconnect " & to_string(regs_bus);
    wait for 2 ns;
    report "bus pulled " & to_string(regs_bus) & " read as " & to_hstring(to_x01(regs_bus));
    -- a glitch: two changes in one time step
    din <= x"01";
    din <= x"02" after 0 ns;
    wait for 0 ns;
    din <= x"03";
    wait for 10 ns;
    report "q1 " & to_hstring(q1) & ", glitches seen " & integer'image(glitches);
    running <= false;
    wait;
  end process stimulus;

  -- runs after every delta of a time step: sees only the settled values
  settled : postponed process (din)
  begin
    if now > 100 ns then
      report "settled din " & to_hstring(din) & " stable for 0 " & boolean'image(din'stable)
        & ", delayed 3 ns " & to_hstring(din'delayed(3 ns));
    end if;
  end process settled;

  count_deltas : process (din)
  begin
    if now > 100 ns then
      glitches <= glitches + 1;
    end if;
  end process count_deltas;

  setup_check : postponed process (clk)
  begin
    if rising_edge(clk) and not din'stable(2 ns) and now < 100 ns then
      report "setup violation at " & time'image(now) & ", din changed " & time'image(din'last_event) & " ago"
        severity warning;
    end if;
  end process setup_check;

  quiet_watch : process
  begin
    wait until bus_en'quiet(20 ns) and now > 60 ns for 200 ns;
    report "bus_en quiet for 20 ns at " & time'image(now);
    wait;
  end process quiet_watch;
end architecture bench;
