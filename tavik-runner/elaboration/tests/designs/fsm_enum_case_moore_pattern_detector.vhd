-- A Moore state machine that detects the pattern 1101 on a serial input, with an enumeration state type,
-- a registered state and a case statement for the next state and the output; the bench feeds a bit
-- string and prints each detection and the state trace.
library ieee;
use ieee.std_logic_1164.all;

entity detector is
  port (
    clk, rst, din : in std_logic;
    found : out std_logic;
    state_name : out string(1 to 4)
  );
end entity detector;

architecture rtl of detector is
  type state_t is (s_idle, s_1, s_11, s_110, s_1101);
  signal state, next_state : state_t := s_idle;
begin
  reg : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= s_idle;
      else
        state <= next_state;
      end if;
    end if;
  end process;

  comb : process (state, din)
  begin
    next_state <= state;
    case state is
      when s_idle =>
        if din = '1' then next_state <= s_1; end if;
      when s_1 =>
        if din = '1' then next_state <= s_11; else next_state <= s_idle; end if;
      when s_11 =>
        if din = '0' then next_state <= s_110; end if;
      when s_110 =>
        if din = '1' then next_state <= s_1101; else next_state <= s_idle; end if;
      when s_1101 =>
        if din = '1' then next_state <= s_11; else next_state <= s_idle; end if;
    end case;
  end process;

  found <= '1' when state = s_1101 else '0';

  with state select state_name <=
    "idle" when s_idle,
    "1   " when s_1,
    "11  " when s_11,
    "110 " when s_110,
    "1101" when s_1101;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal din, found : std_logic := '0';
  signal state_name : string(1 to 4);
  constant pattern : string := "0110110111011010";
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.detector port map (clk => clk, rst => rst, din => din, found => found, state_name => state_name);

  stimulus : process
    variable hits : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in pattern'range loop
      din <= '1' when pattern(i) = '1' else '0';
      wait until rising_edge(clk);
      wait for 1 ns;
      report "bit " & integer'image(i) & " = " & pattern(i) & " state " & state_name;
      if found = '1' then
        hits := hits + 1;
        report "pattern found ending at bit " & integer'image(i) & " at " & time'image(now);
      end if;
    end loop;
    assert hits = 4 report "expected 4 hits, got " & integer'image(hits) severity error;
    report "hits " & integer'image(hits);
    running <= false;
    wait;
  end process;
end architecture sim;
