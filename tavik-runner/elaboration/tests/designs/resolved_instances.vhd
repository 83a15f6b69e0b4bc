package wired is
  type bits is array (natural range <>) of bit;
  function any_one (values : bits) return bit;
  subtype wired_bit is any_one bit;
end package wired;

package body wired is
  function any_one (values : bits) return bit is
  begin
    for i in values'range loop
      if values(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function any_one;
end package body wired;

use work.wired.all;

entity bus_cell is
  port (y : out wired_bit);
end entity bus_cell;

architecture rtl of bus_cell is
  signal wire : wired_bit;
begin
  wire <= '0';
  wire <= '1' after 1 ns;
  y <= wire;
end architecture rtl;

use work.wired.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal a, b, common : wired_bit;
begin
  u1 : entity work.bus_cell port map (y => a);
  u2 : entity work.bus_cell port map (y => b);
  u3 : entity work.bus_cell port map (y => common);
  u4 : entity work.bus_cell port map (y => common);

  checker : process
  begin
    wait for 0 ns;
    report "a = " & bit'image(a) & ", b = " & bit'image(b) & ", common = " & bit'image(common);
    wait for 2 ns;
    report "a = " & bit'image(a) & ", b = " & bit'image(b) & ", common = " & bit'image(common);
    wait;
  end process;
end architecture sim;
