library ieee;
use ieee.std_logic_1164.all;

package res_pkg is
  type sulv_vector is array (natural range <>) of std_ulogic_vector;
  -- the largest vector driven, 'U' vectors being undriven
  function resolved_max(s : sulv_vector) return std_ulogic_vector;
  subtype slv_max is resolved_max std_ulogic_vector;
end package;

package body res_pkg is
  function resolved_max(s : sulv_vector) return std_ulogic_vector is
    variable r : std_ulogic_vector(s(s'low)'range) := (others => 'U');
  begin
    for i in s'range loop
      if s(i) /= (s(i)'range => 'U') and (r = (r'range => 'U') or s(i) > r) then
        r := s(i);
      end if;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.res_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal v : slv_max(3 downto 0) := "0011";
  signal w : slv_max(0 to 7);
begin
  v <= "1100", "0001" after 2 ns;
  v <= "0110", (others => 'U') after 1 ns;
  w <= x"0F";
  w <= x"F0" after 1 ns, x"00" after 3 ns;
  process
  begin
    report "v " & to_string(v) & " w " & to_string(w);
    for i in 1 to 4 loop
      wait for 1 ns;
      report "v " & to_string(v) & " w " & to_string(w);
    end loop;
    wait;
  end process;
end architecture;
