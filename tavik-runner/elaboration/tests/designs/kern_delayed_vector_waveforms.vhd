-- A transport assignment earlier than a pending one deletes it; only the first element of an inertial
-- waveform is checked for rejection; 'delayed, 'stable and 'quiet of a vector and a scalar over time.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;

architecture bench of tb is
  signal t : integer := 0;
  signal m : integer := 0;
  signal v : std_logic_vector(1 downto 0) := "00";
  signal d : std_logic_vector(1 downto 0);
  signal q : std_logic := '0';
begin
  stimulus : process
  begin
    t <= transport 5 after 3 ns;
    t <= transport 6 after 1 ns;
    m <= 1 after 1 ns;
    wait for 500 ps;
    m <= reject 1 ns inertial 2 after 2 ns, 3 after 3 ns;
    wait for 1 ns;
    v <= "01";
    wait for 1 ns;
    v <= "11";
    wait for 2 ps;
    v <= "10";
    wait for 3 ns;
    q <= '1', '0' after 1 ns, '1' after 2 ns;
    wait;
  end process;

  d <= v'delayed(1 ns);

  watch : process (t, m)
  begin
    report "t " & integer'image(t) & " m " & integer'image(m);
  end process;

  watch_d : process (d)
  begin
    report "d " & to_string(d) & " v'stable(1 ns) " & boolean'image(v'stable(1 ns)) & " d'last_value " & to_string(d'last_value);
  end process;

  watch_q : process
  begin
    wait on q'delayed(500 ps);
    report "q delayed " & std_logic'image(q'delayed(500 ps)) & " q " & std_logic'image(q) & " q'quiet(2 ns) " & boolean'image(q'quiet(2 ns));
  end process;
end architecture;
