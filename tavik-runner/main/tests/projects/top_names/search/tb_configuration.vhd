-- The device instantiated through its configuration, which leaves the entity a candidate for the top.
entity tb_configuration is
end entity tb_configuration;

architecture sim of tb_configuration is
  signal s : bit;
begin
  u : configuration work.dut_cfg port map (o => s);

  process
  begin
    wait for 1 ns;
    report "configuration s=" & bit'image(s);
    wait;
  end process;
end architecture sim;
