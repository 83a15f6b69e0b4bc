entity tb is
  generic (n : integer := 5);
end entity;
architecture sim of tb is
  signal v : bit_vector(0 to 3) := "0000";
begin
  process
  begin
    wait for 1 ns;
    report boolean'image(v(1 to n)'stable);
    wait;
  end process;
end architecture;
