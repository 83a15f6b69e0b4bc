-- Processes in a block that read, wait on and force objects of an instance elaborated after the block:
-- a wait until on a scalar, a wait on one element, a sensitivity list, a view through the name's own index
-- range and a force with an explicit mode. Two instances of the reading entity each read their own object.
entity inner is
  generic (base : integer);
end entity;
architecture a of inner is
  signal s : bit := '0';
  signal v : bit_vector(3 downto 0) := "0000";
  signal n : integer range 0 to 15 := base;
  signal f : bit := '0';
begin
  s <= '1' after 2 ns, '0' after 4 ns, '1' after 6 ns;
  v <= "0011" after 3 ns, "0111" after 5 ns;
  n <= base + 3 after 1 ns, base + 6 after 5 ns;
end architecture;

entity pair is
  generic (base : integer);
end entity;
architecture a of pair is
begin
  checker : block
  begin
    watch : process (<<signal ^.dut.n : integer range 0 to 15>>)
    begin
      report "n is " & integer'image(<<signal ^.dut.n : integer range 0 to 15>>);
    end process;
  end block;
  dut : entity work.inner generic map (base => base);
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  checker : block
  begin
    process
    begin
      wait until <<signal .tb.dut.s : bit>> = '1';
      report "s rose";
      wait on <<signal .tb.dut.v : bit_vector(3 downto 0)>>(2);
      report "v(2) changed, v=" & to_string(<<signal .tb.dut.v : bit_vector(0 to 3)>>) & " v'left="
        & integer'image(<<signal .tb.dut.v : bit_vector(0 to 3)>>'left);
      <<signal .tb.dut.f : bit>> <= force in '1';
      wait for 1 ns;
      report "f=" & bit'image(<<signal .tb.dut.f : bit>>);
      wait;
    end process;
  end block;
  p1 : entity work.pair generic map (base => 0);
  p2 : entity work.pair generic map (base => 8);
  dut : entity work.inner generic map (base => 4);
end architecture;
