-- Signals of std_logic, X01, UX01 and a resolved subtype of 'U' to '1' with several drivers each: every
-- step reports the resolved values, including one driver of '-', none, strong against weak and 'U'.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture a of tb is
  subtype u_to_1 is resolved std_ulogic range 'U' to '1';
  signal bus4 : std_logic;
  signal lone : std_logic;
  signal x : X01;
  signal ux : UX01;
  signal ur : u_to_1;
  type values is array (natural range <>) of std_ulogic;
  constant steps : values := ('Z', '0', '1', 'L', 'H', 'W', 'X', 'U', '-');
begin
  g : for k in 0 to 3 generate
    drive : process
    begin
      for i in steps'range loop
        bus4 <= steps((i + k) mod steps'length);
        wait for 1 ns;
      end loop;
      bus4 <= 'Z';
      wait;
    end process;
  end generate;
  lone <= '-', 'W' after 2 ns, 'Z' after 4 ns;
  x <= '0', '1' after 3 ns;
  x <= '0', 'X' after 5 ns;
  ux <= 'U', '1' after 1 ns;
  ux <= '1';
  ur <= '1', 'U' after 2 ns, '0' after 3 ns;
  ur <= '1', '0' after 4 ns;
  watch : process
  begin
    wait for 0 ns;
    for i in 0 to 9 loop
      report "t" & integer'image(i) & " bus " & std_ulogic'image(bus4) & " lone " & std_ulogic'image(lone) &
             " x " & std_ulogic'image(x) & " ux " & std_ulogic'image(ux) & " ur " & std_ulogic'image(ur);
      wait for 1 ns;
    end loop;
    wait;
  end process;
end architecture;
