-- A parameter applied to a user-defined attribute whose values are arrays indexes the attribute's value:
-- scalar elements, a composite element, index ranges that do not start at zero, run-time indexes, and an
-- index outside the value's range (a run-time error).
entity tb is
end entity;

architecture sim of tb is
  type pair_array is array (natural range <>) of string(1 to 2);
  attribute bits : bit_vector;
  attribute table : integer_vector;
  attribute names : pair_array;
  signal s : bit_vector(3 downto 0);
  attribute bits of s : signal is "1100";
  attribute table of s : signal is (10, 20, 30);
  attribute names of s : signal is ("ab", "cd");
  constant k : integer := 1;
  attribute table of k : constant is (5 => 50, 6 => 60);
begin
  process
    variable i : integer := 2;
  begin
    report "s'table(2) = " & integer'image(s'table(2)) & ", s'bits(1) = " & to_string(s'bits(1));
    report "s'names(1) = " & s'names(1) & ", k'table(6) = " & integer'image(k'table(6));
    report "s'table(i) = " & integer'image(s'table(i)) & ", sum = " &
           integer'image(s'table(i - 2) + s'table(1));
    i := 3;
    report "s'table(3) = " & integer'image(s'table(i));
    wait;
  end process;
end architecture;
