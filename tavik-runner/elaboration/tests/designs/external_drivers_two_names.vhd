-- One process drives a signal through an absolute and a relative external name: one driver.
entity dut is
end entity;
architecture rtl of dut is
  signal v : bit;
begin
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  u : entity work.dut;
  p : process
    alias absolute is <<signal .tb.u.v : bit>>;
    alias relative is <<signal u.v : bit>>;
  begin
    absolute <= '1';
    wait for 1 ns;
    report "v=" & bit'image(relative);
    relative <= '0';
    wait for 1 ns;
    report "v=" & bit'image(absolute);
    wait;
  end process;
end architecture;
