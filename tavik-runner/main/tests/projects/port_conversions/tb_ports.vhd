library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library mix;
use mix.conv_pkg.all;

entity tb_ports is
end entity tb_ports;

architecture sim of tb_ports is
  signal raw0, raw1, back : std_ulogic_vector(7 downto 0);
  signal pairs : pair_array(0 to 4);
  signal total : unsigned(width_for(5) + 4 downto 0);
  signal s1 : unsigned(6 downto 0);
  signal lo_only, hi_only : unsigned(3 downto 0);
  signal s2 : unsigned(4 downto 0);
begin
  -- conversion functions on both sides of the association
  sw0 : entity mix.swapper port map (i => to_pair(raw0), to_slv(o) => back, sum => s1);
  -- a formal associated in parts
  sw1 : entity mix.swapper port map (i.lo => unsigned(raw1(3 downto 0)), i.hi => x"F", o.lo => lo_only,
                                     o.hi => hi_only, sum => s2);
  red : entity mix.reducer generic map (N => 5) port map (i => pairs, total => total);

  process
  begin
    raw0 <= x"3C";
    raw1 <= x"A7";
    for k in pairs'range loop
      pairs(k) <= (lo => to_unsigned(k, 4), hi => to_unsigned(2 * k + 1, 4));
    end loop;
    wait for 1 ns;
    report "back " & to_hstring(back) & " sum " & integer'image(to_integer(s1)) & " lo_only " &
           to_hstring(lo_only) & to_hstring(hi_only) & " s2 " & to_string(s2) & " total " & integer'image(to_integer(total)) & " width " &
           integer'image(total'length);
    wait;
  end process;
end architecture sim;
