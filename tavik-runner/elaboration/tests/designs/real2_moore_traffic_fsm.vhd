-- Teaching-style Moore machine: two processes, enumerated states, state names in reports
library ieee;
use ieee.std_logic_1164.all;

entity traffic is
  port (clk, rst, car : in std_logic; ns_light, ew_light : out string(1 to 6));
end traffic;

architecture rtl of traffic is
  type state_t is (NS_GREEN, NS_YELLOW, ALL_RED_1, EW_GREEN, EW_YELLOW, ALL_RED_2);
  signal state, next_state : state_t;
  signal timer : natural range 0 to 7;
begin
  sync : process (clk, rst)
  begin
    if rst = '1' then
      state <= NS_GREEN;
      timer <= 0;
    elsif clk'event and clk = '1' then
      if state /= next_state then
        report "state " & state_t'image(state) & " -> " & state_t'image(next_state)
          & " at timer " & integer'image(timer);
        timer <= 0;
      elsif timer /= 7 then
        timer <= timer + 1;
      end if;
      state <= next_state;
    end if;
  end process;

  comb : process (state, timer, car)
  begin
    next_state <= state;
    case state is
      when NS_GREEN =>
        if car = '1' and timer >= 3 then next_state <= NS_YELLOW; end if;
      when NS_YELLOW | EW_YELLOW =>
        if timer = 1 then next_state <= state_t'succ(state); end if;
      when EW_GREEN =>
        if timer = 4 then next_state <= EW_YELLOW; end if;
      when others =>
        if state = ALL_RED_2 then next_state <= NS_GREEN; else next_state <= EW_GREEN; end if;
    end case;
  end process;

  with state select ns_light <=
    "green " when NS_GREEN,
    "yellow" when NS_YELLOW,
    "red   " when others;
  with state select ew_light <=
    "green " when EW_GREEN,
    "yellow" when EW_YELLOW,
    "red   " when others;
end rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture test of tb is
  signal clk, rst, car : std_logic := '0';
  signal ns_l, ew_l : string(1 to 6);
  signal stop : boolean := false;
begin
  dut : entity work.traffic port map (clk, rst, car, ns_l, ew_l);
  clk <= not clk after 5 ns when not stop else '0';

  process
  begin
    rst <= '1';
    wait for 12 ns;
    rst <= '0';
    wait for 30 ns;
    car <= '1';
    wait for 20 ns;
    car <= '0';
    for i in 1 to 14 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report "cycle " & integer'image(i) & " ns=" & ns_l & " ew=" & ew_l;
    end loop;
    stop <= true;
    wait;
  end process;
end test;
