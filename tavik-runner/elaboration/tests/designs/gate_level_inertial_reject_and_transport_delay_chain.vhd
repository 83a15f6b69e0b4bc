library ieee;
use ieee.std_logic_1164.all;
entity nand2 is
  generic (TPD : time := 2 ns; REJ : time := 1 ns);
  port (a, b : in std_logic; y : out std_logic);
end entity;
architecture beh of nand2 is
begin
  y <= reject REJ inertial not (a and b) after TPD;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
-- SR latch from two nands, then a ripple of inverters with transport delay
entity tb is end entity;
architecture sim of tb is
  signal s_n, r_n, q, q_n : std_logic := '1';
  signal chain : std_logic_vector(0 to 8);
  signal pulse : std_logic := '0';
  signal filt, trans : std_logic := '0';
  signal events : natural := 0;
begin
  n1 : entity work.nand2 port map (s_n, q_n, q);
  n2 : entity work.nand2 generic map (TPD => 3 ns) port map (a => r_n, b => q, y => q_n);
  chain(0) <= pulse;
  g : for i in 1 to 8 generate
    chain(i) <= transport not chain(i - 1) after 1 ns * i;
  end generate;
  filt <= pulse after 3 ns;
  trans <= transport pulse after 3 ns;
  process (filt, trans)
  begin
    events <= events + 1;
  end process;
  process
  begin
    wait for 10 ns;
    s_n <= '0'; wait for 10 ns; s_n <= '1'; wait for 10 ns;
    report "after set: q=" & std_logic'image(q) & " q_n=" & std_logic'image(q_n);
    r_n <= '0'; wait for 10 ns; r_n <= '1'; wait for 10 ns;
    report "after reset: q=" & std_logic'image(q) & " q_n=" & std_logic'image(q_n);
    -- glitch shorter than the reject limit of n1
    s_n <= '0', '1' after 500 ps; wait for 10 ns;
    report "after glitch: q=" & std_logic'image(q) & " q_n=" & std_logic'image(q_n);
    -- pulses: 2 ns (filtered by 3 ns inertial) and 5 ns (passes)
    pulse <= '1', '0' after 2 ns; wait for 10 ns;
    pulse <= '1', '0' after 5 ns; wait for 50 ns;
    report "chain " & to_string(chain) & " events " & integer'image(events) & " last event on chain(8) " & time'image(chain(8)'last_event);
    wait;
  end process;
end architecture;
