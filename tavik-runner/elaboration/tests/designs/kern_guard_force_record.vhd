-- A guard drives a bus signal with a disconnection delay; force and release of a vector; a record
-- assigned one field at a time is active only in that field.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  type rec is record
    x : std_logic;
    n : integer;
  end record;
  signal r : rec := ('0', 0);
  signal en : boolean := false;
  signal g : std_logic bus := 'L';
  signal vec : std_logic_vector(3 downto 0) := "0000";
  disconnect g : std_logic after 1 ns;
begin
  blk : block (en) is
  begin
    g <= guarded '1' after 2 ns;
    watch_guard : process (guard)
    begin
      report "guard " & boolean'image(guard) & " at " & time'image(now);
    end process;
  end block;

  stimulus : process
  begin
    r.n <= 1;
    wait for 1 ns;
    r <= ('0', 1);
    wait for 1 ns;
    en <= true;
    wait for 5 ns;
    en <= false;
    wait for 5 ns;
    vec <= force "1111";
    wait for 1 ns;
    vec <= "0101";
    wait for 1 ns;
    vec <= release;
    wait for 1 ns;
    report "vec " & to_string(vec);
    wait;
  end process;

  watch_r : process
  begin
    wait until r'transaction'event or r.x'event;
    report "r transaction at " & time'image(now) & " r'active " & boolean'image(r'active)
      & " r.x'active " & boolean'image(r.x'active) & " r'last_active " & time'image(r'last_active);
  end process;

  watch_g : process (g)
  begin
    report "g " & std_logic'image(g) & " at " & time'image(now);
  end process;

  watch_vec : process (vec)
  begin
    report "vec " & to_string(vec) & " at " & time'image(now);
  end process;
end architecture;
