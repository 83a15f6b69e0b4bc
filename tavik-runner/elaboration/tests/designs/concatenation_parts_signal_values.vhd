-- Signal assignments of one concatenation whose parts are slices and elements of vector signals, read in
-- place: every part is read before the assignment schedules any transaction, so that parts of the signal
-- assigned see its value before the update.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture test of tb is
  signal v : std_logic_vector(7 downto 0) := "00000001";
  signal u : std_logic_vector(1 to 8) := "11001010";
  signal r : std_ulogic_vector(3 downto 0) := "0101";
  signal w : std_logic_vector(15 downto 8) := "ZZZZ01XW";
begin
  process is
  begin
    for i in 1 to 9 loop
      v <= v(6 downto 0) & v(7);
      report "same cycle " & to_string(v);
      wait for 0 ns;
    end loop;
    report "rotated " & to_string(v);
    v <= v(3 downto 0) & v(7 downto 4);
    u <= u(5 to 8) & u(1 to 4);
    wait for 1 ns;
    report "swapped " & to_string(v) & " " & to_string(u);
    v <= u(2 to 4) & v(7) & v(0) & u(8) & v(5 downto 4);
    wait for 1 ns;
    report "mixed " & to_string(v);
    v <= r & w(11 downto 8);
    u <= w & "";
    wait for 1 ns;
    report "other signals " & to_string(v) & " " & to_string(u);
    v <= transport v(0) & v(7 downto 1) after 2 ns;
    wait for 1 ns;
    v <= v(6 downto 0) & '1' after 2 ns;
    wait for 1 ns;
    report "pending " & to_string(v);
    wait for 2 ns;
    report "matured " & to_string(v);
    wait;
  end process;
end architecture test;
