entity tb is
end entity;

architecture sim of tb is
  signal a : integer := 5;
  signal b : bit;
begin
  b <= '1' after 1 ns;

  process
  begin
    report integer'image(a'last_value) & " " & time'image(a'last_event) & " " & time'image(a'last_active);
    wait for 2 ns;
    report boolean'image(b'driving);
    wait;
  end process;
end architecture;
