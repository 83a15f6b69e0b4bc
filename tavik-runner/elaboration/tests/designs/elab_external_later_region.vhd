-- A process that reads, through an external name, an object of an instance elaborated after the process's
-- own region reads it once the whole design is elaborated.
entity src is
end entity;
architecture a of src is
  signal s : integer := 5;
begin
end architecture;

entity reader is
end entity;
architecture a of reader is
begin
  process
  begin
    wait for 1 ns;
    report "s " & integer'image(<<signal .tb.u2.s : integer>>);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  u1 : entity work.reader;
  u2 : entity work.src;
end architecture;
