-- Checks that travel with a design unit: passive processes and a concurrent assertion in the entity
-- statement part (reading ports only), and a block with its own generic and port headers mapped to
-- signals of the bench, the way a protocol checker is embedded next to a DUT.
entity counter is
  generic (limit : positive := 5);
  port (clk : in bit; count : out natural);
begin
  assert limit < 100 report "limit too large" severity failure;
  watch : process(clk)
  begin
    if clk'event and clk = '1' then
      report "entity-level check: clock edge at " & time'image(now);
    end if;
  end process;
end entity;

architecture rtl of counter is
  signal value : natural := 0;
begin
  process(clk)
  begin
    if clk'event and clk = '1' then
      if value = limit - 1 then
        value <= 0;
      else
        value <= value + 1;
      end if;
    end if;
  end process;
  count <= value;
end architecture;

entity tb is
end entity;

architecture bench of tb is
  signal clk : bit := '0';
  signal count : natural;
  signal wraps : natural := 0;
begin
  clk <= not clk after 5 ns when now < 80 ns;

  dut : entity work.counter generic map (limit => 3) port map (clk, count);

  checker : block is
    generic (expected_limit : natural);
    generic map (expected_limit => 3);
    port (c : in natural; n_wraps : out natural);
    port map (c => count, n_wraps => wraps);
    signal seen : natural := 0;
  begin
    process(c)
    begin
      assert c < expected_limit report "count above limit" severity error;
      if c = 0 and now > 0 ns then
        seen <= seen + 1;
        n_wraps <= seen + 1;
      end if;
    end process;
  end block;

  final : process
  begin
    wait for 100 ns;
    report "count " & integer'image(count) & " wraps " & integer'image(wraps);
    wait;
  end process;
end architecture;
