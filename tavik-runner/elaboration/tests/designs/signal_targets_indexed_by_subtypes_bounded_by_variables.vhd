library ieee;
use ieee.std_logic_1164.all;
entity tb is
  generic (G : natural := 2);
end;
architecture sim of tb is
  signal s : std_logic_vector(0 to 7) := (others => '0');
  signal u : std_logic_vector(0 to 7) := (others => '0');
  signal t : string(1 to 8) := (others => '.');
  signal seen : natural := 0;
begin
  -- Indexes through subtypes and objects whose bounds come from a variable are not static: each
  -- assignment drives its whole prefix.
  writer : process
    variable n : natural := 3;
    subtype r_t is natural range 0 to n;
    subtype r2_t is r_t;
    variable buf : std_logic_vector(0 to n + 1);
    subtype g_t is natural range G to G + n;
  begin
    s(r_t'high) <= '1';
    wait for 1 ns;
    report "s after r_t'high: " & to_string(s);
    s(buf'high) <= '1';
    wait for 1 ns;
    report "s after buf'high: " & to_string(s);
    t(g_t'low to g_t'high) <= "abcd";
    wait for 1 ns;
    report "t after g_t: " & t;
    u(r2_t'low) <= '1';
    wait for 1 ns;
    report "u after r2_t'low: " & to_string(u);
    wait;
  end process;

  -- A second driver of one element of u meets the first process's driver of every element.
  other : process
  begin
    u(7) <= '1';
    wait;
  end process;

  -- The wait's sensitivity is the whole of s, so it wakes on each change.
  watcher : process
    variable n : natural := 4;
    subtype w_t is natural range 0 to n;
  begin
    wait until s(w_t'high) = '1';
    seen <= seen + 1;
    report "s(4) rose at " & time'image(now) & ", s = " & to_string(s);
    wait;
  end process;

  final : process
  begin
    wait for 10 ns;
    report "seen " & integer'image(seen);
    wait;
  end process;
end;
