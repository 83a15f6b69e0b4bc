entity dut is
  port (p : inout bit_vector(7 downto 0) := x"00");
end entity;
architecture rtl of dut is
  signal s : bit_vector(7 downto 0) := x"0F";
  alias up : bit_vector(0 to 3) is s(7 downto 4);
  alias plow is p(3 downto 0);
begin
  process (s, p)
  begin
    report "dut s=" & to_string(s) & " p=" & to_string(p);
  end process;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  signal w : bit_vector(7 downto 0);
begin
  u : entity work.dut port map (p => w);
  b : block
    alias up is <<signal .tb.u.up : bit_vector(0 to 3)>>;
    alias pl is <<signal .tb.u.plow : bit_vector(3 downto 0)>>;
  begin
    process
    begin
      wait for 1 ns;
      up <= "1000";
      pl <= "0011";
      wait for 1 ns;
      report "up=" & to_string(up) & " up(0)=" & bit'image(up(0)) & " event=" & boolean'image(up'event)
        & " pl=" & to_string(pl) & " driving=" & to_string(pl'driving_value) & " w=" & to_string(w);
      wait;
    end process;
  end block;
end architecture;
