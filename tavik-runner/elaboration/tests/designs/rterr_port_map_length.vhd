entity reg is
  generic (width : positive);
  port (d : in bit_vector(width - 1 downto 0); q : out bit_vector(width - 1 downto 0));
end entity reg;

architecture rtl of reg is
begin
  q <= d;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  constant bus_width : positive := 8;
  signal d, q : bit_vector(bus_width - 1 downto 0);
begin
  u : entity work.reg
    generic map (width => bus_width / 2)
    port map (d => d, q => q);

  process
  begin
    report "not reached";
    wait;
  end process;
end architecture sim;
