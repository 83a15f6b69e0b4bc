library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  type grid is array (natural range <>, natural range <>) of std_logic;
  type imat is array (1 to 2, 1 to 3) of integer;
  signal g : grid(0 to 2, 0 to 3) := (others => (others => '0'));
  constant m : imat := (1 => (1 => 10, 2 => 20, 3 => 30), 2 => (others => 7));
  constant m2 : imat := ((1, 2, 3), (4, 5, 6));
  function count_ones(x : grid) return natural is
    variable n : natural := 0;
  begin
    for r in x'range(1) loop
      for c in x'range(2) loop
        if x(r, c) = '1' then
          n := n + 1;
        end if;
      end loop;
    end loop;
    return n;
  end function;
  function row_img(x : grid; r : natural) return string is
    variable s : string(1 to x'length(2));
  begin
    for c in x'range(2) loop
      s(c - x'low(2) + 1) := std_logic'image(x(r, c))(2);
    end loop;
    return s;
  end function;
begin
  process
    variable loc : grid(1 to 2, 5 downto 4) := ((5 => '1', 4 => '0'), ('Z', 'X'));
  begin
    report "m(1,2)=" & integer'image(m(1, 2)) & " m(2,3)=" & integer'image(m(2, 3)) & " m2(2,1)=" & integer'image(m2(2, 1));
    report "loc " & row_img(loc, 1) & " " & row_img(loc, 2) & " left2=" & integer'image(loc'left(2)) & " asc2=" & boolean'image(loc'ascending(2));
    g(1, 2) <= '1';
    g(2, 0) <= '1';
    wait for 1 ns;
    for r in g'range(1) loop
      report "row " & integer'image(r) & " " & row_img(g, r);
    end loop;
    report "ones=" & integer'image(count_ones(g));
    g <= (others => (others => '1'));
    wait for 1 ns;
    report "ones=" & integer'image(count_ones(g)) & " g'length(2)=" & integer'image(g'length(2)) & " g'reverse_range(2) left=" & integer'image(g'right(2));
    wait;
  end process;
end architecture;
