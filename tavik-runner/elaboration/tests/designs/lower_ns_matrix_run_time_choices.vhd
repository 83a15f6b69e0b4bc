-- Aggregates of two dimensions without a constrained context whose choices are known only at run time:
-- the choice of each dimension gives its bounds and direction, also a single index and a null range.
entity tb is end entity;

architecture sim of tb is
  type matrix_t is array (natural range <>, natural range <>) of integer;
  type grid_t is array (integer range <>, character range <>) of bit;

  function total(m : matrix_t) return integer is
    variable sum : integer := 0;
  begin
    for r in m'range(1) loop
      for c in m'range(2) loop
        sum := sum + m(r, c);
      end loop;
    end loop;
    return sum;
  end function;

  procedure show(name : string; m : matrix_t) is
  begin
    report name & ": rows " & integer'image(m'left(1)) & " " & boolean'image(m'ascending(1)) & " " &
           integer'image(m'right(1)) & ", columns " & integer'image(m'left(2)) & " " &
           boolean'image(m'ascending(2)) & " " & integer'image(m'right(2)) & ", total " &
           integer'image(total(m));
  end procedure;

  -- A square of ones of a size given by the caller.
  function ones(n : positive) return matrix_t is
  begin
    return (0 to n - 1 => (0 to n - 1 => 1));
  end function;
begin
  process
    variable n : natural := 2;
    variable low : integer := -1;
    variable last : character := 'c';
    variable g : grid_t(-1 to 2, 'a' to 'c');
  begin
    show("ascending", (0 to n => (1 to n + 1 => 7)));
    show("descending", (n downto 0 => (n downto 1 => 3)));
    show("one row", (n => (0 to n => 1)));
    show("positional rows", (1 to n => (5, 6, 7)));
    show("ones", ones(3));
    g := (low to n => ('a' to last => '1'));
    report "grid " & integer'image(g'length(1)) & "x" & integer'image(g'length(2)) & " " &
           bit'image(g(n, last));
    n := 0;
    show("null rows", (1 to n => (1 to 4 => 9)));
    wait;
  end process;
end architecture;
