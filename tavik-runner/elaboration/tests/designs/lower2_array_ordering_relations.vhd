-- Ordering and equality of one-dimensional arrays of discrete elements: lexical order over operands of
-- different lengths and bounds, descending operands, enumeration elements, and equality of arrays of records.
entity tb is
end entity;

architecture sim of tb is
  type state is (idle, run, stop);
  type states is array (positive range <>) of state;
  type pair is record
    a : integer;
    b : bit_vector(1 downto 0);
  end record;
  type pairs is array (natural range <>) of pair;

  function b2s(x : boolean) return character is
  begin
    if x then
      return 'T';
    end if;
    return 'F';
  end function;
begin
  process
    variable s1 : states(1 to 2) := (run, idle);
    variable s2 : states(5 to 7) := (run, idle, stop);
    variable d : bit_vector(3 downto 0) := "0101";
    variable e : bit_vector(0 to 2) := "011";
    variable iv : integer_vector(0 to 2) := (1, -5, 3);
    variable jv : integer_vector(3 downto 1) := (1, -5, 4);
    variable p : pairs(0 to 1) := ((1, "01"), (2, "10"));
    variable q : pairs(4 to 5) := ((1, "01"), (2, "10"));
  begin
    report "states " & b2s(s1 < s2) & b2s(s2 < s1) & b2s(s1 <= s1) & b2s(s1 = s2(5 to 6))
      & b2s(s2(6 to 7) > s1) & b2s(states'(1 => stop) > s2);
    report "bits " & b2s(d < e) & b2s(d > e) & b2s(d(2 downto 0) = "101") & b2s(e >= "0111")
      & b2s(d(3 downto 1) = e) & b2s("" < e);
    report "strings " & b2s(string'("abc") < "abd") & b2s(string'("ab") < "abc") & b2s(string'("b") > "abc")
      & b2s(string'("") = "") & b2s(string'("Z") < "a");
    report "ints " & b2s(iv < jv) & b2s(iv = jv) & b2s(iv(0 to 1) = jv(3 downto 2)) & b2s(iv > jv(3 downto 3));
    report "records " & b2s(p = q) & b2s(p(0 to 0) = q(5 to 5)) & b2s(p(1) = q(5));
    p(1).b := "11";
    report "changed " & b2s(p = q) & b2s(p /= q);
    wait;
  end process;
end architecture;
