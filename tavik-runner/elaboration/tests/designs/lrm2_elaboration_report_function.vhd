entity tb is
end entity tb;

architecture sim of tb is
  function checked (n : integer) return integer is
  begin
    report "computing " & integer'image(n);
    assert n < 10 report "large value " & integer'image(n) severity warning;
    return n * 2;
  end function;
  constant small : integer := checked(3);
  constant large : integer := checked(12);
  signal s : integer := checked(small);
begin
  process
  begin
    report "values " & integer'image(small) & " " & integer'image(large) & " " & integer'image(s);
    wait;
  end process;
end architecture sim;
