-- External names as actuals of the port and generic maps of a binding indication: they are read in the
-- region of the component instance, once the objects they denote are elaborated.
entity child is
  generic (n : integer);
  port (a : in bit_vector(1 downto 0));
end entity;
architecture rtl of child is
begin
  process
  begin
    wait for 1 ns;
    report "n=" & integer'image(n) & " a=" & to_string(a);
    wait;
  end process;
end architecture;

entity src is
end entity;
architecture rtl of src is
  constant k : integer := 6;
  signal s : bit_vector(3 downto 0) := "1100";
begin
end architecture;

entity tb is
end entity;
architecture sim of tb is
  component comp is
  end component;
  for u : comp
    use entity work.child
      generic map (n => <<constant .tb.s.k : integer>>)
      port map (a => <<signal .tb.s.s : bit_vector(3 downto 0)>>(2 downto 1));
begin
  s : entity work.src;
  u : component comp;
end architecture;
