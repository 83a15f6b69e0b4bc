-- Two-dimensional constants of each aggregate form, read back element by element. Equal to GHDL.
library ieee;
use ieee.std_logic_1164.all;

entity tb is end;

architecture a of tb is
  type imat is array (0 to 2, 0 to 3) of integer;
  type rmat is array (3 downto 1, 1 to 2) of integer;
  type color is (red, green, blue);
  type emat is array (color, boolean) of natural;
  type smat is array (1 to 2, 0 to 3) of std_logic;
  type cmat is array (1 to 3, 1 to 4) of character;
  type cube is array (0 to 1, 0 to 1, 0 to 2) of integer;

  constant positional : imat := ((1, 2, 3, 4), (5, 6, 7, 8), (9, 10, 11, 12));
  constant others_all : imat := (others => (others => 7));
  constant named_rows : imat := (2 => (3 => 1, others => 0), 0 => (0 to 1 => 4, 2 | 3 => 5), 1 => (6, 7, 8, 9));
  constant range_rows : imat := (0 to 1 => (10, 20, 30, 40), others => (1 => 2, others => 3));
  constant mixed : imat := ((1, 2, others => 0), others => (3, 4, 5, others => 6));
  constant reversed : rmat := (1 => (1, 2), 2 => (3, 4), 3 => (5, 6));
  constant by_enum : emat := (red => (false => 1, true => 2), green => (others => 3), blue => (4, 5));
  constant logic : smat := ("01XZ", (0 => 'H', 1 => 'L', others => '-'));
  constant text : cmat := ("abcd", "efgh", ('i', 'j', others => 'k'));
  constant solid : cube := (((1, 2, 3), (4, 5, 6)), others => (others => (others => 0)));

  function image(m : imat) return string is
    variable line : string(1 to 64);
    variable length : natural := 0;
    procedure add(s : string) is
    begin
      line(length + 1 to length + s'length) := s;
      length := length + s'length;
    end procedure;
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        add(integer'image(m(i, j)));
        if j /= m'high(2) then add(" "); end if;
      end loop;
      if i /= m'high(1) then add(" / "); end if;
    end loop;
    return line(1 to length);
  end function;
begin
  process
  begin
    report "positional " & image(positional);
    report "others " & image(others_all);
    report "named " & image(named_rows);
    report "ranges " & image(range_rows);
    report "mixed " & image(mixed);
    for i in reversed'range(1) loop
      report "reversed " & integer'image(i) & ": " & integer'image(reversed(i, 1)) & " " & integer'image(reversed(i, 2));
    end loop;
    for c in color loop
      report "enum " & color'image(c) & ": " & integer'image(by_enum(c, false)) & " " & integer'image(by_enum(c, true));
    end loop;
    for i in logic'range(1) loop
      for j in logic'range(2) loop
        report "logic " & integer'image(i) & integer'image(j) & " " & std_logic'image(logic(i, j));
      end loop;
    end loop;
    for i in text'range(1) loop
      report "text " & integer'image(i) & " " & text(i, 1) & text(i, 2) & text(i, 3) & text(i, 4);
    end loop;
    report "cube " & integer'image(solid(0, 1, 2)) & " " & integer'image(solid(0, 0, 0)) & " " & integer'image(solid(1, 1, 1));
    wait;
  end process;
end architecture;
