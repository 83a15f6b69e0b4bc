entity tb is
end entity tb;

architecture sim of tb is
  type mat is array (natural range <>, integer range <>) of character;
  subtype m34 is mat(1 to 3, 4 downto 1);
  type cube is array (boolean, bit, character range 'a' to 'c') of integer;
begin
  process
    variable m : m34;
    variable c : cube;
    variable n : natural := 0;
    variable s : integer := 0;
  begin
    report "m range1 " & integer'image(m'left(1)) & " to " & integer'image(m'right(1)) & " range2 "
      & integer'image(m'left(2)) & " downto " & integer'image(m'right(2)) & " len2 " & integer'image(m'length(2))
      & " asc " & boolean'image(m'ascending(1)) & boolean'image(m'ascending(2));
    for i in m'reverse_range(1) loop
      for j in m'reverse_range(2) loop
        n := n + 1;
        if n = 1 then
          report "first reverse " & integer'image(i) & "," & integer'image(j);
        end if;
        s := s + i * 10 + j;
      end loop;
    end loop;
    report "count " & integer'image(n) & " sum " & integer'image(s) & " low2 " & integer'image(m34'low(2))
      & " high2 " & integer'image(m34'high(2));
    report "cube " & boolean'image(c'left(1)) & " " & bit'image(c'right(2)) & " " & character'image(c'high(3))
      & " " & integer'image(c'length(3)) & " " & integer'image(c'length);
    for k in c'range(3) loop
      c(true, '1', k) := character'pos(k);
    end loop;
    report "cube elt " & integer'image(c(true, '1', 'b')) & " " & integer'image(c(false, '0', 'c'));
    wait;
  end process;
end architecture sim;
