-- Timing checks as old component models write them: setup and hold
-- assertions with 'stable over a time and 'last_event, a pulse width check,
-- a process that waits on the clock until it is '1', and 'delayed.
library ieee;
use ieee.std_logic_1164.all;

entity reg_model is
  generic (tsu : time := 2 ns; th : time := 1 ns; tpw : time := 4 ns);
  port (clk, d : in std_logic; q : out std_logic);
end reg_model;

architecture behav of reg_model is
begin
  setup_check : process (clk)
  begin
    if clk'event and clk = '1' then
      assert d'stable(tsu)
        report "setup violation on d" severity warning;
    end if;
  end process;

  hold_check : assert not (d'event and clk = '1' and clk'last_event < th)
    report "hold violation on d" severity warning;

  width_check : process (clk)
  begin
    if clk'event and clk = '0' then
      assert clk'delayed'last_event >= tpw or clk'delayed'last_event = 0 ns
        report "clock high pulse too short: " & time'image(clk'delayed'last_event) severity warning;
    end if;
  end process;

  reg : process
  begin
    wait on clk until clk = '1';
    q <= d after 500 ps;
  end process;
end behav;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture bench of tb is
  signal clk, d, q : std_logic := '0';
begin
  u : entity work.reg_model port map (clk, d, q);

  process
    procedure cycle(high : time; low : time) is
    begin
      clk <= '1';
      wait for high;
      clk <= '0';
      wait for low;
    end procedure;
  begin
    d <= '1';
    wait for 5 ns;
    cycle(5 ns, 5 ns);
    report "q after clean edge " & std_logic'image(q);
    wait for 4 ns;
    d <= '0';
    wait for 1 ns;
    cycle(5 ns, 5 ns);
    report "q after late data " & std_logic'image(q);
    d <= '1';
    wait for 5 ns;
    clk <= '1';
    wait for 500 ps;
    d <= '0';
    wait for 4500 ps;
    clk <= '0';
    wait for 5 ns;
    cycle(2 ns, 8 ns);
    report "q at end " & std_logic'image(q);
    wait;
  end process;
end bench;
