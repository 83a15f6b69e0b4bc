library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type pair is record
    a : integer;
    b : bit;
  end record;
  signal p : pair := (1, '0');
  signal v : std_ulogic_vector(0 to 3) := "0000";
  signal words : string(5 downto 1) := "hello";
begin
  gen : for i in 0 to 1 generate
    signal local : bit;
  begin
    names : process
    begin
      report "gen " & integer'image(i) & " " & local'simple_name & " " & names'simple_name & " "
        & gen'simple_name;
      wait;
    end process;
  end generate;

  process
    variable rv : real_vector(1 to 3) := (2.5, -1.0, 7.25);
    variable tv : time_vector(0 to 2) := (5 ns, 2 ps, 1 us);
    variable iv : integer_vector(3 downto 1) := (4, 9, -3);
    variable bv : boolean_vector(0 to 1) := (false, true);
    variable s : string(1 to 4) := "dcba";
    variable u1 : std_ulogic_vector(0 to 2) := "01X";
    variable u2 : std_ulogic_vector(0 to 1) := "1U";
    variable l : line;
    variable w : string(1 to 8);
    variable n : natural;
  begin
    report "rv " & real'image(maximum(rv)) & " " & real'image(minimum(rv)) & " tv " & time'image(maximum(tv))
      & " " & time'image(minimum(tv)) & " iv " & integer'image(maximum(iv)) & " " & integer'image(minimum(iv));
    report "bv " & boolean'image(maximum(bv)) & " s " & character'image(maximum(s)) & " "
      & character'image(minimum(s)) & " u " & to_string(maximum(u1, u2)) & " " & to_string(minimum(u1, u2))
      & " " & std_ulogic'image(maximum(u1));
    swrite(l, "ab", right, 5);
    swrite(l, "cd", left, 4);
    swrite(l, "|");
    report "[" & l.all & "]";
    sread(l, w, n);
    report "sread " & integer'image(n) & " [" & w(1 to n) & "]";
    deallocate(l);
    p <= (2, '1');
    v(2) <= '1';
    wait for 2 ns;
    p.a <= 3;
    words(3) <= 'L';
    wait for 3 ns;
    report "p last_value " & integer'image(p'last_value.a) & " " & bit'image(p'last_value.b)
      & " p.b last_event " & time'image(p.b'last_event) & " p last_event " & time'image(p'last_event);
    report "v last_value " & to_string(v'last_value) & " v(2) last_event " & time'image(v(2)'last_event)
      & " v(1) last_active " & time'image(v(1)'last_active);
    report "words " & words & " last " & words'last_value;
    wait;
  end process;
end architecture;
