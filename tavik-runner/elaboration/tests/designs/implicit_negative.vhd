entity tb is
end entity;

architecture sim of tb is
  constant hold : time := -1 ns;
  signal s : bit := '0';
begin
  check : process
  begin
    report "before";
    wait for 1 ns;
    report "s'stable(-1 ns) = " & boolean'image(s'stable(-1 ns));
    wait;
  end process;
end architecture;
