entity inverter is
  port (a : in bit; y : out bit);
end entity inverter;

architecture rtl of inverter is
begin
  y <= not a after 1 ns;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  component inverter is
    port (a : in bit; y : out bit);
  end component inverter;
  component missing is
    port (a : in bit);
  end component missing;
  signal x, y, z : bit;
begin
  u1 : inverter port map (a => x, y => y);
  u2 : inverter port map (y, z);
  u3 : missing port map (a => x);

  stimulus : process
  begin
    x <= '1';
    wait for 5 ns;
    report "y = " & bit'image(y) & ", z = " & bit'image(z);
    x <= '0';
    wait for 5 ns;
    report "y = " & bit'image(y) & ", z = " & bit'image(z);
    wait;
  end process;
end architecture sim;
