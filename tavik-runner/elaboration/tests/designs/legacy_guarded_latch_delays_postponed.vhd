-- VHDL-93 idioms in one bench: a latch built from a block with a guard
-- expression and guarded assignments, a buffer port fed back inside its
-- unit, RTL with after delays, transport and reject ... inertial delays,
-- and a postponed process that sees only the settled values of each step.
library ieee;
use ieee.std_logic_1164.all;

entity toggle_reg is
  port (clk : in std_logic;
        rst : in std_logic;
        q : buffer std_logic;
        qn : out std_logic);
end toggle_reg;

architecture rtl of toggle_reg is
begin
  process (clk, rst)
  begin
    if rst = '1' then
      q <= '0' after 1 ns;
    elsif clk'event and clk = '1' then
      q <= not q after 1 ns;
    end if;
  end process;
  qn <= not q;
end rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture sim of tb is
  component toggle_reg
    port (clk : in std_logic;
          rst : in std_logic;
          q : buffer std_logic;
          qn : out std_logic);
  end component;
  signal clk, rst : std_logic := '0';
  signal q, qn : std_logic;
  signal en : std_logic := '0';
  signal d : std_logic_vector(3 downto 0) := "0000";
  signal latched : std_logic_vector(3 downto 0) := "0000";
  signal pulse_in : std_logic := '0';
  signal by_transport, by_inertial, by_reject : std_logic := '0';
  signal stop_clock : boolean := false;
begin
  u1 : toggle_reg port map (clk => clk, rst => rst, q => q, qn => qn);

  clk <= not clk after 10 ns when not stop_clock else clk;

  latch : block (en = '1')
  begin
    latched <= guarded d;
  end block latch;

  by_transport <= transport pulse_in after 5 ns;
  by_inertial <= pulse_in after 5 ns;
  by_reject <= reject 2 ns inertial pulse_in after 5 ns;

  watch : postponed process (q, qn)
    variable changes : natural := 0;
  begin
    if now > 0 ns then
      assert q /= qn report "q and qn equal after settling" severity error;
      changes := changes + 1;
      report "settled q=" & std_logic'image(q) & " change " & integer'image(changes);
    end if;
  end process;

  edges : process (by_transport, by_inertial, by_reject)
  begin
    if now > 0 ns then
      if by_transport'event then
        report "transport copy is " & std_logic'image(by_transport);
      end if;
      if by_inertial'event then
        report "inertial copy is " & std_logic'image(by_inertial);
      end if;
      if by_reject'event then
        report "reject copy is " & std_logic'image(by_reject);
      end if;
    end if;
  end process;

  stim : process
  begin
    rst <= '1';
    wait for 25 ns;
    rst <= '0';
    d <= "1010";
    wait for 5 ns;
    report "closed latch holds " & to_string(latched);
    en <= '1';
    wait for 1 ns;
    report "open latch shows " & to_string(latched);
    d <= "0110";
    wait for 1 ns;
    report "open latch follows " & to_string(latched);
    en <= '0';
    wait for 1 ns;
    d <= "1111";
    wait for 1 ns;
    report "closed again holds " & to_string(latched);
    -- pulses of 1 ns, 3 ns and 8 ns
    pulse_in <= '1', '0' after 1 ns;
    wait for 20 ns;
    pulse_in <= '1', '0' after 3 ns;
    wait for 20 ns;
    pulse_in <= '1', '0' after 8 ns;
    wait for 20 ns;
    wait until clk'event and clk = '1';
    wait for 2 ns;
    report "toggle register q=" & std_logic'image(q) & " qn=" & std_logic'image(qn)
;
    stop_clock <= true;
    wait;
  end process;
end sim;
