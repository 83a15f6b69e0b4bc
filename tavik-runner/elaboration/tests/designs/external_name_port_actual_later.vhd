-- An external name in a port map whose object belongs to an instance elaborated after it is an error.
entity child is
  port (a : in bit; y : out bit);
end entity;
architecture rtl of child is
begin
  y <= not a;
end architecture;

entity src is
end entity;
architecture rtl of src is
  signal s : bit := '1';
  constant k : bit := '1';
begin
end architecture;

entity tb is
end entity;
architecture sim of tb is
  signal y, z : bit;
begin
  u : entity work.child port map (a => <<signal .tb.s.s : bit>>, y => y);
  s : entity work.src;
  process
  begin
    wait for 1 ns;
    report "y=" & bit'image(y);
    wait;
  end process;
end architecture;
