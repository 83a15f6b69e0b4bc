entity tb is
end entity;
architecture sim of tb is
  constant k : integer := 7;
  signal v : bit_vector(0 to 3) := "0000";
begin
  process
  begin
    wait for 1 ns;
    report boolean'image(v(k)'stable);
    wait;
  end process;
end architecture;
