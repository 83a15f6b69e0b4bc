entity tb is
end entity tb;

architecture sim of tb is
  signal small : integer_vector(0 to 3) := (others => 1);
  signal m : integer_vector(0 to 199_999_999);
begin
  process
  begin
    m(5) <= 3;
    wait for 1 ns;
    report "m(5)=" & integer'image(m(5));
    wait;
  end process;
end architecture sim;
