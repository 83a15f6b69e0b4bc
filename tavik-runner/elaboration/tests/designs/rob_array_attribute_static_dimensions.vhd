-- Dimension parameters of array attributes written as static expressions rather than literals, on
-- constrained objects, on unconstrained parameters and on a type mark.
entity tb is end;
architecture a of tb is
  type cube is array (natural range <>, natural range <>, natural range <>) of integer;
  subtype small is cube(0 to 1, 5 downto 3, 2 to 2);
  procedure fill(variable c : inout cube) is
  begin
    for i in c'range(1) loop
      for j in c'range(1 + 1) loop
        for k in c'reverse_range(2 ** 2 - 1) loop
          c(i, j, k) := i * 100 + j * 10 + k;
        end loop;
      end loop;
    end loop;
  end procedure;
  function shape(c : cube) return string is
  begin
    return integer'image(c'length(3 - 2)) & "x" & integer'image(c'length(4 / 2)) & "x" &
      integer'image(c'length(3 mod 4)) & " " & boolean'image(c'ascending(1 + 1)) & " " &
      integer'image(c'left(2 * 1)) & ".." & integer'image(c'right(abs (-2)));
  end function;
begin
  process
    variable c : small;
  begin
    fill(c);
    report shape(c);
    report integer'image(c(1, 4, 2)) & " " & integer'image(c'high(1 + 1)) & " " & integer'image(c'low(2 + 1)) &
      " " & integer'image(small'length(1 + 1)) & " " & integer'image(small'high(2 ** 1));
    wait;
  end process;
end;
