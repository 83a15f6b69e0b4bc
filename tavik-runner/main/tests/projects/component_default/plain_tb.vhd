entity plain_tb is
end entity plain_tb;

architecture a of plain_tb is
  component leaf is
    port (r : out natural);
  end component leaf;
  signal r : natural;
begin
  u : leaf port map (r);

  check : process
  begin
    wait for 1 ns;
    report "r=" & integer'image(r);
    wait;
  end process check;
end architecture a;
