-- The device instantiated through a component of its own name, inside a block and a generate.
entity tb_component is
end entity tb_component;

architecture sim of tb_component is
  component dut is
    port (o : out bit);
  end component dut;
  signal s : bit;
begin
  b : block
  begin
    g : for i in 0 to 0 generate
      u : dut port map (o => s);
    end generate g;
  end block b;

  process
  begin
    wait for 1 ns;
    report "component s=" & bit'image(s);
    wait;
  end process;
end architecture sim;
