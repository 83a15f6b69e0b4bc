library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity multiplier is
  generic (W : positive := 8);
  port (
    a, b : in unsigned(W - 1 downto 0);
    p    : out unsigned(2 * W - 1 downto 0));
end entity;

architecture behavioural of multiplier is
begin
  assert false report "multiplier(behavioural) at " & multiplier'path_name severity note;
  p <= a * b;
end architecture;

-- Shift and add over the bits of b.
architecture shift_add of multiplier is
begin
  assert false report "multiplier(shift_add) at " & multiplier'path_name severity note;
  process (a, b)
    variable acc : unsigned(2 * W - 1 downto 0);
  begin
    acc := (others => '0');
    for i in 0 to W - 1 loop
      if b(i) = '1' then
        acc := acc + shift_left(resize(a, 2 * W), i);
      end if;
    end loop;
    p <= acc;
  end process;
end architecture;
