-- Aggregates without a constrained context whose index ranges come from their values: slices of the
-- aggregate's type joined in a function result, a range choice known at run time over unconstrained
-- elements, and matrix constants whose rows are string literals.
entity tb is
end entity tb;

architecture sim of tb is
  type vector_list is array (natural range <>) of bit_vector;
  type bit_matrix is array (natural range <>, natural range <>) of bit;
  type char_matrix is array (natural range <>, natural range <>) of character;

  constant font : char_matrix := ("0110", "1001", "1111");
  constant mask : bit_matrix := ("10", "01");

  function join(x, y : bit_vector) return bit_vector is
  begin
    return (x, y);
  end function;

  function repeat(n : natural; x : bit_vector) return vector_list is
  begin
    return (0 to n - 1 => x);
  end function;

  function ones(n : natural) return bit_vector is
  begin
    return (n - 1 downto 0 => '1');
  end function;
begin
  process
    variable k : natural := 2;
    variable low : bit_vector(3 downto 0) := "0011";
    constant joined : bit_vector := join("1010", "11");
    constant copies : vector_list := repeat(3, "101");
    constant three : bit_vector := ones(3);
  begin
    report "join " & to_string(joined) & " " & to_string(join("1", low(k downto 0)));
    report "join bounds " & integer'image(joined'left) & " " & integer'image(joined'right);
    report "repeat " & integer'image(copies'length) & " " & to_string(copies(2)) & " " &
      integer'image(copies(2)'left);
    report "ones " & to_string(ones(k + 1)) & " " & integer'image(three'left) & " " & integer'image(three'right);
    report "font " & font(1, 0) & font(2, 3) & font(0, 0) & " " & integer'image(font'length(1)) &
      integer'image(font'length(2));
    report "mask " & to_string(mask(0, 0)) & to_string(mask(0, 1)) & to_string(mask(1, 1));
    wait;
  end process;
end architecture sim;
