-- Composite 'DELAYED of objects of an instance elaborated after the process's region: of an external name
-- of a constrained subtype, of one whose subtype takes its bounds from the object, of a slice of one, of
-- a record, and of an alias of the architecture around the block; read whole, by element and sliced, and
-- waited on.
package types is
  type pair_t is record
    tag : integer;
    flag : bit;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.types.all;
entity inner is
end entity;
architecture a of inner is
  signal v : bit_vector(1 to 3) := "101";
  signal w : std_logic_vector(5 downto 0) := "000000";
  signal r : pair_t := (1, '0');
begin
  v <= "011" after 1 ns;
  w <= "110011" after 2 ns;
  r <= (7, '1') after 1 ns;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  alias wide is <<signal .tb.dut.w : std_logic_vector>>;
begin
  checker : block
  begin
    process
    begin
      wait on <<signal .tb.dut.v : bit_vector(1 to 3)>>'delayed(1 ns);
      report "v delayed " & to_string(<<signal .tb.dut.v : bit_vector(1 to 3)>>'delayed(1 ns)) & " element "
        & bit'image(<<signal .tb.dut.v : bit_vector(1 to 3)>>'delayed(1 ns)(3)) & " now "
        & to_string(<<signal .tb.dut.v : bit_vector(1 to 3)>>);
      wait on wide'delayed(500 ps);
      report "w delayed " & to_string(wide'delayed(500 ps)) & " slice "
        & to_string(wide'delayed(500 ps)(5 downto 4))
        & " left " & integer'image(wide'delayed(500 ps)'left) & " high half "
        & to_string(wide(5 downto 3)'delayed(250 ps));
      wait;
    end process;
    process
      alias rec is <<signal .tb.dut.r : work.types.pair_t>>;
    begin
      wait for 1500 ps;
      report "r delayed tag " & integer'image(rec'delayed(1 ns).tag) & " flag "
        & bit'image(rec'delayed(1 ns).flag) & " now tag " & integer'image(rec.tag);
      wait;
    end process;
  end block;
  dut : entity work.inner;
end architecture;
