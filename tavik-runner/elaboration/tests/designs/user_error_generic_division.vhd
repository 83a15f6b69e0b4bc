-- A generic map expression that divides by zero.
entity divider is
  generic (period : positive);
end entity divider;

architecture rtl of divider is
begin
  process
  begin
    report "period " & integer'image(period);
    wait;
  end process;
end architecture rtl;

entity tb is
  generic (ratio : natural := 0);
end entity tb;

architecture sim of tb is
begin
  u_divider : entity work.divider generic map (period => 100 / ratio);
end architecture sim;
