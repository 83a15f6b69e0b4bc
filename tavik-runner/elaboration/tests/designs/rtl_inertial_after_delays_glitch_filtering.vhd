library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture rtl of tb is
  signal a : std_logic := '0';
  signal y_inertial, y_transport, y_reject : std_logic := '0';
  signal changes_i, changes_t, changes_r : natural := 0;
begin
  y_inertial <= a after 5 ns;
  y_transport <= transport a after 5 ns;
  y_reject <= reject 2 ns inertial a after 5 ns;

  process (y_inertial)
  begin
    changes_i <= changes_i + 1;
    report "inertial -> " & std_logic'image(y_inertial);
  end process;

  process (y_transport)
  begin
    changes_t <= changes_t + 1;
  end process;

  process (y_reject)
  begin
    changes_r <= changes_r + 1;
  end process;

  process
  begin
    a <= '1';
    wait for 10 ns;
    a <= '0';
    wait for 3 ns;
    a <= '1';
    wait for 1 ns;
    a <= '0';
    wait for 10 ns;
    a <= '1';
    wait for 4 ns;
    a <= '0';
    wait for 20 ns;
    report "changes inertial " & integer'image(changes_i) & " transport " & integer'image(changes_t)
      & " reject 2 ns " & integer'image(changes_r);
    wait;
  end process;
end architecture;
