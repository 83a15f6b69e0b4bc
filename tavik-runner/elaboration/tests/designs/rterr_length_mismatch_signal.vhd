entity tb is
end entity tb;

architecture sim of tb is
  signal wide : bit_vector(7 downto 0);
  signal narrow : bit_vector(3 downto 0) := "1010";
  signal count : natural := 8;
begin
  process
  begin
    wait for 1 ns;
    wide <= narrow & narrow;
    wait for 1 ns;
    report "wide " & to_string(wide);
    wide <= narrow & narrow(count - 6 downto 0);
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end architecture sim;
