entity tb is
end entity tb;

architecture sim of tb is
  signal word : bit_vector(15 downto 0) := x"A5C3";
begin
  process
    variable nibble : bit_vector(3 downto 0);
    variable low : natural := 0;
  begin
    while true loop
      nibble := word(low + 3 downto low);
      report "nibble at " & integer'image(low) & " = " & to_string(nibble);
      low := low + 6;
    end loop;
    wait;
  end process;
end architecture sim;
