library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;

-- An incremental encoder: the two channels of the quadrature code of the whole counts of the position.
entity quad_encoder is
  port (
    position : in  real;
    a, b     : out std_logic := '0'
  );
end entity;

architecture model of quad_encoder is
begin
  process (position)
    variable count : integer;
  begin
    count := integer(floor(position));
    case count mod 4 is
      when 0      => a <= '0'; b <= '0';
      when 1      => a <= '1'; b <= '0';
      when 2      => a <= '1'; b <= '1';
      when others => a <= '0'; b <= '1';
    end case;
  end process;
end architecture;
