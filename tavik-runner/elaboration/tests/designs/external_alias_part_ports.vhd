entity dut is
end entity;
architecture rtl of dut is
  signal s : bit_vector(7 downto 0) := x"00";
  alias low_nibble is s(3 downto 0);
begin
  process (s)
  begin
    report "dut s=" & to_string(s);
  end process;
end architecture;

entity mon is
  port (i : in bit_vector(3 downto 0));
end entity;
architecture a of mon is
begin
  process (i)
  begin
    report "mon i=" & to_string(i);
  end process;
end architecture;

entity drv is
  port (o : out bit_vector(3 downto 0));
end entity;
architecture a of drv is
begin
  o <= "1001" after 1 ns;
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  u : entity work.dut;
  b : block
    alias nibble is <<signal .tb.u.low_nibble : bit_vector(3 downto 0)>>;
  begin
    m : entity work.mon port map (i => nibble);
    d : entity work.drv port map (o => nibble);
  end block;
end architecture;
