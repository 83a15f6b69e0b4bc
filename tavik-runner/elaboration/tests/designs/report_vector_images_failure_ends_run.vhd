-- Report messages as benches build them: to_string, to_hstring and to_ostring of std_logic_vector,
-- unsigned, signed and bit_vector of lengths that are not multiples of the digit width (metavalues too),
-- time'image and to_string of times in units, integer and enumeration images; an error assertion lets the
-- run go on, and a failure from a checker process ends it with the exit status of a failed run.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type state_t is (idle, busy, done_st);
  signal state : state_t := idle;
  signal level : integer := 0;
  function pad(s : string; n : natural) return string is
    variable r : string(1 to n) := (others => '.');
  begin
    if s'length >= n then
      return s;
    end if;
    r(n - s'length + 1 to n) := s;
    return r;
  end function;
begin
  main : process
    variable v12 : std_logic_vector(11 downto 0) := x"A5C";
    variable v7 : std_logic_vector(6 downto 0) := "1011001";
    variable u10 : unsigned(9 downto 0) := to_unsigned(717, 10);
    variable s9 : signed(8 downto 0) := to_signed(-100, 9);
    variable b5 : bit_vector(4 downto 0) := "10111";
    variable m : std_logic_vector(7 downto 0) := "10ZX01HL";
    variable asc : std_logic_vector(0 to 5) := "110001";
    variable t : time := 1234567 ps;
  begin
    report "v12 " & to_string(v12) & " h=" & to_hstring(v12) & " o=" & to_ostring(v12);
    report "v7 " & to_string(v7) & " h=" & to_hstring(v7) & " o=" & to_ostring(v7);
    report "u10 " & to_string(u10) & " h=" & to_hstring(u10) & " o=" & to_ostring(u10) & " d="
      & integer'image(to_integer(u10));
    report "s9 " & to_string(s9) & " h=" & to_hstring(s9) & " o=" & to_ostring(s9) & " d="
      & integer'image(to_integer(s9));
    report "b5 " & to_string(b5) & " h=" & to_hstring(b5) & " o=" & to_ostring(b5);
    report "m " & to_string(m) & " h=" & to_hstring(m) & " o=" & to_ostring(m);
    report "ascending " & to_string(asc) & " h=" & to_hstring(asc) & " left=" & std_logic'image(asc(asc'left));
    report "times " & time'image(t) & " " & to_string(t, ns) & " " & to_string(t, us) & " "
      & to_string(-t, ps) & " " & time'image(2 min);
    report "images " & integer'image(integer'low) & " " & state_t'image(busy) & " " & character'image('q')
      & " " & boolean'image(v12(0) = '0') & " [" & pad(integer'image(42), 6) & "]";
    state <= busy;
    for i in 1 to 5 loop
      level <= level + i;
      wait for 3 ns;
    end loop;
    report "level " & to_string(level) & " at " & to_string(now) & " state " & to_string(state);
    assert level = 14 report "level is " & integer'image(level) & ", expected 14" severity error;
    report "still running after the error";
    state <= done_st;
    wait for 1 ns;
    report "not reached" severity failure;
    wait;
  end process;

  checker : process (state)
  begin
    if state = done_st then
      assert level < 10 report "level " & integer'image(level) & " out of range in state "
        & state_t'image(state) severity failure;
      report "checker not reached";
    end if;
  end process;
end architecture;
