library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture rtl of tb is
  signal clk : std_logic := 'U';
  signal rises_old, rises_new, falls, events : integer := 0;
begin
  process (clk)
  begin
    if clk'event and clk = '1' and clk'last_value = '0' then
      rises_old <= rises_old + 1;
    end if;
    if rising_edge(clk) then
      rises_new <= rises_new + 1;
    end if;
    if clk'event and clk = '0' then
      falls <= falls + 1;
    end if;
    if clk'event then
      events <= events + 1;
    end if;
  end process;

  process
    type seq_t is array (natural range <>) of std_logic;
    constant seq : seq_t := ('0', '1', '0', 'H', 'L', '1', 'X', '1', 'Z', '0', '1');
  begin
    for i in seq'range loop
      clk <= seq(i);
      wait for 10 ns;
    end loop;
    report "strict rises " & integer'image(rises_old) & " rising_edge " & integer'image(rises_new)
      & " falls " & integer'image(falls) & " events " & integer'image(events);
    wait;
  end process;
end architecture;
