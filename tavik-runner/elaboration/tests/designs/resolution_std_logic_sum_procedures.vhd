library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type int_vector is array (natural range <>) of integer;
  function sum (v : int_vector) return integer is
    variable r : integer := 0;
  begin
    for i in v'range loop
      r := r + v(i);
    end loop;
    return r;
  end function;
  subtype summed is sum integer;

  signal bus_l : std_logic;
  signal total : summed := 100;
  signal shared_sig : std_logic := 'Z';

  procedure drive (signal s : out std_logic; constant v : std_logic; constant d : time) is
  begin
    s <= v after d;
  end procedure;
begin
  p1 : process
  begin
    bus_l <= 'Z';
    total <= 1;
    wait for 1 ns;
    bus_l <= 'L';
    total <= 10;
    wait for 1 ns;
    bus_l <= 'W';
    wait for 1 ns;
    bus_l <= '1';
    wait for 1 ns;
    bus_l <= 'H';
    wait for 1 ns;
    bus_l <= '-';
    wait for 1 ns;
    drive(shared_sig, 'H', 1 ns);
    wait for 3 ns;
    drive(shared_sig, 'Z', 0 ns);
    wait;
  end process;

  p2 : process
  begin
    bus_l <= 'H';
    total <= 2;
    wait for 2 ns;
    total <= -12;
    bus_l <= 'L';
    wait for 1 ns;
    bus_l <= '0';
    wait for 3 ns;
    drive(shared_sig, '0', 2 ns);
    wait for 1 ns;
    drive(shared_sig, 'Z', 2 ns);
    wait;
  end process;

  mon : process (bus_l)
  begin
    report "bus " & std_logic'image(bus_l);
  end process;
  mon_total : process (total)
  begin
    report "total " & integer'image(total);
  end process;
  mon_shared : process (shared_sig)
  begin
    report "shared " & std_logic'image(shared_sig) & " drv count";
  end process;
end architecture sim;
