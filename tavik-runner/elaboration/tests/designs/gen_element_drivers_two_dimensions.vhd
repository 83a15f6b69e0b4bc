-- Elements of a two-dimensional array signal and of an array of vectors driven from nested generates.
entity tb is
end entity;
architecture sim of tb is
  constant R : natural := 3;
  constant C : natural := 4;
  type grid is array (0 to R - 1, C - 1 downto 0) of integer;
  type row is array (0 to C - 1) of bit;
  type rows is array (1 to R) of row;
  signal m : grid;
  signal a : rows;
begin
  outer : for i in 0 to R - 1 generate
    inner : for j in 0 to C - 1 generate
      m(i, j) <= 10 * i + j after j * 1 ns;
      a(i + 1)(j) <= '1' when (i + j) mod 2 = 0 else '0';
    end generate;
  end generate;
  process
    variable line : string(1 to C);
  begin
    wait for 5 ns;
    for i in 0 to R - 1 loop
      report "m row " & integer'image(i) & ": " & integer'image(m(i, 3)) & " " & integer'image(m(i, 2)) & " " &
        integer'image(m(i, 1)) & " " & integer'image(m(i, 0));
      report "a row " & integer'image(i + 1) & ": " & to_string(a(i + 1));
    end loop;
    wait;
  end process;
end architecture;
