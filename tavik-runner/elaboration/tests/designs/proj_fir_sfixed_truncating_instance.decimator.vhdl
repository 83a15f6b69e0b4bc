library ieee;
use ieee.std_logic_1164.all;
use work.fixed_trunc_pkg.all;

entity decimator is
  generic (FACTOR : positive := 2);
  port (
    clk, rst : in std_logic;
    x_valid  : in std_logic;
    x        : in sfixed;
    y_valid  : out std_logic;
    y        : out sfixed);
end entity;

architecture rtl of decimator is
  signal phase : natural range 0 to FACTOR - 1 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      y_valid <= '0';
      if rst = '1' then
        phase <= 0;
      elsif x_valid = '1' then
        if phase = 0 then
          y <= x;
          y_valid <= '1';
        end if;
        phase <= (phase + 1) mod FACTOR;
      end if;
    end if;
  end process;
end architecture;
