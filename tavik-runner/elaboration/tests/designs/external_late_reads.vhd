-- Processes that read objects of instances elaborated after their regions through aliases and through
-- external names whose subtypes take their index ranges from the objects: an alias in a block's
-- declarative part, an unconstrained alias in a process, std_logic_vector names read whole, sliced, by
-- element and through their attributes, a port of the later instance, and two instances of one entity
-- whose objects have different widths and change at different times, each waiting on its own.
library ieee;
use ieee.std_logic_1164.all;

entity inner is
  generic (width : positive);
  port (o : out std_logic_vector(width - 1 downto 0));
end entity;
architecture a of inner is
  signal v : bit_vector(0 to width - 1) := (others => '1');
  signal count : std_logic_vector(width - 1 downto 0) := (others => '0');
begin
  v <= (0 => '0', others => '1') after width * 500 ps;
  count <= (0 => '1', others => '0') after width * 250 ps, (1 => '1', others => '0') after width * 750 ps;
  o <= count;
end architecture;

entity pair is
  generic (width : positive);
end entity;
library ieee;
use ieee.std_logic_1164.all;
architecture a of pair is
begin
  checker : block
    alias whole is <<signal ^.dut.count : std_logic_vector>>;
  begin
    process
      alias bits is <<signal ^.dut.v : bit_vector>>;
    begin
      wait on whole;
      report "width " & integer'image(width) & ": count " & to_string(whole) & " left "
        & integer'image(whole'left) & " length " & integer'image(whole'length) & " bits "
        & to_string(bits) & " ascending " & boolean'image(bits'ascending);
      wait on bits;
      report "width " & integer'image(width) & ": bits " & to_string(bits) & " low half "
        & to_string(bits(0 to width / 2 - 1)) & " last " & bit'image(bits(width - 1));
      wait;
    end process;
  end block;
  dut : entity work.inner generic map (width => width) port map (o => open);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  signal o : std_logic_vector(5 downto 0);
begin
  checker : block
    alias counted is <<signal .tb.dut.count : std_logic_vector(5 downto 0)>>;
  begin
    process
      variable ones : natural := 0;
    begin
      wait for 4 ns;
      for i in <<signal .tb.dut.o : std_logic_vector>>'range loop
        if <<signal .tb.dut.o : std_logic_vector>>(i) = '1' then
          ones := ones + 1;
        end if;
      end loop;
      report "port " & to_string(<<signal .tb.dut.o : std_logic_vector>>) & " ones " & integer'image(ones)
        & " high slice " & to_string(<<signal .tb.dut.o : std_logic_vector>>(5 downto 3)) & " alias "
        & to_string(counted);
      wait;
    end process;
  end block;
  p1 : entity work.pair generic map (width => 4);
  p2 : entity work.pair generic map (width => 8);
  dut : entity work.inner generic map (width => 6) port map (o => o);
end architecture;
