package logic is
  type level is ('0', '1', 'Z');
  type level_vector is array (natural range <>) of level;
  function strongest (v : level_vector) return level;
  subtype wire is strongest level;
end package logic;

package body logic is
  function strongest (v : level_vector) return level is
    variable result : level := 'Z';
  begin
    for i in v'range loop
      if v(i) /= 'Z' then
        result := v(i);
      end if;
    end loop;
    return result;
  end function;
end package body logic;

use work.logic.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal w : wire := 'Z';
  signal limited : work.logic.strongest level range '0' to '1' := '0';
begin
  w <= 'Z', '1' after 1 ns;
  w <= '0' after 2 ns;
  limited <= '1' after 1 ns;
  limited <= '0';

  process (w, limited)
  begin
    report "w = " & level'image(w) & ", limited = " & level'image(limited);
  end process;
end architecture sim;
