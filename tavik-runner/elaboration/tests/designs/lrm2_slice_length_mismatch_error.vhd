entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable v : bit_vector(7 downto 0) := x"00";
    variable n : integer := 3;
  begin
    v(n downto 0) := "1111";
    report "assigned " & to_string(v);
    v(n downto 0) := "111";
    report "not reached";
    wait;
  end process;
end architecture sim;
