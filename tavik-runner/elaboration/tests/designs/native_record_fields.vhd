-- A record signal read and driven whole by processes: signed, small and real fields, a descending vector
-- field, the fields' events and last values, same-value assignments, delayed and transport transactions.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture test of tb is
  type mode_t is (idle, run, halt);
  type rec_t is record
    flag : boolean;
    mode : mode_t;
    count : integer range -100 to 100;
    level : real;
    bits : std_logic_vector(3 downto 0);
  end record;
  constant INIT : rec_t := (false, idle, -1, 0.5, "0000");
  signal s : rec_t := INIT;
  signal copy : rec_t := INIT;
  signal step : natural := 0;
begin
  drive : process
    variable v : rec_t;
  begin
    wait for 1 ns;
    v := (true, run, -42, -2.25, "1010");
    s <= v;
    wait for 1 ns;
    -- the same value again: active, no event
    s <= v;
    wait for 0 ns;
    assert s'active and not s'event report "same value makes no event" severity error;
    assert s.count'active and not s.count'event report "field active without event" severity error;
    wait for 1 ns;
    v.count := 99;
    v.bits := "0110";
    s <= v after 3 ns;
    wait for 1 ns;
    s <= transport (false, halt, -100, 1.0e10, "ZZ1X") after 1 ns;
    wait for 5 ns;
    -- two transactions in one delta: the last wins
    s <= INIT;
    v.mode := idle;
    s <= v;
    wait for 1 ns;
    step <= 1;
    wait;
  end process;

  mirror : process (s)
  begin
    copy <= s;
  end process;

  watch : process (s)
  begin
    if s.count'event then
      report "count " & integer'image(s.count) & " was " & integer'image(s.count'last_value);
    end if;
    if s.mode'event then
      report "mode " & mode_t'image(s.mode) & " was " & mode_t'image(s.mode'last_value);
    end if;
    if s.bits'event then
      report "bits " & to_string(s.bits) & " was " & to_string(s.bits'last_value);
    end if;
    if s.level'event then
      report "level " & real'image(s.level);
    end if;
    if s.flag'event then
      report "flag " & boolean'image(s.flag);
    end if;
  end process;

  check : process
  begin
    wait until step = 1;
    assert copy = s report "the copy follows the signal" severity error;
    report "final " & boolean'image(copy.flag) & " " & mode_t'image(copy.mode) & " " & integer'image(copy.count)
      & " " & real'image(copy.level) & " " & to_string(copy.bits);
    wait;
  end process;
end architecture;
