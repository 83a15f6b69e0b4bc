-- Aggregates as targets of variable and signal assignments: positional, named, with ranges and with
-- array elements of the target aggregate.
entity tb is
end entity;

architecture sim of tb is
  signal hi, lo : bit_vector(3 downto 0);
  signal flag : bit;
  signal pair : bit_vector(1 to 2);
  signal word : bit_vector(9 downto 0) := "1111000011";
begin
  process
    variable x, y : integer;
    variable a : bit_vector(1 to 2);
    variable b : bit_vector(0 to 2);
    variable c : bit;
    variable s1, s2 : string(1 to 2);
    variable k1, k2 : character;
    type pt is record
      px, py : integer;
    end record;
    variable p : pt := (3, 4);
  begin
    (x, y) := integer_vector'(1, 2);
    report "x " & integer'image(x) & " y " & integer'image(y);
    (x, y) := integer_vector'(y, x);
    report "swapped x " & integer'image(x) & " y " & integer'image(y);
    (a, c) := bit_vector'("101");
    report "a " & to_string(a) & " c " & bit'image(c);
    (c, b) := bit_vector'("0110");
    report "c " & bit'image(c) & " b " & to_string(b);
    (s1, s2) := string'("wxyz");
    report s2 & s1;
    -- Named element associations in a target (GHDL 2.0 fails on this one).
    (2 => k1, 1 => k2) := string'("ab");
    report "named " & k1 & k2;
    (hi, lo) <= word(7 downto 0);
    (flag, pair) <= bit_vector'("110");
    wait for 1 ns;
    report "hi " & to_string(hi) & " lo " & to_string(lo) & " flag " & bit'image(flag) & " pair "
      & to_string(pair);
    -- A delayed swap through a target aggregate (GHDL 2.0 fails on this one too).
    (lo, hi) <= hi & lo after 2 ns;
    wait for 1 ns;
    report "before " & to_string(hi) & to_string(lo);
    wait for 1 ns;
    report "after " & to_string(hi) & to_string(lo);
    (p.px, p.py) := integer_vector'(p.py, p.px);
    report "p " & integer'image(p.px) & integer'image(p.py);
    wait;
  end process;
end architecture;
