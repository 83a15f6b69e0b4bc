library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wired_pkg is
  type level_vector is array (natural range <>) of integer;
  function wired_max(v : level_vector) return integer;
  subtype max_int is wired_max integer;
  type max_int_vector is array (natural range <>) of max_int;
  function count_drivers(v : std_ulogic_vector) return std_ulogic;
  subtype open_drain is count_drivers std_ulogic;
end package;
package body wired_pkg is
  function wired_max(v : level_vector) return integer is
    variable m : integer := integer'low;
  begin
    for i in v'range loop
      if v(i) > m then m := v(i); end if;
    end loop;
    return m;
  end function;
  function count_drivers(v : std_ulogic_vector) return std_ulogic is
  begin
    for i in v'range loop
      if v(i) = '0' then return '0'; end if;
    end loop;
    return 'H';
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.wired_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal level : max_int := 0;
  signal irq : open_drain;
  signal data : std_logic_vector(7 downto 0);
  signal vec : max_int_vector(0 to 1);
begin
  g : for i in 0 to 3 generate
    process
    begin
      level <= i * 10;
      irq <= 'Z';
      wait for (i + 1) * 10 ns;
      level <= -i;
      irq <= '0' when i = 2 else 'Z';
      wait for 50 ns;
      irq <= 'Z';
      wait;
    end process;
  end generate;
  drv_a : data <= x"0F" after 5 ns, (others => 'Z') after 20 ns;
  drv_b : data <= (others => 'Z'), x"F0" after 10 ns, "LLLLHHHH" after 30 ns;
  vec(0) <= 5; vec(0) <= 7; vec(1) <= -1;
  process
  begin
    for k in 0 to 8 loop
      wait for 0 ns;
      report "t=" & time'image(now) & " level " & integer'image(level) & " irq " & std_ulogic'image(irq) &
             " data " & to_string(data) & " vec " & integer'image(vec(0)) & "," & integer'image(vec(1));
      wait for 10 ns;
    end loop;
    wait;
  end process;
end architecture;
