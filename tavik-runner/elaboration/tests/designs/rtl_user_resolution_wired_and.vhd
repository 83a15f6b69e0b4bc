-- Open-collector style buses built on user resolution functions: a
-- wired-AND over bit, a resolved record subtype whose resolution ORs
-- request flags and keeps the highest priority id, and a resolved
-- vector subtype using element resolution.
library ieee;
use ieee.std_logic_1164.all;

package wired_pkg is
  type bit_list is array (natural range <>) of bit;
  function wired_and (drivers : bit_list) return bit;
  subtype wand_bit is wired_and bit;
  type wand_vector is array (natural range <>) of wand_bit;

  type claim is record
    busy : boolean;
    id : natural range 0 to 15;
  end record;
  type claim_list is array (natural range <>) of claim;
  function highest_claim (drivers : claim_list) return claim;
  subtype bus_claim is highest_claim claim;

  subtype wand_byte is (wired_and) bit_list(7 downto 0);
end package;

package body wired_pkg is
  function wired_and (drivers : bit_list) return bit is
  begin
    for i in drivers'range loop
      if drivers(i) = '0' then
        return '0';
      end if;
    end loop;
    return '1';
  end function;

  function highest_claim (drivers : claim_list) return claim is
    variable r : claim := (false, 0);
  begin
    for i in drivers'range loop
      if drivers(i).busy then
        r.busy := true;
        if drivers(i).id > r.id then
          r.id := drivers(i).id;
        end if;
      end if;
    end loop;
    return r;
  end function;
end package body;

use work.wired_pkg.all;

entity node is
  generic (ID : natural; PULL_AT : time; CLAIM_AT : time);
  port (line : inout wand_bit; arb : inout bus_claim; lanes : inout wand_byte);
end entity;

architecture model of node is
begin
  process
  begin
    line <= '1';
    arb <= (false, 0);
    lanes <= (others => '1');
    wait for PULL_AT;
    line <= '0';
    lanes(ID) <= '0';
    wait for 10 ns;
    line <= '1';
    wait for CLAIM_AT;
    arb <= (true, ID);
    wait for 15 ns;
    arb <= (false, 0);
    wait;
  end process;
end architecture;

use work.wired_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal line : wand_bit;
  signal arb : bus_claim;
  signal lanes : wand_byte;
begin
  n1 : entity work.node generic map (1, 5 ns, 2 ns) port map (line, arb, lanes);
  n5 : entity work.node generic map (5, 8 ns, 4 ns) port map (line, arb, lanes);
  n3 : entity work.node generic map (3, 20 ns, 1 ns) port map (line, arb, lanes);

  monitor : process (line, arb, lanes)
  begin
    report "line " & bit'image(line) & " busy " & boolean'image(arb.busy) & " id " & integer'image(arb.id)
      & " lanes " & to_string(lanes);
  end process;
end architecture;
