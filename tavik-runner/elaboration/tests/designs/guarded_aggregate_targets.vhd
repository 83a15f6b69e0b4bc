-- Guarded assignments to aggregates of guarded signals: while the guard is false each element's driver
-- disconnects, after the time of that signal's disconnection specification.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal en : std_logic := '0';
  signal a, b : std_logic bus := 'H';
  disconnect b : std_logic after 1 ns;
  signal hi, lo : std_logic_vector(1 downto 0) bus := "HH";
  signal v : std_logic_vector(1 downto 0) := "10";
  signal w : std_logic_vector(3 downto 0) := "1001";
begin
  blk : block (en = '1')
  begin
    (a, b) <= guarded v;
    (hi, lo) <= guarded w;
  end block;
  monitor : process (a, b, hi, lo)
  begin
    report "a=" & std_logic'image(a) & " b=" & std_logic'image(b) & " hi=" & to_string(hi) & " lo=" &
      to_string(lo);
  end process;
  stimulus : process
  begin
    wait for 1 ns;
    en <= '1';
    wait for 1 ns;
    v <= "01";
    w <= "0110";
    wait for 1 ns;
    en <= '0';
    wait;
  end process;
end;
