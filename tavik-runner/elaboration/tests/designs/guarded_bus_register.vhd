library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal en_a, en_b : std_logic := '0';
  signal data_bus : std_logic bus := 'H';
  signal held : std_logic register := '0';
  signal a, b : std_logic := '0';
begin
  drive_a : block (en_a = '1')
  begin
    data_bus <= guarded a;
    held <= guarded a;
  end block;

  drive_b : block (en_b = '1')
  begin
    data_bus <= guarded b;
    held <= guarded b;
  end block;

  stimulus : process
  begin
    a <= '1';
    b <= '0';
    wait for 1 ns;
    en_a <= '1';
    wait for 1 ns;
    en_b <= '1';
    wait for 1 ns;
    en_a <= '0';
    wait for 1 ns;
    b <= '1';
    wait for 1 ns;
    en_b <= '0';
    wait for 1 ns;
    wait;
  end process;

  monitor : process (data_bus, held)
  begin
    report "at " & time'image(now) & " data_bus = " & std_logic'image(data_bus) & " held = " &
      std_logic'image(held);
  end process;
end architecture;
