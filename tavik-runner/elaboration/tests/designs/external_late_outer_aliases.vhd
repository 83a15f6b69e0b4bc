-- Processes in blocks and generate blocks read, wait on and drive objects of instances elaborated after
-- them through aliases declared in the architecture around them: each generate block reads its own
-- element, an if generate block forces a signal, a block two levels down waits on the whole vector and
-- takes its 'STABLE, a block drives a signal of the later instance, and two instances of one entity each
-- bind their own aliases, relative to their own region or, through ^, to the region around it.
library ieee;
use ieee.std_logic_1164.all;

entity inner is
  generic (width : positive);
end entity;
architecture a of inner is
  signal v : std_logic_vector(width - 1 downto 0) := (others => '0');
  signal req : std_logic;
begin
  v <= (0 => '1', others => '0') after width * 1 ns, (others => '1') after width * 2 ns;
  process
  begin
    wait on req;
    report "width " & integer'image(width) & ": req " & std_logic'image(req);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity pair is
  generic (width : positive);
end entity;
architecture a of pair is
  alias bits is <<signal dut.v : std_logic_vector>>;
  alias request is <<signal dut.req : std_logic>>;
  alias top_bits is <<signal ^.dut.v : std_logic_vector>>;
begin
  outer : block
  begin
    inner_block : block
    begin
      process
      begin
        wait on bits;
        report "width " & integer'image(width) & ": bits " & to_string(bits) & " stable "
          & boolean'image(bits(0)'stable(1 ps)) & " top " & to_string(top_bits);
        wait;
      end process;
    end block;
    process
    begin
      wait for width * 250 ps;
      request <= '1';
      wait;
    end process;
  end block;
  dut : entity work.inner generic map (width => width);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  alias counted is <<signal .tb.dut.v : std_logic_vector(2 downto 0)>>;
  alias top_request is <<signal .tb.dut.req : std_logic>>;
begin
  forcer : if true generate
    process
    begin
      wait for 1500 ps;
      top_request <= force '1';
      wait;
    end process;
  end generate;
  g : for i in 0 to 2 generate
    process
    begin
      wait on counted(i);
      report "bit " & integer'image(i) & " is " & std_logic'image(counted(i)) & " of " & to_string(counted);
      wait;
    end process;
  end generate;
  p1 : entity work.pair generic map (width => 2);
  p2 : entity work.pair generic map (width => 4);
  dut : entity work.inner generic map (width => 3);
end architecture;
