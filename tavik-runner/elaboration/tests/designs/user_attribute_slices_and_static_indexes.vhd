-- The value of a user-defined attribute sliced by a range, by a subtype name, by a range attribute and by
-- a subtype indication, and indexed statically: in a constant, by an expanded name of a constant, and in a
-- case choice, where the indexed value is locally static.
package limits is
  constant first : natural := 1;
end package;

entity tb is
end entity;

architecture sim of tb is
  attribute table : integer_vector;
  signal s : bit;
  attribute table of s : signal is (10, 20, 30, 40);
  attribute table of sim : architecture is (7, 8);
  subtype middle is natural range 1 to 2;
  constant third : integer := s'table(3);
  function show(v : integer_vector) return string is
  begin
    return integer'image(v(v'left)) & " " & integer'image(v(v'right));
  end function;
begin
  process
    variable pair : integer_vector(0 to 1);
    variable v : integer := 2;
  begin
    pair := s'table(1 to 2);
    report "s'table(1 to 2) = " & show(pair);
    pair := s'table(middle);
    report "s'table(middle) = " & show(pair);
    pair := s'table(pair'range);
    report "s'table(pair'range) = " & show(pair);
    pair := s'table(natural range 2 to 3);
    report "s'table(natural range 2 to 3) = " & show(pair);
    report "third = " & integer'image(third) & ", sim'table(1) = " & integer'image(sim'table(1)) &
           ", s'table(work.limits.first) = " & integer'image(s'table(work.limits.first));
    case v is
      when s'table(0) / 5 => report "v is s'table(0) / 5";
      when others => report "v is something else";
    end case;
    wait;
  end process;
end architecture;
