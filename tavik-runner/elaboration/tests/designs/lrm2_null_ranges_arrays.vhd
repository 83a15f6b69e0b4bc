-- GHDL 2.0 stops with an internal error on the comparison of null slices with the empty string (line 39);
-- without it GHDL gives the same output.
entity tb is
end entity tb;

architecture sim of tb is
  function count (v : bit_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      n := n + 1;
    end loop;
    return n;
  end function;
  constant empty : bit_vector(1 to 0) := (others => '0');
  constant empty_down : string(0 downto 1) := "";
  subtype none is integer range 5 to 4;
begin
  process
    variable v : bit_vector(0 to 7) := x"A5";
    variable n : natural := 0;
    variable s : string(1 to 4) := "abcd";
    variable lo, hi : integer := 3;
  begin
    assert empty'length = 0 and empty_down'length = 0 and none'high = 4 and none'low = 5;
    for i in none loop
      n := n + 1;
    end loop;
    for i in 10 to 1 loop
      n := n + 1;
    end loop;
    for i in 1 downto 10 loop
      n := n + 1;
    end loop;
    assert n = 0;
    assert count(empty) = 0 and count(v(4 to 3)) = 0 and count(v(3 to 3)) = 1;
    assert v(5 to 2) = empty and v(7 to 6)'length = 0;
    assert empty & v(0 to 1) = "10" and v(0 to 1) & empty = "10";
    assert s(3 to 2) = "" and s(2 to 1) & s(4 to 3) = "";
    hi := lo - 1;
    assert s(lo to hi)'length = 0 and s(lo to hi) = "";
    s(lo to hi) := "";
    assert s = "abcd";
    assert empty = v(1 to 0) and empty'length = empty_down'length;
    report "null " & integer'image(count(v(6 to 5))) & " [" & s(4 to 3) & "] " & integer'image(empty'left)
      & " " & integer'image(empty'right);
    wait;
  end process;
end architecture sim;
