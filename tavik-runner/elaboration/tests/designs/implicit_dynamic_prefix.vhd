-- The prefix of an implicit signal attribute that is not a static signal name, an element indexed by a
-- variable, is an error.
entity tb is
end entity;
architecture sim of tb is
  signal v : bit_vector(0 to 3) := "0000";
begin
  process
    variable k : integer := 1;
  begin
    wait for 1 ns;
    report boolean'image(v(k)'stable);
    wait;
  end process;
end architecture;
