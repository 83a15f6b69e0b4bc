-- A qualified expression of a constrained array subtype takes the subtype's index ranges, wherever the
-- value's bounds show: unconstrained constants, unconstrained formals, concatenations
entity tb is
end entity;

architecture test of tb is
  type int_arr is array (integer range <>) of integer;
  subtype int3 is int_arr(1 to 3);
  subtype down3 is int_arr(12 downto 10);
  type bv_arr is array (natural range <>) of bit_vector;
  subtype open_rows is bv_arr(open)(3 downto 0);
  function bounds(x : int_arr) return string is
  begin
    return integer'image(x'left) & (1 => ':') & integer'image(x'right);
  end function;
  function rows_of(x : bv_arr) return string is
  begin
    return integer'image(x'left) & (1 => ':') & integer'image(x(x'left)'left) & (1 => '=') &
           to_string(x(x'left));
  end function;
begin
  process
    variable ints : int_arr(7 downto 3) := (1, 2, 3, 4, 5);
    variable b : bv_arr(2 to 3)(7 downto 4) := ("1100", "0011");
    constant c : int_arr := int3'(ints(5 downto 3));
    constant d : int_arr := down3'(ints(7 downto 5));
    constant e : bv_arr := open_rows'(b);
  begin
    report bounds(int3'(ints(5 downto 3))) & " " & bounds(c) & " " & bounds(d) & " " & integer'image(d(12));
    report bounds(int3'(ints(5 downto 3)) & 9) & " " & rows_of(e) & " " & rows_of(open_rows'(b));
    report boolean'image(int3'(ints(5 downto 3)) = ints(5 downto 3));
    wait;
  end process;
end architecture;
