entity tb is end;
architecture a of tb is
  type mat is array (0 to 3, 0 to 7) of integer;
begin
  process
    variable m : mat := (others => (others => 1));
    variable j : integer := 7;
  begin
    report "ok " & integer'image(m(3, j));
    j := j + 1;
    report "bad " & integer'image(m(2, j));
    wait;
  end process;
end;
