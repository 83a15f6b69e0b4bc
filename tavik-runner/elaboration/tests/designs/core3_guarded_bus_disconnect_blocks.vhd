-- A VHDL-93 shared bus built from guarded blocks: each bus master is a
-- block whose guard is its grant, driving a signal of kind bus with guarded
-- assignments and a disconnect specification; when every guard is false
-- the resolution function sees no drivers and returns its idle value. A
-- register-kind signal keeps its last value instead.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_res_pkg is
  type word_vector is array (natural range <>) of unsigned(7 downto 0);
  -- several active drivers are a conflict (FF), none is idle (00)
  function resolve_word(drivers : word_vector) return unsigned;
  subtype bus_word is resolve_word unsigned(7 downto 0);
end package;

package body bus_res_pkg is
  function resolve_word(drivers : word_vector) return unsigned is
  begin
    if drivers'length = 0 then
      return x"00";
    elsif drivers'length > 1 then
      return x"FF";
    end if;
    return drivers(drivers'low);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_res_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal grant : std_logic_vector(0 to 2) := "000";
  signal data_bus : bus_word bus;
  signal held : bus_word register;
  disconnect data_bus : bus_word after 2 ns;
  disconnect held : bus_word after 0 ns;
begin
  masters : for m in 0 to 2 generate
    master : block (grant(m) = '1') is
    begin
      data_bus <= guarded to_unsigned(16 * (m + 1) + m, 8) after 1 ns;
      held <= guarded to_unsigned(m + 1, 8);
    end block;
  end generate;

  process
  begin
    wait for 5 ns;
    report "idle: bus " & to_hstring(data_bus) & ", held " & to_hstring(held);
    for m in 0 to 2 loop
      grant <= (others => '0');
      grant(m) <= '1';
      wait for 5 ns;
      report "grant " & integer'image(m) & ": bus " & to_hstring(data_bus) & ", held " & to_hstring(held);
    end loop;
    grant <= "110";
    wait for 5 ns;
    report "two grants: bus " & to_hstring(data_bus) & ", held " & to_hstring(held);
    grant <= "000";
    wait for 1 ns;
    report "released 1 ns ago: bus " & to_hstring(data_bus);
    wait for 4 ns;
    report "released: bus " & to_hstring(data_bus) & ", held " & to_hstring(held);
    wait;
  end process;
end architecture;
