-- Delay kinds on std_logic_vector signals as timing models write them:
-- transport and inertial waveforms of several elements, reject limits
-- below and above the pulse widths, and a bench that logs every change of
-- each copy with its time through std_logic_textio.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end tb;

architecture sim of tb is
  signal src : std_logic_vector(3 downto 0) := x"0";
  signal t_copy, i_copy, r1_copy, r4_copy : std_logic_vector(3 downto 0) := x"0";
  signal shaped : std_logic_vector(3 downto 0) := x"0";
begin
  t_copy <= transport src after 3 ns;
  i_copy <= src after 3 ns;
  r1_copy <= reject 1 ns inertial src after 3 ns;
  r4_copy <= reject 4 ns inertial src after 5 ns;

  log : process (t_copy, i_copy, r1_copy, r4_copy, shaped)
    variable l : line;
  begin
    if now > 0 ns then
      write(l, now, right, 8, ns);
      write(l, string'(":"));
      if t_copy'event then
        write(l, string'(" t="));
        hwrite(l, t_copy);
      end if;
      if i_copy'event then
        write(l, string'(" i="));
        hwrite(l, i_copy);
      end if;
      if r1_copy'event then
        write(l, string'(" r1="));
        hwrite(l, r1_copy);
      end if;
      if r4_copy'event then
        write(l, string'(" r4="));
        hwrite(l, r4_copy);
      end if;
      if shaped'event then
        write(l, string'(" shaped="));
        write(l, shaped);
      end if;
      writeline(output, l);
    end if;
  end process;

  stim : process
  begin
    src <= x"5";
    wait for 10 ns;
    src <= x"A", x"5" after 2 ns;
    wait for 10 ns;
    src <= x"F", x"0" after 500 ps;
    wait for 10 ns;
    src <= x"3", x"C" after 6 ns;
    wait for 20 ns;
    shaped <= "0001" after 1 ns, "0011" after 2 ns, "0111" after 3 ns, "1111" after 4 ns;
    wait for 2500 ps;
    shaped <= transport "0000" after 1 ns;
    wait for 10 ns;
    shaped <= reject 2 ns inertial "1010" after 3 ns;
    wait;
  end process;
end sim;
