-- 'DELAYED without a parameter and with 0 ns follows its prefix one delta later, so a signal assigned from
-- it lags two deltas; 'LAST_EVENT and 'LAST_VALUE of a vector and of a record whose elements changed at
-- different times; 'TRANSACTION, 'QUIET, 'ACTIVE, 'DRIVING and 'DRIVING_VALUE around assignments of the same value.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  signal s : std_logic := '0';
  signal s0, s1 : std_logic;
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal cnt_tr : natural := 0;
  signal stab : boolean;
  type rec is record a : integer; b : bit; end record;
  signal r : rec := (0, '0');
begin
  s0 <= s'delayed;           -- one delta later
  s1 <= s'delayed(0 ns);
  stab <= v'stable;

  stim : process
  begin
    wait for 1 ns;
    s <= '1';
    wait for 0 ns;
    report "d0: s=" & std_logic'image(s) & " s0=" & std_logic'image(s0) & " s1=" & std_logic'image(s1);
    wait for 0 ns;
    report "d1: s=" & std_logic'image(s) & " s0=" & std_logic'image(s0) & " s1=" & std_logic'image(s1);
    wait for 1 ns;
    v(1) <= '1';
    wait for 2 ns;
    v(3) <= '1';
    wait for 1 ns;
    report "v last_event=" & time'image(v'last_event) & " v(1) last_event=" & time'image(v(1)'last_event) &
      " v last_value=" & to_string(v'last_value);
    r.a <= 5;
    wait for 1 ns;
    r.b <= '1';
    wait for 3 ns;
    report "r last_event=" & time'image(r'last_event) & " r.a last_event=" & time'image(r.a'last_event);
    s <= '1';
    wait for 1 ns;
    s <= '0';
    wait for 1 ns;
    report "transactions=" & integer'image(cnt_tr) & " quiet=" & boolean'image(s'quiet) & " active=" & boolean'image(s'active);
    s <= '0';
    wait for 0 ns;
    report "active now=" & boolean'image(s'active) & " event=" & boolean'image(s'event) & " quiet(0)=" & boolean'image(s'quiet(0 ns));
    report "driving=" & boolean'image(s'driving) & " driving_value=" & std_logic'image(s'driving_value);
    wait;
  end process;

  tr : process
  begin
    wait on s'transaction;
    cnt_tr <= cnt_tr + 1;
  end process;

  st : process (stab)
  begin
    report "stab=" & boolean'image(stab) & " at " & time'image(now);
  end process;

  rf : process (r.a)
  begin
    report "r.a=" & integer'image(r.a);
  end process;
end architecture;
